/*
 * Writes and reads the text form of the strategy cards. StrategyCardsText writes one header line
 * per card and then one line per strategy line, with every double printed to 17 significant digits
 * so that it reads back as the same double. ReadStrategyCards parses that text back and rejects
 * the whole of it at the first malformed line.
 */
#include "strategycards.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace helpgen {

std::string StrategyCardsText(const TStrategyCards& cards) {
  std::string out;
  char buf[160];
  for (const auto& [id, card] : cards) {
    // The line count in the header tells the reader how many lines belong to this card.
    std::snprintf(buf, sizeof buf, " %d %.17g %.17g %" PRId64 " %zu\n", card.ThreeDeal ? 1 : 0,
                  card.CardReturn, card.OptimalReturn, card.Deals, card.Lines.size());
    out += id + buf;
    for (const lx::TStrategyLine& line : card.Lines) {
      // The text comes last, after one space, so it may hold spaces; the reader takes the rest of
      // the line.
      std::snprintf(buf, sizeof buf, "%.17g %.17g ", line.Value, line.Share);
      out += buf + line.Text + "\n";
    }
  }
  return out;
}

std::optional<TStrategyCards> ReadStrategyCards(const std::string& text) {
  TStrategyCards cards;
  std::istringstream in(text);
  std::string head;
  while (std::getline(in, head)) {
    std::istringstream fields(head);
    std::string id, rest;
    int threeDeal = 0;
    size_t count = 0;
    lx::TStrategyCard card;
    // A header with a word left over, a three-deal flag other than 0 or 1, or more than 1000 lines
    // makes the whole text invalid.
    if (!(fields >> id >> threeDeal >> card.CardReturn >> card.OptimalReturn >> card.Deals >>
          count) ||
        fields >> rest || (threeDeal != 0 && threeDeal != 1) || count > 1000)
      return std::nullopt;
    card.ThreeDeal = threeDeal == 1;
    for (size_t i = 0; i < count; ++i) {
      std::string line;
      lx::TStrategyLine l;
      if (!std::getline(in, line)) return std::nullopt;
      std::istringstream row(line);
      // After the two numbers, exactly one space must follow; getline then takes the rest of the
      // line, spaces included.
      if (!(row >> l.Value >> l.Share) || row.get() != ' ' || !std::getline(row, l.Text))
        return std::nullopt;
      card.Lines.push_back(l);
    }
    // A repeated identifier replaces the earlier card. Empty text gives an empty map, not nullopt.
    cards[id] = card;
  }
  return cards;
}

}  // namespace helpgen
