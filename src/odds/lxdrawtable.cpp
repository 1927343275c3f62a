#include "odds/lxdrawtable.h"

#include "base/lxerror.h"

namespace lx {

namespace {

// For every mask of hand positions: its highest position.
constexpr std::array<uint8_t, 32> MakeHighest() {
  std::array<uint8_t, 32> t{};
  for (int32_t m = 1; m < 32; ++m) {
    for (uint8_t i = 0; i < 5; ++i) {
      if (m & (1 << i)) t[static_cast<size_t>(m)] = i;
    }
  }
  return t;
}

constexpr std::array<uint8_t, 32> kHighest = MakeHighest();

template <typename T>
void ExcludeImpl(std::array<T, 32>& v) {
  // After this, v[S] is the alternating sum of the old v[T] over T containing S: the count of
  // hands that contain S and none of the hand's other cards.
  for (size_t bit = 1; bit < 32; bit <<= 1) {
    for (size_t m = 0; m < 32; ++m) {
      if (!(m & bit)) v[m] -= v[m | bit];
    }
  }
}

constexpr std::array<std::array<int64_t, 6>, TCardSets::kMaxDeck + 1> MakeBinomials() {
  std::array<std::array<int64_t, 6>, TCardSets::kMaxDeck + 1> t{};
  for (size_t n = 0; n < t.size(); ++n) {
    t[n][0] = 1;
    for (size_t k = 1; k < 6; ++k) t[n][k] = n == 0 ? 0 : t[n - 1][k - 1] + t[n - 1][k];
  }
  return t;
}

}  // namespace

const std::array<std::array<int64_t, 6>, TCardSets::kMaxDeck + 1> TCardSets::kTable =
    MakeBinomials();

TDrawTable::TDrawTable(const TOddsGame& game, std::stop_token stop)
    : GameOf(game), Deck(game.DeckSize()) {
  for (int32_t k = 0; k <= 5; ++k) {
    Offset[static_cast<size_t>(k) + 1] = Offset[static_cast<size_t>(k)] + TCardSets::C(Deck, k);
    DrawsOf[static_cast<size_t>(k)] = static_cast<double>(TCardSets::C(Deck - 5, 5 - k));
  }
  Rows.assign(static_cast<size_t>(TCardSets::C(Deck, 5)), -1);
  SetTotals.assign(static_cast<size_t>(Offset[5]), 0);
  RowCount = game.Rows().size();
  RowHands.assign(static_cast<size_t>(Offset[5]) * RowCount, 0);
  ForEachHand([&](const std::array<int32_t, 5>& e, const TSubsets& subsets) {
    if (stop.stop_requested()) throw ELxError("draw table: stopped");
    const int32_t row = game.RowOf({e[0] + 1, e[1] + 1, e[2] + 1, e[3] + 1, e[4] + 1});
    const int64_t pay = game.PayOfRow(row);
    if (pay == 0) return;
    Rows[static_cast<size_t>(subsets[31] - Offset[5])] = static_cast<int8_t>(row);
    for (size_t m = 0; m < 31; ++m) {
      const size_t set = static_cast<size_t>(subsets[m]);
      SetTotals[set] += pay;
      ++RowHands[set * RowCount + static_cast<size_t>(row)];
    }
  });
}

void TDrawTable::Subsets(const std::array<int32_t, 5>& sorted, TSubsets& out) const {
  // A subset's rank is the rank of the subset without its highest card, plus that card's term.
  std::array<int64_t, 32> rank{};
  out[0] = 0;
  for (size_t m = 1; m < 32; ++m) {
    const int32_t high = kHighest[m];
    const int32_t count = kHeldCount[m];
    rank[m] =
        rank[m & ~(size_t{1} << high)] + TCardSets::C(sorted[static_cast<size_t>(high)], count);
    out[m] = Offset[static_cast<size_t>(count)] + rank[m];
  }
}

int64_t TDrawTable::Total(const int32_t* sortedFirst, int32_t count) const {
  if (count > 5) return 0;
  return TotalOfRank(count, TCardSets::Rank(sortedFirst, sortedFirst + count));
}

int32_t TDrawTable::LeastPay(int64_t index, int32_t count) const {
  const int32_t* hands = &RowHands[static_cast<size_t>(index) * RowCount];
  int64_t paying = 0;
  int32_t least = 0;
  for (size_t row = 0; row < RowCount; ++row) {
    if (hands[row] == 0) continue;
    paying += hands[row];
    const int32_t pay = GameOf.PayOfRow(static_cast<int32_t>(row));
    if (least == 0 || pay < least) least = pay;
  }
  return paying == TCardSets::C(Deck - count, 5 - count) ? least : 0;
}

std::array<int64_t, 32> TDrawTable::DrawTotals(const TSubsets& subsets) const {
  std::array<int64_t, 32> v{};
  for (size_t m = 0; m < 31; ++m) v[m] = SetTotals[static_cast<size_t>(subsets[m])];
  v[31] = GameOf.PayOfRow(RowOfIndex(subsets[31]));
  ExcludeImpl(v);
  return v;
}

void TDrawTable::AddRowProbabilities(const std::vector<double>& weight,
                                     std::vector<double>& rowProbability) const {
  // A row's probability is the sum over its hands of the weights of their subsets: the weight of
  // each set times the number of the row's hands that contain it.
  for (size_t set = 0; set < static_cast<size_t>(Offset[5]); ++set) {
    if (weight[set] == 0) continue;
    for (size_t row = 0; row < RowCount; ++row) {
      rowProbability[row] += weight[set] * RowHands[set * RowCount + row];
    }
  }
  for (size_t rank = 0; rank < Rows.size(); ++rank) {
    if (Rows[rank] >= 0) {
      rowProbability[static_cast<size_t>(Rows[rank])] +=
          weight[static_cast<size_t>(Offset[5]) + rank];
    }
  }
}

void TDrawTable::Exclude(std::array<int64_t, 32>& bySubset) {
  ExcludeImpl(bySubset);
}

void TDrawTable::Exclude(std::array<double, 32>& bySubset) {
  ExcludeImpl(bySubset);
}

}  // namespace lx
