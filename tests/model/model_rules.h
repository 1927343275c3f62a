// A second, independent reading of the game rules: the generator, the hand vocabulary, the poker
// evaluator and the automatic hold, written from the rule text alone. The lock-step tests run it
// beside the real machines; nothing here calls the machine code it checks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lx::model {

// The program's generator, kept apart from the real one so that both can run from one seed.
struct TRandom {
  uint32_t Seed = 0;
  uint32_t Random(uint32_t n) {
    Seed = Seed * 134775813u + 1u;  // modulo 2^32
    return static_cast<uint32_t>((static_cast<uint64_t>(Seed) * n) >> 32);
  }
  int32_t Range(int32_t a, int32_t b) {
    return a + static_cast<int32_t>(Random(static_cast<uint32_t>(b - a)));
  }
};

// The hand code of an identifier; -1 when unknown.
int32_t CodeOf(const std::string& hand);
std::string Upper(const std::string& s);

// A game's pay table: rows of (identifier, pay per coin) in display order.
struct TPays {
  std::vector<std::pair<std::string, int32_t>> Rows;
  bool HasCode(int32_t code) const;
  bool Has(const std::string& hand) const { return HasCode(CodeOf(hand)); }
  int32_t PayOf(const std::string& hand) const;  // -1 when absent
  int32_t PayOfCode(int32_t code) const;         // -1 when absent
  int32_t IndexOf(const std::string& hand) const;
  std::string HandOfCode(int32_t code) const;  // "HAND_NOTHING" when absent
};

inline int32_t RankOf(int32_t card) {
  return card >= 1 && card <= 52 ? (card - 1) % 13 + 1 : card == 53 || card == 54 ? 99 : -1;
}
inline int32_t SuitOf(int32_t card) {
  return card >= 1 && card <= 52 ? (card - 1) / 13 + 1 : card == 53 || card == 54 ? 0 : -1;
}

// What a double-up call does to the win: 0 lost, 1 a draw (a seven at BIG/SMALL), 2 doubled, 4 a
// joker. kind 1 is RED/BLACK, any other BIG/SMALL; choice 0 calls SMALL (or RED), 1 BIG (or BLACK).
int32_t CallMultiplier(int32_t kind, int32_t card, int32_t choice);

struct THand {
  std::string Id = "HAND_NOTHING";
  int32_t Main = 0, Second = 0, Pair = 0;
  bool Three = false, Four = false;
};

THand EvaluatePoker(const TPays& pays, std::array<int32_t, 5> cards, int32_t wildRank,
                    int32_t lumio);

// Which of the five cards the automatic hold keeps.
std::array<bool, 5> AutoHoldOf(const std::array<int32_t, 5>& cards, const THand& hand,
                               int32_t wildRank, bool holdWildRank);

}  // namespace lx::model
