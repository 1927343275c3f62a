/*
 * Writes the HTML odds page of a poker game, or returns "" for a game type that is not poker. One
 * draw table serves two returns: the best hold of every deal and the machine's own hold. The page
 * holds a summary table, then one row per pay row giving how often it ends a round and its share
 * of the return, then notes. Three-deal games also get a figure for exact play of the second draw,
 * estimated from a sample of deals analysed exactly.
 */
#include "odds/lxoddshelp.h"

#include <cstdio>

#include "odds/lxgamereturn.h"
#include "odds/lxthreedealcheck.h"

namespace lx {

namespace {

// Deals analysed exactly for a three-deal page: a few seconds of the build.
constexpr int32_t kCheckDeals = 100;

// p is a fraction, so 0.99543 with 4 digits becomes "99.5430 %".
std::string Percent(double p, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f %%", digits, 100 * p);
  return buf;
}

// Only <, > and & are replaced, which is enough for text placed inside an element but not inside
// an attribute.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string OddsHelpHtml(const TGameInfo& game) {
  TOddsRules rules;
  // The rules are only used for this check, which returns early before the TOddsGame constructor
  // can throw for a type that is not poker.
  if (!OddsRulesOf(game.GameType, rules)) return "";
  const TOddsGame odds(game);
  const TDrawTable table(odds);
  const TGameReturn best = OptimalReturn(table);
  const TGameReturn machine = AutoHoldReturn(table);
  std::string out =
      odds.Rules().ThreeDeal
          ? "<p>Figures over every deal and every draw of the machine's deck, the second draw "
            "of a round valued approximately (see below).</p>"
          : "<p>Exact figures over every deal and every draw of the machine's deck.</p>";
  out +=
      "<table class=\"odds\"><tr><td>Return with the best hold of every deal</td>"
      "<td class=\"num\">" +
      Percent(best.Return(), 4) +
      "</td></tr>"
      "<tr><td>Return with the machine's own hold</td><td class=\"num\">" +
      Percent(machine.Return(), 4) +
      "</td></tr>"
      "<tr><td>Rounds that win (best hold)</td><td class=\"num\">" +
      Percent(best.HitFrequency, 2) + "</td></tr>";
  if (odds.Rules().ThreeDeal) {
    const TThreeDealCheck check = CheckThreeDeal(table, best, kCheckDeals, 1);
    out += "<tr><td>Return with exact play of the second draw (estimated from " +
           std::to_string(check.Deals) + " deals analysed exactly)</td><td class=\"num\">" +
           Percent(check.ExactReturn, 2) + " &plusmn; " + Percent(check.ExactHalfWidth, 2) +
           "</td></tr>";
  }
  out += "</table>";
  out +=
      "<table class=\"odds\"><tr><th>HAND</th><th>ENDS A ROUND</th><th>SHARE OF THE "
      "RETURN</th></tr>";
  for (size_t i = 0; i < odds.Rows().size(); ++i) {
    const TOddsRow& row = odds.Rows()[i];
    // RowProbability shares its index with Rows. For example, p = 0.0000248 prints "1 in 40323",
    // and a row worth 1 with p = 0.2146 and Bets = 1 is a 21.46 % share.
    const double p = best.RowProbability[i];
    char ways[48];
    if (p > 0) {
      std::snprintf(ways, sizeof ways, "1 in %.0f", 1 / p);
    } else {
      std::snprintf(ways, sizeof ways, "never");
    }
    out += "<tr><td>" + Escaped(row.Title) + "</td><td class=\"num\">" + ways +
           "</td><td class=\"num\">" + Percent(p * row.Value / best.Bets, 2) + "</td></tr>";
  }
  out += "</table><ul>";
  for (const std::string& note : ReturnNotes(odds)) out += "<li>" + Escaped(note) + "</li>";
  out +=
      "<li>Press O while choosing the cards to hold: the cards of the best hold blink and "
      "the message line shows its expected value per coin.</li></ul>";
  return out;
}

}  // namespace lx
