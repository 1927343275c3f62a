// The poker round with its bonuses and double-up games, as the rule text tells it: one state
// machine driven by the same keys as the machine (M deal/draw, A bet, N cash, Z X C V B hold 1..5)
// and by the silent credit transfer of 100 from the bank.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/model_rules.h"

namespace lx::model {

// A game type's configuration row and pay table.
struct TPokerGame {
  int32_t Type = 0;
  uint16_t Features = 0;
  std::vector<int32_t> Levels;  // empty: steps of 1 from 5 to 100
  int32_t DoubleUpKind = 0;     // 0 BIG/SMALL, 1 RED/BLACK, 2 BEAT THE DEALER
  int32_t DoubleUpLimit = 10;
  int32_t WildRank = 0;
  TPays Pays;
};
TPokerGame PokerGameOf(int32_t type, TPays pays);

// Bet-keyed stores of the data file, in the order their items were added.
using TBetStore = std::vector<std::pair<int32_t, int32_t>>;

class TPokerModel {
 public:
  TPokerModel(TPokerGame game, uint32_t bank, uint32_t seed);

  void Key(char key);
  void OpenCredit();
  // Leaving the machine (cash out) and opening it again: the stored values are read back.
  void Reopen();

  TPokerGame G;
  TRandom Rng;
  uint32_t Bank = 0, Credit = 0, Win = 0, CreditIn = 0, CreditOut = 0;
  int32_t Bet = 0;
  int32_t State = 0;
  int32_t DealStage = 0, DealMode = 0;
  bool CanDeal = true, HoldPhase = false, CanTakeHalf = false, CanCollect = false;
  bool DoubleUpStarted = false;
  THand Hand;
  std::array<int32_t, 16> DealCards{};
  std::array<int32_t, 11> DupCards{};
  std::array<int32_t, 5> Table{};
  std::array<bool, 5> Held{};
  // Stored.
  int32_t LumioNumber = 5;
  TBetStore Lumio, Mini;
  int32_t Jackpot = 1, DupWinJackpot = 1;
  // Visit statistics: hand counts in the order the rows were made.
  std::vector<std::pair<std::string, int32_t>> Hands;
  // How often each feature came into play, so that a run shows what it compared.
  std::map<std::string, int32_t> Seen;
  // The double-up.
  int32_t DupIndex = 0, BarLevel = 0;
  uint32_t BarPrize = 0;
  bool BarActive = false, Asking = false;

 private:
  bool Has(int32_t bit) const { return (G.Features >> bit) & 1u; }
  void NewVisit();
  void ChangeBet(bool normalise);
  bool TakeBet();
  void DealOrDraw();
  void Deal();
  void FirstDraw();
  void ThreeDealStage(int32_t before);
  void DrawAndReveal(int32_t offset);
  void OfferDoubleUp(bool threeDeal);
  void SetDealStage(int32_t stage);
  void SetDealMode(int32_t mode);
  std::vector<int32_t> DrawCards(int32_t count, bool forDoubleUp);
  void Evaluate();
  uint32_t Price() const;
  void AutoHold() { Held = AutoHoldOf(Table, Hand, G.WildRank, Has(4)); }
  int32_t HeldCount() const;
  void Choose(int32_t position);
  void Collect();
  void TakeWin();
  void TakeHalf();
  void EndRound();
  void CountHand(const std::string& hand);
  // Bonuses.
  static int32_t Find(const TBetStore& store, int32_t bet);
  static void Set(TBetStore& store, int32_t bet, int32_t value);
  int32_t MiniOf(int32_t bet) const;
  void CountLumio();
  void UndoLumio();
  bool CheckMini();
  // Double-up.
  void StartDoubleUp(int32_t code, bool bar);
  void CallCard(int32_t choice);
  void PickCard(int32_t index);
  void DealDealer();
  void FinishDoubleUp();
};

}  // namespace lx::model
