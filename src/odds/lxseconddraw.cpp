#include "odds/lxseconddraw.h"

#include <mutex>
#include <span>

namespace lx {

int64_t HeldTotal(const TDrawTable& single, const int32_t* held, int32_t heldCount,
                  const int32_t* out, int32_t outCount) {
  int64_t total = 0;
  std::array<int32_t, 5> extra{};
  std::array<int32_t, 5> merged{};
  for (int32_t size = 0; size <= std::min(5 - heldCount, outCount); ++size) {
    // every set of `size` of the out elements, as a bit mask over them (Gosper's order)
    const uint32_t last = size == 0 ? 0 : ((1u << size) - 1) << (outCount - size);
    for (uint32_t b = (1u << size) - 1;;) {
      int32_t n = 0;
      for (int32_t i = 0; i < outCount; ++i) {
        if (b & (1u << i)) extra[static_cast<size_t>(n++)] = out[i];
      }
      std::merge(held, held + heldCount, extra.begin(), extra.begin() + size, merged.begin());
      const int64_t term = single.Total(merged.data(), heldCount + size);
      total += size % 2 ? -term : term;
      if (b == last) break;
      const uint32_t low = b & (~b + 1);
      const uint32_t ripple = b + low;
      b = ripple | (((b ^ ripple) >> 2) / low);
    }
  }
  return total;
}

int64_t DrawTotalWithDead(const TDrawTable& single, const std::array<int32_t, 5>& f, uint32_t held,
                          const std::vector<int32_t>& dead) {
  std::array<int32_t, 5> in{};
  std::array<int32_t, 10> out{};
  int32_t nIn = 0;
  int32_t nOut = 0;
  for (size_t i = 0; i < 5; ++i) {
    if (held & (1u << i)) {
      in[static_cast<size_t>(nIn++)] = f[i];
    } else {
      out[static_cast<size_t>(nOut++)] = f[i];
    }
  }
  const auto end = std::copy(dead.begin(), dead.end(), out.begin() + nOut);
  std::inplace_merge(out.begin(), out.begin() + nOut, end);
  return HeldTotal(single, in.data(), nIn, out.data(), static_cast<int32_t>(end - out.begin()));
}

double DrawBound(const TDrawTable& single, const TSecondDraw& draw, int32_t discards) {
  const int32_t held = kHeldCount[draw.Mask & 31u];
  const double draws =
      static_cast<double>(TCardSets::Choose(single.DeckSize() - 5 - discards, 5 - held));
  const double least = draw.LeastPay;
  return least + (draw.Pay - least) * single.Draws(held) / draws;
}

namespace {

double BetsPerDraw(const TDrawTable& single) {
  return single.Game().Rules().DrawCostsBet ? 1 : 0;
}

// The draws of a hand (with the set indices of its subsets, and its values over every card but
// its own) that may beat collecting after `discards` discards; returns how many. The least pays
// take a look-up each: only draws that the bound without them lets through get one.
size_t SecondDraws(const TDrawTable& single, const TSubsets& subsets,
                   const std::array<THoldValue, 32>& values, int32_t discards, double betWorth,
                   std::array<TSecondDraw, 31>& out) {
  const double bet = betWorth * BetsPerDraw(single);
  size_t count = 0;
  for (uint32_t s = 0; s < 31; ++s) {
    if (values[s].Kind != THoldKind::Draw) continue;
    TSecondDraw& draw = out[count];
    draw = {values[s].Pay, 0, static_cast<uint8_t>(s)};
    if (DrawBound(single, draw, discards) - bet <= values[31].Pay) continue;
    draw.LeastPay = single.LeastPay(subsets[s], kHeldCount[s]);
    ++count;
  }
  return count;
}

}  // namespace

THoldValue SecondStage(const TDrawTable& single, const std::array<int32_t, 5>& f,
                       const std::vector<int32_t>& dead, double betWorth) {
  const THoldValue collect = Collected(single.Game().PayOfRow(single.RowOfHand(f)));
  if (collect.Pay <= 0) return collect;
  TSubsets subsets{};
  single.Subsets(f, subsets);
  std::array<THoldValue, 32> values{};
  HoldValuesOf(single, subsets, values);
  if (dead.empty()) return values[BestHold(values, betWorth)];
  std::array<TSecondDraw, 31> draws;
  const int32_t discards = static_cast<int32_t>(dead.size());
  const size_t count = SecondDraws(single, subsets, values, discards, betWorth, draws);
  return BestSecondStage(single, collect, std::span<const TSecondDraw>(draws.data(), count),
                         BetsPerDraw(single), discards, betWorth,
                         [&](uint32_t s) { return DrawTotalWithDead(single, f, s, dead); });
}

TSecondDrawCandidates::TSecondDrawCandidates(const TDrawTable& single, double betWorth)
    : BetWorthOf(betWorth),
      DrawCostOf(BetsPerDraw(single)),
      GameType(single.Game().Rules().GameType),
      Lumio(single.Game().LumioNumber()) {
  for (const TOddsRow& row : single.Game().Rows()) Pays.emplace_back(row.HandIDStr, row.Value);
  std::array<THoldValue, 32> values{};
  std::array<TSecondDraw, 31> draws;
  single.ForEachPayingHand([&](int32_t, const TSubsets& subsets) {
    HoldValuesOf(single, subsets, values);
    THand hand{0, static_cast<int32_t>(values[31].Pay), 0, 0};
    const size_t at = Slots.size();
    const size_t count = SecondDraws(single, subsets, values, 5, betWorth, draws);
    for (size_t i = 0; i < count; ++i) {
      bool may = false;
      for (int32_t d = 1; d <= 5; ++d) {
        if (DrawBound(single, draws[i], d) - betWorth * DrawCostOf > values[31].Pay) {
          hand.Discards = static_cast<uint8_t>(hand.Discards | 1u << d);
          may = true;
        }
      }
      if (!may) continue;
      if (hand.Count == 0) Slots.emplace_back(hand);  // the hand's place, filled in below
      Slots.emplace_back(draws[i]);
      ++hand.Count;
    }
    if (hand.Count == 0) return;
    // the singletons' set indices are 1 + their element
    for (size_t i = 0; i < 5; ++i) hand.Cards |= uint64_t{1} << (subsets[size_t{1} << i] - 1);
    Slots[at] = TSlot(hand);
  });
}

bool TSecondDrawCandidates::Fits(const TOddsGame& game, double betWorth) const {
  if (betWorth != BetWorthOf || game.Rules().GameType != GameType || game.LumioNumber() != Lumio ||
      game.Rows().size() != Pays.size()) {
    return false;
  }
  for (size_t i = 0; i < Pays.size(); ++i) {
    if (game.Rows()[i].HandIDStr != Pays[i].first || game.Rows()[i].Value != Pays[i].second)
      return false;
  }
  return true;
}

std::shared_ptr<const TSecondDrawCandidates> SecondDrawCandidatesFor(const TDrawTable& single,
                                                                     double betWorth) {
  static std::mutex guard;
  static std::shared_ptr<const TSecondDrawCandidates> last;
  const std::lock_guard<std::mutex> lock(guard);
  if (!last || !last->Fits(single.Game(), betWorth)) {
    last = std::make_shared<const TSecondDrawCandidates>(single, betWorth);
  }
  return last;
}

}  // namespace lx
