#include "odds/slotsimulation.h"

#include <cmath>
#include <memory>

#include "base/lxerror.h"
#include "base/lxrandom.h"
#include "gamecore/lxgamemanager.h"
#include "slots/slots.h"
#include "slots/slotsscene.h"

namespace lx {

namespace {

constexpr int32_t kBatches = 50;
// Student's t quantile for 49 degrees of freedom, two-sided 95 %.
constexpr double kT49 = 2.0096;
// Enough that no batch runs short of credit, and far from the top of the 32-bit credit.
constexpr uint32_t kStartCredit = 1u << 30;

class TBatches {
 public:
  void Add(double paid, double wagered) {
    Paid += paid;
    Wagered += wagered;
    Returns.push_back(paid / wagered);
  }
  void Finish(TSlotSimulation& s) const {
    s.Return = Paid / Wagered;
    double mean = 0;
    for (double r : Returns) mean += r / static_cast<double>(Returns.size());
    double squares = 0;
    for (double r : Returns) squares += (r - mean) * (r - mean);
    const double n = static_cast<double>(Returns.size());
    s.HalfWidth = kT49 * std::sqrt(squares / (n - 1) / n);
  }

 private:
  double Paid = 0;
  double Wagered = 0;
  std::vector<double> Returns;
};

int64_t BatchSpins(int64_t spins, int32_t batch) {
  return spins / kBatches + (batch < spins % kBatches ? 1 : 0);
}

// The machine keeps a pointer to its entry: its own copy, with the game's pay table.
std::unique_ptr<TGameInfo> CopyEntry(const TGameInfo& game) {
  auto copy = std::make_unique<TGameInfo>();
  copy->Title = game.Title;
  copy->GameType = game.GameType;
  copy->IDStr = game.IDStr;
  for (int32_t i = 0; i < game.PayTable.Count(); ++i) {
    const TGameHand* row = game.PayTable.Items(i);
    copy->AddPay(row->HandIDStr, row->Value);
  }
  return copy;
}

// The machine without a window or pauses, its bet pressed in on the BET buttons. Its scene loads
// the theme as in the game (without installed resources its reels take their least height), so
// that the reels come to rest as they do there.
std::unique_ptr<TSlots> MakeMachine(TGameInfo& game, TSlotBet bet, int64_t spins) {
  const TSlotSetup* setup = SlotSetupOf(game.GameType);
  if (!setup) throw ELxError("not a slot machine: " + game.IDStr);
  if (bet.Bet1 < 0 || bet.Bet2 < 0 || bet.Total() <= 0 || bet.Bet1 > setup->MaxCoins ||
      bet.Bet2 > setup->MaxCoins || bet.Total() == 2 * setup->MaxCoins) {
    throw ELxError("a bet needs coins, and no more than the machine takes without spinning");
  }
  if (spins < kBatches) throw ELxError("a simulation needs at least 50 spins");
  auto machine = std::make_unique<TSlots>(&game);
  machine->Scene->LoadTheme("");
  machine->NoPauses = true;
  for (int32_t i = 0; i < bet.Bet1; ++i) machine->AddBet(1);
  for (int32_t i = 0; i < bet.Bet2; ++i) machine->AddBet(2);
  return machine;
}

// The machine of its own entry, the generator seeded.
struct TSimulatedMachine {
  TSimulatedMachine(const TGameInfo& game, TSlotBet bet, int64_t spins, uint32_t seed)
      : Entry(CopyEntry(game)), Machine(MakeMachine(*Entry, bet, spins)) {
    RandSeed = seed;
  }
  std::unique_ptr<TGameInfo> Entry;
  std::unique_ptr<TSlots> Machine;
};

// Plays the counted batches: play(n) plays n spins and returns what they paid.
template <typename Play>
void PlayBatches(TSlotBet bet, int64_t spins, TSlotSimulation& s, Play&& play) {
  TBatches batches;
  for (int32_t b = 0; b < kBatches; ++b) {
    const int64_t n = BatchSpins(spins, b);
    const double wagered = static_cast<double>(n) * bet.Total();
    batches.Add(play(n), wagered);
    s.Spins += n;
  }
  batches.Finish(s);
}

}  // namespace

TSlotSimulation SimulateSlotMachine(const TGameInfo& game, TSlotBet bet, int64_t spins,
                                    uint32_t seed) {
  const TSimulatedMachine m(game, bet, spins, seed);
  TSlots* machine = m.Machine.get();
  TSlotSimulation s;
  if (!machine->CanSpin()) return s;
  TSlotsData& d = *machine->SlotsData;
  int64_t left = 0;
  // A spin's round ends once, after its win is taken and every bonus game it started is played.
  machine->OnRoundEnd = [&](TSlots* m) {
    if (m->SlotsData->InBonusGame) {
      ++s.BonusSpins;
    } else if (--left <= 0) {
      m->AutoPlay = false;
    }
  };
  // What n spins paid, the bets given back.
  const auto play = [&](int64_t n) {
    left = n;
    d.Credit = kStartCredit;
    machine->AutoPlay = true;
    machine->Spin();
    if (left > 0) throw ELxError("the machine stopped playing: " + game.IDStr);
    return static_cast<double>(d.Credit) - kStartCredit + static_cast<double>(n) * bet.Total();
  };
  play(BatchSpins(spins, 0));
  s.BonusSpins = 0;
  PlayBatches(bet, spins, s, play);
  machine->OnRoundEnd = nullptr;
  return s;
}

TSlotSimulation SimulateSlotBase(const TGameInfo& game, TSlotBet bet, int64_t spins,
                                 uint32_t seed) {
  const TSimulatedMachine m(game, bet, spins, seed);
  TSlots* machine = m.Machine.get();
  TSlotSimulation s;
  if (!machine->CanSpin()) return s;
  PlayBatches(bet, spins, s, [&](int64_t n) {
    double paid = 0;
    for (int64_t i = 0; i < n; ++i) {
      machine->FillStrips(0);
      machine->SpinAll(0);
      paid += machine->Evaluate();
      // the games these spins start are never played
      machine->SlotsData->ClearBonusGames();
    }
    return paid;
  });
  return s;
}

}  // namespace lx
