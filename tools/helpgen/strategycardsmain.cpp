// strategycards --out <file> --cache <folder>
// Makes the strategy card of every poker machine of the catalog for the help pages. That takes
// minutes of the build, so the cards are kept by this program's fingerprint (see
// figurecache.h): the odds code and the catalog are compiled in.
#include "figurecache.h"
#include "gamecore/lxgamemanager.h"
#include "odds/lxoddsgame.h"
#include "strategycards.h"

namespace {

helpgen::TStrategyCards MakeCards() {
  const lx::TLxGameManager catalog;
  helpgen::TStrategyCards cards;
  for (const auto& game : catalog.Games) {
    lx::TOddsRules rules;
    if (!lx::OddsRulesOf(game->GameType, rules)) continue;
    const lx::TOddsGame odds(*game);
    const lx::TDrawTable table(odds);
    cards[game->IDStr] = lx::MakeStrategyCard(table);
  }
  return cards;
}

}  // namespace

int main(int argc, char** argv) {
  return helpgen::RunCachedFigures(
      "strategycards", argc, argv, [] { return helpgen::StrategyCardsText(MakeCards()); },
      [](const std::string& text) { return helpgen::ReadStrategyCards(text).has_value(); });
}
