// The slot round with its bonus games, pots, pools and double-up, as the rule text tells it:
// strips drawn from the generator, the fixed reel motion, the line and screen evaluation and the
// features that span many spins. Driven by the same commands as the machine.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/model_rules.h"

namespace lx::model {

struct TSlotGame {
  int32_t Type = 0;
  int32_t Layout = 0;  // 0 3 x 3, 1 1 x 3, 2 3 x 5
  int32_t MaxCoins = 98;
  int32_t DoubleUpKind = 0;
  int32_t Bell = 0, Pool = 0;
  std::array<int32_t, 5> Counts{};  // NORMAL, CHERRY, BAR, SEVEN, EMPTY
  std::array<int32_t, 5> Masks{};   // spin kinds 0..4
  uint16_t Options = 0;
  TPays Pays;
};
TSlotGame SlotGameOf(int32_t type, TPays pays);

class TSlotModel {
 public:
  // reelHeight: the height the theme gives the reels (geometry, not a rule).
  TSlotModel(TSlotGame game, int32_t reelHeight, uint32_t bank, uint32_t seed);

  void Spin();
  void AddBet(int32_t button);
  void Hold(int32_t n);
  void Cash();
  void OpenCredit();
  void Reopen();

  int32_t Cells() const { return G.Layout == 0 ? 9 : G.Layout == 1 ? 3 : 15; }
  bool CanSpin() const;

  TSlotGame G;
  TRandom Rng;
  uint32_t Bank = 0, Credit = 0, Win = 0, CreditIn = 0, CreditOut = 0;
  int32_t Bet1 = 0, Bet2 = 0;
  bool BetStarted = false;
  int32_t State = 0;
  std::vector<int32_t> LineBets;
  std::vector<std::vector<int32_t>> Strips;  // per cell, slot numbers
  int32_t RestPosition = 0;
  int32_t Position = 0;  // of every reel: 0 when made ready, RestPosition after a spin
  bool Spun = false;     // the strips are known (the first ones are drawn before the seed is set)
  // Stored.
  int32_t BarSum = 0, BellStage = 5, BellValue = 1, CherryStage = 9, CollectStage = 1,
          CollectValue = 0, Pool1 = 1, Pool2 = 1, Pool3 = 1;
  std::vector<int32_t> Queue;
  bool InBonusGame = false;
  int32_t GamesLeft = 0;
  std::vector<std::pair<std::string, int32_t>> Hands;
  std::array<int32_t, 11> DupCards{};
  int32_t DupIndex = 0;

  // How often each feature came into play, so that a run shows what it compared.
  std::map<std::string, int32_t> Seen;

  int32_t SymbolAt(int32_t cell) const;  // SymbolID of the cell at rest

 private:
  bool On(int32_t bit) const { return (G.Options >> bit) & 1u; }
  int32_t Group(int32_t slot) const;
  int32_t Bet() const { return Bet1 + Bet2; }
  void FillStrips(int32_t kind);
  int32_t Evaluate();
  int32_t EvaluateLine(size_t line);
  int32_t EvaluateScreen();
  void GrowBonuses();
  void PayPools();
  void CheckStages();
  void PlayBonusGames();
  void BonusSpin(int32_t game);
  void TakeWin();
  void EndRound();
  void CallCard(int32_t choice);
  void CountHand(const std::string& hand);
  int32_t GroupAt(int32_t cell) const;
};

}  // namespace lx::model
