/*
 * Converts between card numbers and text. A card's number is the suit index times 13, plus the
 * rank index, plus 1, over the rank letters A to K and the suit letters C, D, H, S.
 */
#include "odds/lxcardtext.h"

#include "base/lxutils.h"

namespace lx {

namespace {

constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "CDHS";

}  // namespace

int32_t ParseCard(std::string_view text) {
  const std::string t = UpperCase(text);
  if (t == "JOKER" || t == "JK") return 53;
  if (t.size() < 2 || t.size() > 3) return 0;
  const std::string rank = t.substr(0, t.size() - 1);
  const size_t suit = kSuits.find(t.back());
  // "10" maps to the same index as "T"; any other two-letter rank fails. Example: "10H" gives
  // 2*13+9+1 = 36, and "JS" gives 3*13+10+1 = 50.
  size_t r = rank == "10" ? 9 : rank.size() == 1 ? kRanks.find(rank[0]) : std::string_view::npos;
  if (suit == std::string_view::npos || r == std::string_view::npos) return 0;
  return static_cast<int32_t>(suit * 13 + r + 1);
}

std::string CardText(int32_t card) {
  if (card == 53 || card == 54) return "JOKER";
  if (card < 1 || card > 52) return "?";
  const size_t c = static_cast<size_t>(card - 1);
  // Example: card 50 gives c = 49; 49 % 13 = 10 selects J and 49 / 13 = 3 selects S.
  return std::string{kRanks[c % 13], kSuits[c / 13]};
}

std::string JokerWord(bool cherry, bool plural) {
  if (cherry) return plural ? "CHERRIES" : "CHERRY";
  return plural ? "JOKERS" : "JOKER";
}

std::string CardGlyphs(int32_t card, bool cherry) {
  if (card == 53 || card == 54) return JokerWord(cherry);
  if (card < 1 || card > 52) return "?";
  const size_t c = static_cast<size_t>(card - 1);
  return std::string{kRanks[c % 13], kSuitGlyphs[c / 13]};
}

std::string HoldWords(const std::array<int32_t, 5>& cards, uint32_t mask, bool newDeal,
                      bool cherry) {
  // newDeal wins over any mask, and only the mask's five low bits are read.
  if (newDeal) return "A NEW DEAL";
  if ((mask & 31u) == 0) return "DRAW FIVE NEW CARDS";
  if ((mask & 31u) == 31u) return "HOLD ALL FIVE";
  std::string out = "HOLD";
  for (size_t i = 0; i < 5; ++i)
    if (mask & (1u << i)) out += " " + CardGlyphs(cards[i], cherry);
  return out;
}

}  // namespace lx
