#include "strategysection.h"

#include <cstdio>

#include "helpsections.h"
#include "odds/lxoddsgame.h"
#include "odds/lxstrategy.h"

namespace helpgen {

namespace {

std::string Number(double v, const char* format) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

}  // namespace

std::string StrategyCardHtml(const lx::TGameInfo& game) {
  lx::TOddsRules rules;
  if (!lx::OddsRulesOf(game.GameType, rules)) return "";
  const lx::TOddsGame odds(game);
  const lx::TDrawTable table(odds);
  const lx::TStrategyCard card = lx::MakeStrategyCard(table);
  std::string out =
      "<p>Hold the first line of the card that the dealt cards offer; where two holds fit one "
      "line, the better one. High cards are the ranks whose pair pays.</p>"
      "<table class=\"odds\"><tr><th></th><th>HOLD</th><th>VALUE PER COIN</th></tr>";
  int line = 0;
  for (const lx::TStrategyLine& l : card.Lines) {
    out += "<tr><td class=\"num\">" + std::to_string(++line) + "</td><td>" + Html(l.Text) +
           "</td><td class=\"num\">" + Number(l.Value, "%.3f") + "</td></tr>";
  }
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
