/*
 * Counts, for one hold, the hands of each pay table row that the draw can end in, then divides by
 * the number of possible draws.
 */
#include "odds/lxdrawodds.h"

#include <algorithm>

#include "base/lxerror.h"
#include "odds/lxseconddraw.h"

namespace lx {

std::vector<double> DrawRowOdds(const TDrawTable& table, const std::array<int32_t, 5>& cards,
                                uint32_t mask, const std::vector<int32_t>& discards) {
  std::vector<int32_t> held, out;
  // Cards become zero-based elements; the discards join the cards that are out of the deck.
  for (size_t i = 0; i < 5; ++i) (mask & (1u << i) ? held : out).push_back(cards[i] - 1);
  for (const int32_t d : discards) out.push_back(d - 1);
  std::vector<int32_t> all = held;
  all.insert(all.end(), out.begin(), out.end());
  std::sort(all.begin(), all.end());
  if (out.size() > 10 || std::adjacent_find(all.begin(), all.end()) != all.end() ||
      all.front() < 0 || all.back() >= table.DeckSize()) {
    throw ELxError("not five distinct cards of the deck");
  }
  std::sort(held.begin(), held.end());
  std::sort(out.begin(), out.end());
  std::vector<double> odds(table.Game().Rows().size(), 0.0);
  ForEachHeldSet(held.data(), static_cast<int32_t>(held.size()), out.data(),
                 static_cast<int32_t>(out.size()), [&](int32_t size, int64_t rank, bool odd) {
                   table.ForEachRowOfRank(size, rank, [&](int32_t row, int32_t hands) {
                     odds[static_cast<size_t>(row)] += odd ? -hands : hands;
                   });
                 });
  // Example: a 52-card deck with two cards held and no discards gives C(47, 3) = 16215 draws.
  const double draws = static_cast<double>(TCardSets::Choose(
      table.DeckSize() - static_cast<int32_t>(all.size()), 5 - static_cast<int32_t>(held.size())));
  for (double& p : odds) p /= draws;
  return odds;
}

}  // namespace lx
