// The video poker machine: one class plays all sixteen poker games. The game type's
// configuration row (lxpokerrules) turns the common round into jacks-or-better, deuces wild,
// joker poker, the 3-deal Lumio games or American poker.
//
// A round is a state machine driven by the player's commands (DEAL/DRAW, BET, CASH, HOLD 1..5 on
// buttons and keys). Every command checks State itself; the pauses inside a command are WaitMs,
// so frames keep rendering while State 1 keeps other commands out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gamecore/lxgame.h"
#include "gamecore/lxpokerrules.h"

namespace lx {

class TLxCard;
class TLxControl;
class TLxDoubleUp;
class TLxLabel;
class TPokerAnims;
class TPokerData;
class TPokerDemo;
class TPokerScene;
class TPokerTrainer;

// Round states of the poker machine (0 idle and 1 busy are shared with every machine).
constexpr uint8_t PokerStateHolding = 3;
constexpr uint8_t PokerStateWinShown = 5;
constexpr uint8_t PokerStateThreeDealWin = 6;
constexpr uint8_t PokerStateDoubleUp = 7;

class TPoker : public TLxGame {
 public:
  // Opens the machine: data file, configuration, scene, double-up, card slide, displays, the
  // silent credit of 100 when the bank holds it, and the attract-mode demo.
  explicit TPoker(TGameInfo* gameInfo);
  ~TPoker() override;

  TLxGameData* GetGameData() const override;
  void EndRound() override;
  // The base display, then the bet normalised to what the credit allows.
  void ShowCredit() override;
  void TakeWin() override;
  // The demo stops with the rest of the machine.
  void Close() override;

  // Player commands: the buttons call them, and the machine keys.
  // DEAL/DRAW; in the beat-the-dealer double-up that asks for it, the dealer's card.
  void DealCommand();
  // BET: the next bet, with its sound.
  void BetCommand();
  void DealOrDraw();
  int32_t ChangeBet(bool normalise);
  void HoldOrChoose(int32_t position);
  void CollectOrClear();
  void TakeHalf();
  // The scene's keys (letters as upper-case virtual key codes), without modifiers; true when
  // the key was a machine key.
  bool KeyDown(uint16_t key, uint8_t shift);

  void ResetTable();
  void ShowMessage(const std::string& text);
  // The demo's deal: a preset hand evaluated, priced and marked, never paid.
  void DemoDeal(int32_t preset);

  // Parts of the round.
  void DrawCards(int32_t count, bool forDoubleUp, int32_t preset);
  void LiftDealCards(bool together);
  void RevealDealCards(int32_t offset, bool together);
  void EvaluateTable();
  uint32_t PriceHand() const;
  void AutoHold(bool withSound);
  void ShowHeld(TLxCard* card, bool noToggle);
  void ClearHolds();
  void SetDealStage(int32_t stage);
  void SetDealMode(int32_t mode);
  // The deal-stage lamps of the current stage, the bet column and the Lumio meter, without
  // sound or pause (after the theme has restarted the effects).
  void RefreshMarks();

  // Pay table writing.
  void FillPayValues();
  void MarkBetColumn();
  // Marks the row of the current hand (Data->Hand), if it has one.
  void MarkPayRow(bool final);
  void ClearPayRow();

  // Bonus displays and rules (each does nothing when its feature is off).
  void ShowLumioNumber();
  void ShowLumioBonusValue();
  void ShowLumioMeter(bool animate, bool full);
  void ShowMiniBonus();
  void ShowJackpot();
  void CountLumio();
  void UndoLumio();
  void AdvanceLumio();
  // The mini bonus of a final hand that pays nothing; true when the pool was paid as the win.
  bool CheckMiniBonus();
  void PayAmericanJackpot();

  bool Has(uint16_t feature) const { return (Features & feature) != 0; }
  TLxCard* MainCard(int32_t position) const;

  TPokerScene* Scene = nullptr;
  std::unique_ptr<TPokerAnims> Anims;
  std::unique_ptr<TPokerData> Data;
  std::unique_ptr<TLxDoubleUp> DoubleUp;
  std::unique_ptr<TPokerTrainer> Trainer;
  // The attract mode, running while the machine waits for a round.
  std::unique_ptr<TPokerDemo> Demo;
  const TPokerConfig* Config = nullptr;
  uint16_t Features = 0;
  int32_t MainRank = 0;
  int32_t SecondRank = 0;

 private:
  void Deal();
  void FirstDraw();
  // The 3-deal win: deal again (mode 1) or the second draw (mode 2); from state before.
  void ThreeDealStage(uint8_t before);
  void DrawAndReveal(int32_t offset);
  void OfferDoubleUp(bool threeDeal);
  // A win has gone into the credit: the double-up view closes and "GAME OVER" shows.
  void LeaveWinShown();
  bool BeatTheDealerAsking() const;
  // BEAT THE DEALER between the dealer's card and the pick.
  bool WaitingForPick() const;
  // CASH looks off exactly while it is refused: BEAT THE DEALER between the dealer's card and
  // the pick.
  void ShowCashLive();
  int32_t HeldCount() const;
  // The code of the current hand (Data->Hand); hcNothing when it pays nothing.
  int32_t HandCode() const;
  void Pause(uint32_t ms);
  void Play(const char* sound);
  void BlinkFor(TLxControl* a, TLxControl* b, uint32_t ms);
  void ConnectCommands();
  void ShowDealStageLamps();
};

}  // namespace lx
