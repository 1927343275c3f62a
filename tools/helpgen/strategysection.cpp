/*
 * Builds the strategy card section of a poker machine's help page. UseStrategyCards stores the
 * cards in a function-local static map. StrategyCardHtml first checks that the game has video
 * poker rules and then looks its card up by identifier, so the cards have to be stored before any
 * poker page is built. The HTML is a numbered table of the card's holds with their values, the
 * return of playing by the card next to the best play, and a note for three-deal games.
 */
#include "strategysection.h"

#include <cstdio>
#include <stdexcept>

#include "gamecore/lxgamemanager.h"
#include "helpsections.h"
#include "odds/lxoddsgame.h"

namespace helpgen {

namespace {

// A function-local static, so the map exists before its first use whatever order the statics are
// set up in.
TStrategyCards& Cards() {
  static TStrategyCards cards;
  return cards;
}

std::string Number(double v, const char* format) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

}  // namespace

void UseStrategyCards(TStrategyCards cards) {
  Cards() = std::move(cards);
}

std::string StrategyCardHtml(const lx::TGameInfo& game) {
  lx::TOddsRules rules;
  // Games without poker rules return before the lookup, so they need no card.
  if (!lx::OddsRulesOf(game.GameType, rules)) return "";
  const auto found = Cards().find(game.IDStr);
  if (found == Cards().end())
    throw std::runtime_error("no strategy card for " + game.IDStr + " in the strategy cards");
  const lx::TStrategyCard& card = found->second;
  std::string out =
      "<p>Hold the first line of the card that the dealt cards offer; where two holds fit one "
      "line, the better one. High cards are the ranks whose pair pays.</p>"
      "<table class=\"odds\"><tr><th></th><th>HOLD</th><th>VALUE PER COIN</th></tr>";
  // Lines are numbered from 1, in the card's order.
  int line = 0;
  for (const lx::TStrategyLine& l : card.Lines) {
    out += "<tr><td class=\"num\">" + std::to_string(++line) + "</td><td>" + Html(l.Text) +
           "</td><td class=\"num\">" + Number(l.Value, "%.3f") + "</td></tr>";
  }
  // Returns are fractions shown as percentages: CardReturn 0.99543 prints as "99.54 %".
  out += "</table><p>Playing by the card returns " + Number(100 * card.CardReturn, "%.2f") +
         " %; the best hold of every deal " + Number(100 * card.OptimalReturn, "%.2f") + " %.";
  if (card.ThreeDeal)
    out += " Both count the second draw as if the first draw's discards were back in the deck.";
  out +=
      "</p><p>Training mode (TOOLS, Options) stops a draw that is not the best hold; the "
      "analysis key K shows the value of every hold.</p>";
  return out;
}

}  // namespace helpgen
