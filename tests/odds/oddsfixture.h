// Games of published analysis, built from a catalog type and a replaced pay table.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/lxrandom.h"

#include "odds/lxcardtext.h"
#include "odds/lxdrawtable.h"

namespace lx {

// 9/6 Jacks or Better on type 10 and full-pay Deuces Wild on type 12.
inline constexpr const char* kJacks96 =
    "ROYALFLUSH=800,STREETFLUSH=50,POKER=25,FULLHOUSE=9,FLUSH=6,STREET=4,THREEOFAKIND=3,"
    "TWOPAIRS=2,HIGHPAIR=1";
inline constexpr const char* kFullPayDeuces =
    "ROYALFLUSH_N=800,POKER_D=200,ROYALFLUSH=25,FIVEOFAKIND=15,STREETFLUSH=9,POKER=5,"
    "FULLHOUSE=3,FLUSH=2,STREET=2,THREEOFAKIND=1";

// A game and its draw table, kept together.
struct TOddsFixture {
  TLxGameManager Manager;
  std::unique_ptr<TOddsGame> Game;
  std::unique_ptr<TDrawTable> Table;
  TOddsFixture(int32_t type, const char* pays) {
    const TGameInfo& info = *Manager.FindByType(type);
    Game = pays ? std::make_unique<TOddsGame>(info, ParsePays(pays))
                : std::make_unique<TOddsGame>(info);
    Table = std::make_unique<TDrawTable>(*Game);
  }
};

// "JS QS KS AS TS" as card numbers; a second JOKER is card 54.
inline std::array<int32_t, 5> Cards(const std::string& text) {
  std::array<int32_t, 5> cards{};
  size_t at = 0;
  int32_t jokers = 0;
  for (size_t i = 0; i < 5; ++i) {
    const size_t end = text.find(' ', at);
    const int32_t c = ParseCard(text.substr(at, end - at));
    cards[i] = c == 53 ? 53 + jokers++ : c;
    at = end + 1;
  }
  return cards;
}

// Steps `pick`, ascending indices into n things, to the next set of as many in lexicographic
// order; false after the last.
inline bool NextPick(std::vector<size_t>& pick, size_t n) {
  const size_t k = pick.size();
  size_t i = k;
  while (i > 0 && pick[i - 1] == n - k + i - 1) --i;
  if (i == 0) return false;
  ++pick[i - 1];
  for (size_t q = i; q < k; ++q) pick[q] = pick[q - 1] + 1;
  return true;
}

// Five distinct cards of 52 from the program's generator, in the order drawn.
inline std::array<int32_t, 5> RandomCards() {
  std::array<int32_t, 5> cards{};
  for (size_t i = 0; i < 5;) {
    cards[i] = static_cast<int32_t>(Random(52)) + 1;
    if (std::find(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(i), cards[i]) ==
        cards.begin() + static_cast<std::ptrdiff_t>(i))
      ++i;
  }
  return cards;
}

}  // namespace lx
