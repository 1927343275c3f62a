/*
 * Runs the three double-up games on the scene's double-up panel. StartDoubleUp resets the state
 * and lays out the panel. The player then drives the row games through CallCard, and BEAT THE
 * DEALER through DealDealer while Asking and then PickCard. Each call sets the game busy, judges a
 * card, updates Data->Win and the display with pauses run through the game's message loop, then
 * hands control back in GameStateDoubleUp or ends the gamble. Ends come through a loss or
 * FinishDoubleUp, which also ends a completed bar, and each calls OnFinished. DupIndex is the
 * 1-based place of the current card in the row, and BarLevel the number of lit bar lamps.
 */
#include "gamecore/lxdoubleup.h"

#include <algorithm>
#include <climits>

#include "base/lxrandom.h"
#include "base/lxutils.h"
#include "gamecore/lxcard.h"
#include "gamecore/lxgame.h"
#include "gamecore/lxgamedata.h"
#include "gamecore/lxgamescene.h"
#include "gamecore/lxhandeval.h"
#include "gui/lxhost.h"
#include "shell/lxaudio.h"
#include "shell/lxcore.h"

namespace lx {

namespace {

// Indexed by the kind, which StartDoubleUp clamps to 0..2 before using it.
const char* const kTitles[] = {"BIG/SMALL", "RED/BLACK", "BEAT THE DEALER"};

bool IsRed(int32_t suit) {
  return suit == 2 || suit == 3;
}

void TurnUp(TLxCard* card) {
  if (!card) return;
  card->FaceDown = false;
  card->UpdateImage();
}

void TurnDown(TLxCard* card) {
  if (!card) return;
  card->FaceDown = true;
  card->UpdateImage();
}

}  // namespace

TLxDoubleUp::TLxDoubleUp(TLxGame* game)
    : Game(game),
      Data(game ? game->GetGameData() : nullptr),
      Scene(game ? game->GetScene() : nullptr) {}

// The number of bar lamps lit when the gamble starts; a higher level leaves fewer won calls to
// complete the bar. Unlisted codes start at 0.
int32_t TLxDoubleUp::BarStartLevel(int32_t handCode) {
  switch (handCode) {
    case 1:
    case 2:
    case 4:
    case 21:
      return 5;
    case 3:
    case 20:
      return 6;
    case 5:
      return 4;
    case 6:
      return 3;
    case 7:
    case 8:
      return 2;
    case 9:
      return 1;
    default:
      return 0;
  }
}

TLxCard* TLxDoubleUp::CurrentCard() const {
  return Scene ? Scene->DupCard(DupIndex) : nullptr;
}

// WaitMs runs the game's nested message loop, so any pause can end the calling method with
// ELxAbandoned when the machine is closed meanwhile.
void TLxDoubleUp::Pause(uint32_t ms) {
  if (Game) Game->WaitMs(ms);
}

void TLxDoubleUp::Play(const char* sound) {
  if (Sounds) Sounds->PlaySound(sound);
}

void TLxDoubleUp::LightLamp(int32_t index, bool on) {
  // Lamps are found by name, IMG_DUPBAR_1 up to BarLength.
  SetLamp(dynamic_cast<TLxControl*>(Scene->FindControl("IMG_DUPBAR_" + IntToStr(index))), on);
}

void TLxDoubleUp::BarLamps(int32_t lit) {
  for (int32_t i = 1; i <= BarLength; ++i) {
    auto* lamp = dynamic_cast<TLxControl*>(Scene->FindControl("IMG_DUPBAR_" + IntToStr(i)));
    if (!lamp) break;  // a missing lamp ends the row
    SetLamp(lamp, i <= lit);
  }
}

void TLxDoubleUp::PlaceHitMarker() {
  // The marker's picture holds the row's places HitMarkerPlace pixels apart. It is drawn through
  // a window over the current card's line of the row (the theme may wrap the row onto several
  // lines), kept on the panel, with its marked place centred under the current card.
  TLxCard* card = CurrentCard();
  TLxImage* marker = Scene->imgDupHit;
  if (!card || !marker) return;
  // The span covers only cards on the current card's line (equal Top), each widened by half a
  // place on both sides. Cards centred at 100, 164 and 228 give left 68 and right 260, then
  // clipped to the panel.
  int32_t left = INT32_MAX, right = INT32_MIN;
  for (int32_t i = 1; i <= DoubleUpCardCount; ++i) {
    const TLxCard* other = Scene->DupCard(i);
    if (other->Top() != card->Top()) continue;
    const int32_t centre = other->Left() + other->Width() / 2;
    left = std::min(left, centre - HitMarkerPlace / 2);
    right = std::max(right, centre + HitMarkerPlace / 2);
  }
  const TLxPanel* panel = Scene->pnlDoubleUp;
  left = std::max(left, panel->Left());
  right = std::min(right, panel->Left() + panel->Width());
  marker->SetLeft(left);
  marker->SetTop(card->Top() + card->Height() + 2);
  marker->SetWidth(std::max(0, right - left));
  if (const TLxDUDTexture* texture = marker->Texture.Texture)
    marker->SetHeight(texture->ImageHeight);
  // Shifts the picture so that place DupIndex lies under the card, with place k centred at
  // DrawLeft + (k-1)*64 + 32. For DupIndex 3 and a card centre of 228, DrawLeft is 228-32-128 =
  // 68, and place 3 is centred at 68+128+32 = 228.
  marker->DrawLeft =
      card->Left() + card->Width() / 2 - HitMarkerPlace / 2 - (DupIndex - 1) * HitMarkerPlace;
  marker->DrawTop = marker->Top();
}

void TLxDoubleUp::StepHitMarker() {
  if (!Scene || !Scene->imgDupHit) return;
  // The picture advances one pattern for each new current card, before it is placed.
  Scene->imgDupHit->NextPattern();
  PlaceHitMarker();
}

void TLxDoubleUp::PlaceResult(const TLxCard& card) {
  // Beside the current card, level with it. Where that would leave the panel or the row wraps
  // to another line, on the next card's place instead, which is still empty.
  TLxLabel* result = Scene->lblDupHit;
  const TLxCard* next = Scene->DupCard(DupIndex + 1);
  const TLxPanel* panel = Scene->pnlDoubleUp;
  const int32_t beside = card.Left() + card.Width() + 2;
  const bool fits = beside + result->Width() <= panel->Left() + panel->Width();
  // The next card's place is used when there is a next card and either the label would overflow
  // the panel or that card is on another line. Beside the last card of the row the label stays,
  // even if it overflows.
  const TLxCard& at = next && (!fits || next->Top() != card.Top()) ? *next : card;
  // Beside the current card the label is left-aligned; on the next card it is centred.
  result->SetLeft(&at == &card ? beside : at.Left() + (at.Width() - result->Width()) / 2);
  result->SetTop(at.Top() + (at.Height() - result->Height()) / 2);
}

void TLxDoubleUp::ShowOutcome(const std::string& word) {
  Scene->lblDupHit->SetCaption(word);
  Scene->lblDupHit->SetVisible(true);
}

void TLxDoubleUp::StartDoubleUp(int32_t handCode, bool barActive) {
  if (!Game || !Data || !Scene) return;
  BarActive = barActive;
  DupIndex = 0;
  BarLevel = 0;
  Started = false;
  // Kinds above BEAT THE DEALER fall back to BIG/SMALL here.
  const uint8_t kind = Data->DoubleUpKind <= DupBeatTheDealer ? Data->DoubleUpKind : DupBigSmall;
  Scene->lblDupTitle->SetCaption(kTitles[kind]);
  Scene->lblDupHit->SetVisible(false);

  // BEAT THE DEALER shows its active state later, when DealDealer has dealt.
  if (kind != DupBeatTheDealer) ShowActive(true);
  // The marker and the BIG/SMALL arrows belong to the row games; BEAT THE DEALER uses five
  // cards only.
  for (TLxImage* rowOnly : {Scene->imgDupHit, Scene->imgDupHitUp, Scene->imgDupHitDown})
    if (rowOnly) rowOnly->SetVisible(kind != DupBeatTheDealer);
  if (kind == DupBeatTheDealer) {
    // Five face-down cards stand ready, and the rest of the row is hidden; their values come from
    // DealDealer.
    for (int32_t i = 1; i <= DoubleUpCardCount; ++i) {
      TLxCard* card = Scene->DupCard(i);
      TurnDown(card);
      card->SetVisible(i <= 5);
    }
    Game->State = GameStateDoubleUp;
    SetAsking(true);
    return;
  }

  if (BarActive) {
    BarLamps(0);
    BarLevel = BarStartLevel(handCode);
    BarLamps(BarLevel);
    BarPrize = Data->Win;
    // Unsigned: a huge prize wraps around like the stored values.
    for (int32_t i = BarLevel; i <= BarLength; ++i) BarPrize *= 2;
    if (auto* prize = dynamic_cast<TLxLabel*>(Scene->FindControl("LBL_DUPBARWINV")))
      prize->SetCaption(IntToStr(BarPrize));
  }

  for (int32_t i = 1; i <= DoubleUpCardCount; ++i) {
    TLxCard* card = Scene->DupCard(i);
    // DoubleUpCards is indexed from 1, like DupCard; element 0 is not used here.
    card->SetValue(Data->DoubleUpCards[static_cast<size_t>(i)]);
    card->SetVisible(false);
  }
  // Moves DupIndex from 0 to 1 and shows the first card face down.
  NextDupCard();
  // The marker starts again at the row's first card: a row left early would otherwise leave it
  // pointing further along in the next double-up.
  if (Scene->imgDupHit) Scene->imgDupHit->SetPattern(1);
  StepHitMarker();
}

void TLxDoubleUp::NextDupCard() {
  const int32_t previous = DupIndex;
  ++DupIndex;
  // The index still moves on at the limit: with DoubleUpLimit 3, the step from 3 to 4 shows no
  // card 4.
  if (previous == Data->DoubleUpLimit) return;
  if (TLxCard* card = CurrentCard()) {
    TurnDown(card);
    card->SetVisible(true);
  }
}

void TLxDoubleUp::ShowActive(bool on) {
  Active = on;
  if (!Data || !Scene) return;
  if (Data->DoubleUpKind != DupBeatTheDealer) {
    if (Scene->imgDupHitUp->Blink() != on) Scene->imgDupHitUp->SetBlink(on);
    return;
  }
  if (!on) Scene->lblDupHit->SetVisible(false);
  // Cards 2..5 are the player's to pick; card 1 is the dealer's.
  for (int32_t i = 2; i <= 5; ++i) {
    TLxCard* card = Scene->DupCard(i);
    if (on) {
      card->StartCustomEffect(1);
    } else {
      card->StopCustomEffect(1, true);
    }
  }
}

void TLxDoubleUp::SetAsking(bool on) {
  Asking = on;
  if (!Scene) return;
  if (on) Scene->lblDupHit->SetCaption("DOUBLE UP?");
  Scene->lblDupHit->SetVisible(on);
}

void TLxDoubleUp::DealDealer() {
  if (!Data || !Scene) return;
  SetAsking(false);
  for (int32_t i = 1; i <= 5; ++i) {
    int32_t card = 0;
    bool repeated = true;
    // Redrawn until it differs from every card dealt before it in this deal. Values left over from
    // an earlier round are not compared.
    while (repeated) {
      card = static_cast<int32_t>(Random(52)) + 1;
      repeated = false;
      for (int32_t j = 1; j < i; ++j)
        if (Data->DoubleUpCards[static_cast<size_t>(j)] == card) repeated = true;
    }
    Data->DoubleUpCards[static_cast<size_t>(i)] = card;
    TLxCard* shown = Scene->DupCard(i);
    shown->SetValue(card);
    // Only card 1, the dealer's, is dealt face up.
    shown->FaceDown = i != 1;
    shown->UpdateImage();
    shown->SetVisible(true);
  }
  ShowActive(true);
}

int32_t TLxDoubleUp::JudgeChoice(int32_t choice, std::string& word) const {
  const TLxCard* card = CurrentCard();
  if (!card) {
    word.clear();
    return 0;
  }
  const int32_t rank = card->Rank(), suit = card->Suit();
  // A joker pays 4 whatever the choice.
  if (rank == kJokerRank) {
    word = "JOKER";
    return 4;
  }
  if (Data->DoubleUpKind == DupRedBlack) {
    // Choice 0 wins on red and any other choice on black; the word always names the card's colour.
    if (choice == 0) {
      word = IsRed(suit) ? "RED" : "BLACK";
      return IsRed(suit) ? 2 : 0;
    }
    word = IsRed(suit) ? "RED" : "BLACK";
    return IsRed(suit) ? 0 : 2;
  }
  // BIG/SMALL: the ace is small, the seven a draw.
  if (rank == 7) {
    word = "DRAW";
    return 1;
  }
  word = rank < 7 ? "SMALL" : "BIG";
  // Rank 3 with choice 0 gives 2; rank 10 with choice 0 gives 0.
  if (choice == 0) return rank < 7 ? 2 : 0;
  return rank > 7 ? 2 : 0;
}

int32_t TLxDoubleUp::RightChoice() const {
  if (!Data || Data->DoubleUpKind == DupBeatTheDealer) return 0;
  const TLxCard* card = CurrentCard();
  if (!card) return 0;
  if (Data->DoubleUpKind == DupRedBlack) return IsRed(card->Suit()) ? 0 : 1;
  // Ranks 7 and above give 1.
  return card->Rank() > 6 ? 1 : 0;
}

void TLxDoubleUp::CallCard(int32_t choice) {
  if (!Game || !Data || !Scene || Data->DoubleUpKind == DupBeatTheDealer) return;
  TLxCard* card = CurrentCard();
  if (!card) return;
  Started = true;
  // Busy until the end, when GameStateDoubleUp hands input back to the player.
  Game->State = GameStateBusy;
  ShowActive(false);

  std::string word;
  const int32_t m = JudgeChoice(choice, word);
  TLxLabel* result = Scene->lblDupHit;
  result->SetCaption(word);
  PlaceResult(*card);

  // A loss zeroes the win, shows the card and ends the round here, without FinishDoubleUp.
  if (m == 0) {
    Data->Win = 0;
    Game->ShowWin();
    Play("SND_DUPLOSE");
    result->SetVisible(true);
    TurnUp(card);
    Scene->ShowMessage("GAME OVER");
    Game->EndRound();
    if (OnFinished) OnFinished(this);
    return;
  }

  TurnUp(card);
  // Unsigned: the win wraps around like the stored value.
  Data->Win *= static_cast<uint32_t>(m);
  Game->ShowWin();
  Play(m > 2 ? "SND_DUPWINSPECIAL" : "SND_DUPWIN");
  result->SetVisible(true);
  Pause(500);
  result->SetVisible(false);

  // The check comes before the lamp is lit: from level 5 with BarLength 8, the third won call in a
  // row completes the bar.
  if (BarActive && BarLevel + 1 == BarLength) {
    CompleteBar();
    return;
  }
  // Without the bar, the row ends at DoubleUpLimit and the win is collected.
  if (!BarActive && DupIndex == Data->DoubleUpLimit) {
    FinishDoubleUp();
    return;
  }
  NextDupCard();
  if (!CurrentCard()) {
    // The row is used up (a limit beyond the ten cards, or a bar longer than the row).
    FinishDoubleUp();
    return;
  }
  if (BarActive) {
    // Each won call lights one more lamp.
    ++BarLevel;
    LightLamp(BarLevel, true);
  }
  StepHitMarker();
  ShowActive(true);
  Game->State = GameStateDoubleUp;
}

void TLxDoubleUp::CompleteBar() {
  // The prize is the player's from here; the win label counts it up from 0 at the end.
  Data->Win = BarPrize;
  Scene->lblWinV->SetCaption("0");
  auto* prize = dynamic_cast<TLxLabel*>(Scene->FindControl("LBL_DUPBARWINV"));
  if (prize) prize->SetBlink(true);
  Pause(3000);
  // Three sweeps lighting the lamps one by one, 500 ms each: 12 seconds with 8 lamps, after the
  // 3-second pause.
  for (int32_t round = 0; round < 3; ++round) {
    BarLamps(0);
    for (int32_t i = 1; i <= BarLength; ++i) {
      LightLamp(i, true);
      Pause(500);
    }
  }
  if (prize) {
    prize->SetBlink(false);
    // An amount of -1 makes CountUp read the amount from the prize label and move it onto lblWinV,
    // one at a time up to 100 and ten at a time above.
    Game->CountUp(prize, Scene->lblWinV, -1);
  }
  FinishDoubleUp();
}

void TLxDoubleUp::PickCard(int32_t index) {
  if (!Game || !Data || !Scene || Asking || Data->DoubleUpKind != DupBeatTheDealer) return;
  // Only the player's cards 2..5 may be picked.
  if (index < 2 || index > 5) return;
  Started = true;
  Game->State = GameStateBusy;
  ShowActive(false);
  TLxCard* picked = Scene->DupCard(index);
  TurnUp(picked);

  const int32_t dealer = Scene->DupCard(1)->Rank(), player = picked->Rank();
  int32_t outcome;  // -1 lost, 0 draw, 1 won
  // An ace beats every other rank from either side. Dealer 1 against player 13 loses, dealer 13
  // against player 1 wins, and equal ranks draw.
  if (player == dealer) {
    outcome = 0;
  } else if (dealer == 1) {
    outcome = -1;
  } else if (player == 1) {
    outcome = 1;
  } else {
    outcome = player > dealer ? 1 : -1;
  }
  const char* word = outcome < 0 ? "GAME OVER" : outcome > 0 ? "WIN" : "DRAW";
  // The turned card decides the win at once; the pauses that follow only show it.
  if (outcome < 0) Data->Win = 0;
  if (outcome > 0) Data->Win *= 2;
  ShowOutcome(word);
  Pause(500);
  // The other three cards turn up too, once the picked one has decided.
  for (int32_t i = 2; i <= 5; ++i) TurnUp(Scene->DupCard(i));

  if (outcome < 0) {
    Game->ShowWin();
    Play("SND_DUPLOSE");
    ShowOutcome(word);
    Scene->ShowMessage("GAME OVER");
    Pause(500);
    Game->EndRound();
    if (OnFinished) OnFinished(this);
    return;
  }
  if (outcome > 0) {
    Game->ShowWin();
    Play("SND_DUPWIN");
    ShowOutcome(word);
    Pause(500);
    Scene->lblDupHit->SetVisible(false);
  } else {
    Play("SND_DRAW");
    ShowOutcome(word);
    Pause(500);
  }
  // After a win or a draw, the player is asked again; a new deal comes from DealDealer.
  SetAsking(true);
  Game->State = GameStateDoubleUp;
}

void TLxDoubleUp::FinishDoubleUp() {
  if (!Game || !Scene) return;
  // Busy, so no input is taken during the pauses and the collection.
  Game->State = GameStateBusy;
  Pause(500);
  Scene->ShowMessage("CONGRATULATIONS");
  Play("SND_DUPWINEND");
  Game->TakeWin();
  Scene->ShowMessage("GAME OVER");
  Pause(2000);
  if (OnFinished) OnFinished(this);
}

}  // namespace lx
