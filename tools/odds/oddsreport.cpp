/*
 * Formats the poker-machine odds as fixed-width text on a stream: a one-line-per-machine table,
 * one machine's final-hand breakdown, a three-deal sampling check, the ranked holds of one deal
 * and a strategy card. Fixed and Pad build every column, and Pad leaves at least one blank after
 * each cell so overlong text stays apart from the next column. PrintTableHeader pads to the same
 * widths as PrintTableLine, so a width changed in one must be changed in the other.
 */
#include "oddsreport.h"

#include <cstdio>
#include <string>

#include "odds/lxcardtext.h"

namespace lx {

std::string Fixed(double v, int digits, int width) {
  char buf[64];
  // %*.*f right-aligns in a field at least width wide, e.g. Fixed(12.3456, 2, 7) gives "  12.35";
  // the default width 0 adds no padding.
  std::snprintf(buf, sizeof buf, "%*.*f", width, digits, v);
  return buf;
}

std::string Pad(const std::string& s, size_t width) {
  // Text as long as width or longer is not cut but gets a single blank, so Pad("identifier", 5)
  // yields "identifier " and shifts the later columns right.
  return s.size() >= width ? s + " " : s + std::string(width - s.size(), ' ');
}

namespace {

std::string DeckText(const TOddsRules& r) {
  // Deck size is 52 plus the jokers; only one or two jokers and wild rank 2 or 7 get words, and
  // any other value prints just the count.
  std::string s = std::to_string(52 + r.Jokers) + " cards";
  if (r.Jokers == 1) s += " (one joker)";
  if (r.Jokers == 2) s += " (two jokers)";
  if (r.WildRank == 2) s += ", deuces wild";
  if (r.WildRank == 7) s += ", sevens wild";
  return s;
}

}  // namespace

void PrintTableHeader(std::ostream& out) {
  out << Pad("type", 5) << Pad("identifier", 23) << Pad("optimal %", 11) << Pad("auto-hold %", 12)
      << Pad("hit %", 8) << Pad("bets", 6) << "deck\n";
}

void PrintTableLine(std::ostream& out, const TOddsGame& game, const TGameReturn& r,
                    const TGameReturn& autoHold, bool exactThreeDeal) {
  // A three-deal game is marked (*) when its figures come from the whole-table approximation
  // rather than the exact analysis.
  out << Pad(std::to_string(game.Rules().GameType), 5) << Pad(game.IDStr(), 23)
      << Pad(Fixed(100 * r.Return(), 4, 9), 11) << Pad(Fixed(100 * autoHold.Return(), 4, 9), 12)
      << Pad(Fixed(100 * r.HitFrequency, 2, 6), 8) << Pad(Fixed(r.Bets, 3), 6)
      << DeckText(game.Rules()) << (game.Rules().ThreeDeal && !exactThreeDeal ? " (*)" : "")
      << "\n";
}

void PrintMachine(std::ostream& out, const TOddsGame& game, const TGameReturn& r,
                  const TGameReturn& autoHold, double seconds, bool exactThreeDeal) {
  const TOddsRules& rules = game.Rules();
  out << game.Title() << " (type " << rules.GameType << ", " << game.IDStr() << ")\n"
      << "deck: " << DeckText(rules) << "; " << r.Deals << " deals in " << r.Classes
      << " classes up to suit symmetry, analysed in " << Fixed(seconds, 2) << " s\n\n";
  out << Pad("hand", 30) << Pad("pays", 7) << Pad("probability", 14) << "return %\n";
  // The probability the paying rows leave over is the chance of a losing final hand, e.g. rows
  // summing to 0.45 leave 0.55 for NOTHING.
  double nothing = 1;
  for (size_t i = 0; i < game.Rows().size(); ++i) {
    const TOddsRow& row = game.Rows()[i];
    const double p = r.RowProbability[i];
    nothing -= p;
    // A row's share of the return is probability times pay over bets per deal, so with two bets
    // per deal a 0.01 chance of paying 4 adds 2 %.
    out << Pad(row.Title, 30) << Pad(std::to_string(row.Value), 7) << Pad(Fixed(p, 10), 14)
        << Fixed(100 * p * row.Value / r.Bets, 4, 8) << "\n";
  }
  out << Pad("NOTHING", 30) << Pad("0", 7) << Pad(Fixed(nothing, 10), 14) << "\n\n";
  out << "return under optimal play: " << Fixed(100 * r.Return(), 4) << " % of coins wagered\n"
      << "expected pay per deal:     " << Fixed(r.Pay, 6) << " coins per coin bet\n"
      << "bets per deal:             " << Fixed(r.Bets, 6) << "\n"
      << "hit frequency:             " << Fixed(100 * r.HitFrequency, 4) << " %\n"
      << "return under the machine's automatic hold: " << Fixed(100 * autoHold.Return(), 4)
      << " % (hit frequency " << Fixed(100 * autoHold.HitFrequency, 4) << " %, bets per deal "
      << Fixed(autoHold.Bets, 6) << ")\n";
  for (const std::string& note : ReturnNotes(game, exactThreeDeal)) {
    out << "note: " << note << "\n";
  }
}

void PrintThreeDealCheck(std::ostream& out, const TThreeDealCheck& check, uint32_t seed,
                         double seconds) {
  // Exact minus table return; a result of zero or more means the table figures understate the
  // return, hence "low".
  const double low = check.ExactReturn - check.TableReturn;
  out << "\nthree deals, exact play on " << check.Deals << " random deals (seed " << seed << ", "
      << Fixed(seconds, 1) << " s): worth " << Fixed(check.Gap, 5) << " +- "
      << Fixed(check.GapHalfWidth, 5) << " per deal more than the table's play\n"
      << "return under exact optimal play: " << Fixed(100 * check.ExactReturn, 2) << " % +- "
      << Fixed(100 * check.ExactHalfWidth, 2) << " % (95 % confidence); the figures above are "
      << Fixed(100 * low, 2) << " % " << (low >= 0 ? "low" : "high")
      << " by this estimate (their final-hand probabilities come from the same approximation)\n";
}

void PrintHolds(std::ostream& out, const TOddsGame& game, const std::array<int32_t, 5>& cards,
                const std::array<THoldValue, 32>& ranked) {
  out << game.Title() << " (type " << game.Rules().GameType << "):";
  for (int32_t c : cards) out << " " << CardText(c);
  out << "\n"
      << Pad("rank", 6) << Pad("hold", 31) << Pad("value", 12) << Pad("pay", 12) << "bets\n";
  // Printed ranks follow the array order, from 1 to 32, so the caller's order decides the ranking
  // shown.
  int rank = 0;
  for (const THoldValue& h : ranked) {
    std::string held;
    // Bit i of Mask selects card i and unheld cards show as --, e.g. Mask 5 holds the first and
    // third cards.
    for (size_t i = 0; i < 5; ++i) held += Pad(h.Mask & (1u << i) ? CardText(cards[i]) : "--", 6);
    std::string what;
    if (h.Kind == THoldKind::Redeal) what = "  new deal: the bet is lost";
    if (h.Kind == THoldKind::Stand && h.Mask != 31) what = "  a win: all five are held";
    out << Pad(std::to_string(++rank), 6) << held << Pad(Fixed(h.Value(), 6, 11), 12)
        << Pad(Fixed(h.Pay, 6, 11), 12) << Fixed(h.Cost, 4) << what << "\n";
  }
}

void PrintStrategy(std::ostream& out, const TOddsGame& game, const TStrategyCard& card) {
  out << game.Title() << " (type " << game.Rules().GameType << "): strategy card\n"
      << "hold the first line the deal offers; of two holds of one line, the better\n\n"
      << Pad("line", 6) << Pad("pattern", 58) << Pad("value", 10) << "held in %\n";
  int line = 0;
  // Lines print in card order, numbered from 1; Share is a fraction and is scaled to percent.
  for (const TStrategyLine& l : card.Lines) {
    out << Pad(std::to_string(++line), 6) << Pad(l.Text, 58) << Pad(Fixed(l.Value, 4, 9), 10)
        << Fixed(100 * l.Share, 3, 8) << "\n";
  }
  out << "\nreturn with the card " << Fixed(100 * card.CardReturn, 4) << " %, with the best hold "
      << Fixed(100 * card.OptimalReturn, 4) << " % (" << card.Deals << " deals)\n";
  if (card.ThreeDeal)
    out << "three deals: both returns value the second draw as if the first draw's discards "
           "were back in the deck\n";
}

}  // namespace lx
