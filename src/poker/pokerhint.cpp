#include "poker/pokerhint.h"

#include <cstdio>
#include <future>
#include <memory>
#include <stop_token>
#include <string_view>
#include <thread>

#include "gamecore/lxcard.h"
#include "gui/lxhost.h"
#include "odds/lxadvisor.h"
#include "odds/lxcardtext.h"
#include "odds/lxseconddraw.h"
#include "poker/poker.h"
#include "poker/pokerdata.h"

namespace lx {

namespace {

constexpr uint32_t kBlinkMs = 1500;
constexpr int32_t kHintBlinkSpeed = 2;

// The odds of the last machine asked: its game, its draw table and, at a three-deal machine, the
// second-draw candidates. A worker thread makes them as the machine opens, so that neither the
// opening nor its frames wait; whoever needs them waits only for what is not ready yet. Leaving
// them for another machine's, or the program's end, stops the worker and waits for it.
class TTableOdds {
 public:
  TTableOdds(const TTableOdds&) = delete;
  TTableOdds& operator=(const TTableOdds&) = delete;
  TTableOdds(const TGameInfo& info, int32_t lumio)
      : Info(&info), Lumio(lumio), Game(std::make_unique<TOddsGame>(info, lumio)) {
    std::promise<void> table;
    std::promise<void> candidates;
    TableReady = table.get_future().share();
    CandidatesReady = candidates.get_future().share();
    Worker = std::jthread([this, table = std::move(table), candidates = std::move(candidates)](
                              const std::stop_token& stop) mutable {
      try {
        Table = std::make_unique<TDrawTable>(*Game, stop);
        table.set_value();
      } catch (...) {
        table.set_exception(std::current_exception());
        candidates.set_exception(std::current_exception());
        return;
      }
      try {
        if (Game->Rules().ThreeDeal)
          Candidates = std::make_unique<TSecondDrawCandidates>(*Table, 1.0, stop);
        candidates.set_value();
      } catch (...) {
        candidates.set_exception(std::current_exception());
      }
    });
  }

  bool Fits(const TGameInfo& info, int32_t lumio) const { return Info == &info && Lumio == lumio; }
  // Both throw what the worker met.
  const TDrawTable& DrawTable() const {
    TableReady.get();
    return *Table;
  }
  std::array<THoldValue, 32> Advise(const std::array<int32_t, 5>& cards) const {
    const TDrawTable& table = DrawTable();
    if (!Game->Rules().ThreeDeal) return AdviseHolds(table, cards);
    CandidatesReady.get();
    return AdviseHolds(table, cards, *Candidates);
  }

 private:
  const TGameInfo* Info;
  int32_t Lumio;
  std::unique_ptr<TOddsGame> Game;
  // written by the worker before it makes the futures ready
  std::unique_ptr<TDrawTable> Table;
  std::unique_ptr<TSecondDrawCandidates> Candidates;
  std::shared_future<void> TableReady;
  std::shared_future<void> CandidatesReady;
  std::jthread Worker;  // last: stopped and joined before the rest goes
};

const TTableOdds& OddsFor(const TGameInfo& info, int32_t lumio) {
  static std::unique_ptr<TTableOdds> cached;
  if (!cached || !cached->Fits(info, lumio)) {
    cached.reset();  // the old worker stops before the new one starts
    cached = std::make_unique<TTableOdds>(info, lumio);
  }
  return *cached;
}

const TTableOdds& OddsOf(const TPoker& poker) {
  return OddsFor(*poker.GameInfo, poker.Data ? poker.Data->LumioNumber : 5);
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

void PreparePokerOdds(const TPoker& poker) {
  OddsOf(poker);
}

bool AdviseTable(const TPoker& poker, TTableAdvice& advice) {
  if (poker.State != PokerStateHolding || !poker.GameInfo) return false;
  advice = TTableAdvice();
  for (int32_t i = 1; i <= 5; ++i) {
    advice.Cards[static_cast<size_t>(i - 1)] = poker.MainCard(i)->Value();
    if (poker.MainCard(i)->Held) advice.HeldMask |= 1u << (i - 1);
  }
  advice.CherryJoker = poker.Config && std::string_view(poker.Config->CardSet) == "CardSetFruit";
  advice.SecondDraw = poker.Data && poker.Data->DealStage == 2 && poker.Data->DealMode == 2;
  if (advice.SecondDraw) {
    for (size_t i = 1; i <= 5; ++i)
      if (poker.Data->DealCards[i] != advice.Cards[i - 1])
        advice.Discards.push_back(poker.Data->DealCards[i]);
  }
  try {
    const TTableOdds& odds = OddsOf(poker);
    advice.Table = &odds.DrawTable();
    advice.Holds = advice.SecondDraw
                       ? AdviseSecondDraw(*advice.Table, advice.Cards, advice.Discards)
                       : odds.Advise(advice.Cards);
  } catch (const std::exception&) {
    return false;  // not five cards of the deck
  }
  return true;
}

std::string HoldText(const TTableAdvice& advice, const THoldValue& hold) {
  return HoldWords(advice.Cards, hold.Kind == THoldKind::Stand ? 31u : hold.Mask,
                   hold.Kind == THoldKind::Redeal, advice.CherryJoker);
}

void BlinkHold(TPoker& poker, const THoldValue& hold, const std::string& message) {
  // a hold that keeps every card blinks all five; a new deal keeps none
  const uint32_t mask = hold.Kind == THoldKind::Draw    ? hold.Mask
                        : hold.Kind == THoldKind::Stand ? 31u
                                                        : 0u;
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
  BlinkHold(poker, best, "BEST: " + HoldText(advice, best) + value);
}

}  // namespace lx
