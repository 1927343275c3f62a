#include "poker/pokerhint.h"

#include <cstdio>
#include <memory>

#include "gamecore/lxcard.h"
#include "gui/lxhost.h"
#include "odds/lxadvisor.h"
#include "odds/lxcardtext.h"
#include "poker/poker.h"
#include "poker/pokerdata.h"

namespace lx {

namespace {

constexpr uint32_t kBlinkMs = 1500;
constexpr int32_t kHintBlinkSpeed = 2;

// The draw table of the last machine asked.
struct THintTable {
  const TGameInfo* Info = nullptr;
  int32_t Lumio = 0;
  std::unique_ptr<TOddsGame> Game;
  std::unique_ptr<TDrawTable> Table;
};

const TDrawTable& TableFor(const TGameInfo& info, int32_t lumio) {
  static std::unique_ptr<THintTable> cached;
  if (!cached || cached->Info != &info || cached->Lumio != lumio) {
    auto fresh = std::make_unique<THintTable>();
    fresh->Info = &info;
    fresh->Lumio = lumio;
    fresh->Game = std::make_unique<TOddsGame>(info, lumio);
    fresh->Table = std::make_unique<TDrawTable>(*fresh->Game);
    cached = std::move(fresh);
  }
  return *cached->Table;
}

}  // namespace

const THoldValue& TTableAdvice::Held() const {
  for (const THoldValue& h : Holds)
    if (h.Mask == HeldMask) return h;
  return Holds[0];
}

bool TTableAdvice::HeldIsBest() const {
  return !BetterHold(Best(), Held()) || Best().Value() <= Held().Value() + 1e-12;
}

const TDrawTable& PokerDrawTable(const TPoker& poker) {
  return TableFor(*poker.GameInfo, poker.Data ? poker.Data->LumioNumber : 5);
}

bool AdviseTable(const TPoker& poker, TTableAdvice& advice) {
  if (poker.State != PokerStateHolding || !poker.GameInfo) return false;
  advice = TTableAdvice();
  for (int32_t i = 1; i <= 5; ++i) {
    advice.Cards[static_cast<size_t>(i - 1)] = poker.MainCard(i)->Value();
    if (poker.MainCard(i)->Held) advice.HeldMask |= 1u << (i - 1);
  }
  advice.SecondDraw = poker.Data && poker.Data->DealStage == 2 && poker.Data->DealMode == 2;
  if (advice.SecondDraw) {
    for (size_t i = 1; i <= 5; ++i)
      if (poker.Data->DealCards[i] != advice.Cards[i - 1])
        advice.Discards.push_back(poker.Data->DealCards[i]);
  }
  try {
    advice.Table = &PokerDrawTable(poker);
    advice.Holds = advice.SecondDraw
                       ? AdviseSecondDraw(*advice.Table, advice.Cards, advice.Discards)
                       : AdviseHolds(*advice.Table, advice.Cards);
  } catch (const std::exception&) {
    return false;  // not five cards of the deck
  }
  return true;
}

std::string HoldText(const std::array<int32_t, 5>& cards, const THoldValue& hold) {
  return HoldWords(cards, hold.Kind == THoldKind::Stand ? 31u : hold.Mask,
                   hold.Kind == THoldKind::Redeal);
}

void BlinkHold(TPoker& poker, uint32_t mask, const std::string& message) {
  poker.ShowMessage(message);
  // busy while the cards blink, so that no command runs in between
  const uint8_t state = poker.State;
  poker.State = GameStateBusy;
  std::array<int32_t, 5> speeds{};
  for (int32_t i = 1; i <= 5; ++i) {
    TLxCard* card = poker.MainCard(i);
    speeds[static_cast<size_t>(i - 1)] = card->BlinkSpeed();
    if (mask & (1u << (i - 1))) {
      card->SetBlinkSpeed(kHintBlinkSpeed);
      card->SetBlink(true);
    }
  }
  poker.WaitMs(kBlinkMs);
  for (int32_t i = 1; i <= 5; ++i) {
    TLxCard* card = poker.MainCard(i);
    card->SetBlink(false);
    card->SetBlinkSpeed(speeds[static_cast<size_t>(i - 1)]);
  }
  poker.State = state;
}

void ShowBestHold(TPoker& poker) {
  TTableAdvice advice;
  if (!AdviseTable(poker, advice)) return;
  const THoldValue& best = advice.Best();
  char value[48];
  std::snprintf(value, sizeof value, ": %.4f PER COIN", best.Value());
  BlinkHold(poker, best.Kind == THoldKind::Draw ? best.Mask : 0u,
            "BEST: " + HoldText(advice.Cards, best) + value);
}

}  // namespace lx
