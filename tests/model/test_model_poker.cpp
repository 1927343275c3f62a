// Every poker game of the catalog played in lock step with the model of its rules: the same seed,
// the same keys, and everything the rules decide compared after every key.
#include <random>

#include "base/lxrandom.h"
#include "gamecore/lxcard.h"
#include "gamecore/lxdoubleup.h"
#include "model/model_fixture.h"
#include "model/model_poker.h"
#include "persistence/lxdefs.h"
#include "poker/poker.h"
#include "poker/pokerdata.h"
#include "poker/pokerscene.h"

namespace lx::model {

namespace {

// Rounds played per seed; a run stops sooner at the first difference.
constexpr int32_t kRounds = 2000;
// At rounds 500, 1000 and 1500 the machine is left and opened again while the model reopens, so
// stored values are compared after a reload as well.
constexpr int32_t kReopenEvery = 500;

class PokerModel : public TModelFixture {
 protected:
  // The previous machine is destroyed before the new one is built from the catalog entry of the
  // type.
  void Open(int32_t type) {
    Game.reset();
    Game = std::make_unique<TPoker>(Catalog.FindByType(type));
  }

  // Records every mismatch in d instead of stopping at the first, so one failure message can list
  // several differences.
  void Compare(TDiff& d) {
    const TPokerData& r = *Game->Data;
    d.Check("state", static_cast<int32_t>(Game->State), M->State);
    d.Check("seed", RandSeed, M->Rng.Seed);
    d.Check("credit", r.Credit, M->Credit);
    d.Check("win", r.Win, M->Win);
    d.Check("bet", r.GetBet(), M->Bet);
    d.Check("bank", ThePlayers.CurrentPlayer->Bank, M->Bank);
    d.Check("deal stage", r.DealStage, M->DealStage);
    // A model in state 0 expects the machine to show "HAND_NOTHING", whatever hand the model last
    // evaluated.
    d.Check("hand", r.Hand, M->State == 0 ? std::string("HAND_NOTHING") : M->Hand.Id);
    // Deal cards are compared at indices 1 to 15 and double-up cards at 1 to 10; index 0 is never
    // compared.
    for (size_t i = 1; i <= 15; ++i) d.Check("deal card", r.DealCards[i], M->DealCards[i]);
    for (size_t i = 1; i <= 10; ++i) d.Check("double-up card", r.DoubleUpCards[i], M->DupCards[i]);
    for (int32_t i = 1; i <= 5; ++i) {
      // Machine cards are numbered 1 to 5 while the model's Table and Held arrays start at 0.
      d.Check("table card", Game->MainCard(i)->Value(), M->Table[static_cast<size_t>(i - 1)]);
      if (M->State == 3)
        d.Check("held", Game->MainCard(i)->Held, M->Held[static_cast<size_t>(i - 1)]);
    }
    // States 6 and 7 are the double-up: kind 2 compares the Asking flag, every other kind compares
    // the card index.
    if (M->State == 6 || M->State == 7) {
      if (M->G.DoubleUpKind == 2)
        d.Check("asking", Game->DoubleUp->Asking, M->Asking);
      else
        d.Check("double-up card index", Game->DoubleUp->DupIndex, M->DupIndex);
    }
    // Every stored value of the data file.
    d.Check("Lumio number", r.LumioNumber, M->LumioNumber);
    d.Check("jackpot", r.AmericanJackpot, M->Jackpot);
    d.Check("DupWinJackpot", r.DupWinJackpot, M->DupWinJackpot);
    CompareStore(d, "Lumio meter", *r.LumioStats, M->Lumio);
    CompareStore(d, "mini bonus", *r.AmericanMiniBonusStats, M->Mini);
    // The visit's counts.
    d.Check("credit in", r.CreditIn(), M->CreditIn);
    d.Check("credit out", r.CreditOut(), M->CreditOut);
    const TGameHands& hands = *r.VisitStats->GameHands;
    // The counts are compared first, then rows only up to the shorter list, so a count mismatch
    // cannot index past either end.
    d.Check("hand rows", hands.Count(), static_cast<int32_t>(M->Hands.size()));
    for (int32_t i = 0; i < hands.Count() && i < static_cast<int32_t>(M->Hands.size()); ++i) {
      d.Check("hand row", hands.Items(i)->HandIDStr, M->Hands[static_cast<size_t>(i)].first);
      d.Check("hand count", hands.Items(i)->Value, M->Hands[static_cast<size_t>(i)].second);
    }
  }

  // Pairs each stored item with the model's pair by position; each item's Title and DataStr
  // together must be empty.
  static void CompareStore(TDiff& d, const char* what, const TLxStoreItems& items,
                           const TBetStore& m) {
    d.Check(what, items.Count(), static_cast<int32_t>(m.size()));
    for (int32_t i = 0; i < items.Count() && i < static_cast<int32_t>(m.size()); ++i) {
      d.Check(what, items.Items(i)->DataInt, m[static_cast<size_t>(i)].first);
      d.Check(what, items.Items(i)->DataInt2, m[static_cast<size_t>(i)].second);
      d.Check(what, items.Items(i)->Title + items.Items(i)->DataStr, std::string());
    }
  }

  // The same key to both; the difference, if any, with the keys that led to it.
  bool Press(char key, TDiff& d) {
    // The key reaches the machine first, then the model. It is recorded for the failure message.
    // The result is false if d holds any difference, including one from an earlier key.
    Game->KeyDown(static_cast<uint16_t>(key), 0);
    M->Key(key);
    Keys += key;
    Compare(d);
    return !d.Any();
  }
  bool AddCredit(TDiff& d) {
    Game->OpenCredit(false);
    M->OpenCredit();
    // '+' marks an added credit in the key record.
    Keys += '+';
    Compare(d);
    return !d.Any();
  }

  // Appended to a failure so the hands, cards, state and bet of both sides can be read at the
  // point of divergence.
  std::string Situation() const {
    std::string text =
        "machine hand " + Game->Data->Hand + ", model hand " + M->Hand.Id + ", cards";
    for (int32_t i = 1; i <= 5; ++i) text += " " + std::to_string(Game->MainCard(i)->Value());
    return text + ", state " + std::to_string(Game->State) + ", bet " + std::to_string(M->Bet);
  }

  // One decision of the player for the state the round is in (keys from the player's own
  // generator, which never touches the game's).
  char Decide(std::mt19937& player) {
    // p from 0 to 99 chooses by range: in state 3, 0 to 29 presses one of Z, X, C, V, B (a second
    // draw picks which), 30 to 33 presses N, and the rest press M.
    const uint32_t p = player() % 100;
    const char holds[] = "ZXCVB";
    switch (M->State) {
      case 3:
        if (p < 30) return holds[player() % 5];
        if (p < 34) return 'N';
        return 'M';
      case 6:
        if (p < 35) return 'M';
        if (p < 55) return 'N';
        // With double-up kind 2, 55 to 84 also gives M; otherwise parity picks X or V.
        if (p < 85) return M->G.DoubleUpKind == 2 ? 'M' : (p % 2 ? 'X' : 'V');
        return 'B';
      case 7:
        // In the kind 2 double-up, an asking machine gets M 70% of the time and N 30%; otherwise
        // 5% get N and the rest one of X, C, V, B, never Z.
        if (M->G.DoubleUpKind == 2) {
          if (M->Asking) return p < 70 ? 'M' : 'N';
          return p < 5 ? 'N' : holds[1 + player() % 4];
        }
        if (p < 25) return 'N';
        if (p < 85) return p % 2 ? 'X' : 'V';
        if (p < 95) return 'B';
        return p % 2 ? 'Z' : 'C';
      default:
        // Any other state gets M.
        return 'M';
    }
  }

  // Plays the game type from the seed; returns the rounds compared.
  int32_t Run(int32_t type, uint32_t seed) {
    // A fresh bank and a removed data file make the machine start from the same stored values as
    // the new model, which gets the same bank.
    ThePlayers.CurrentPlayer->Bank = 1000000000u;
    std::filesystem::remove(Settings->UserCasinosFolder + "MODEL/" +
                            Catalog.FindByType(type)->IDStr + ".dat");
    Open(type);
    M = std::make_unique<TPokerModel>(PokerGameOf(type, PaysOf(type)), 1000000000u, seed);
    RandSeed = seed;
    // The player's generator takes the same seed but is separate from RandSeed, so the player's
    // choices do not change the game's draws.
    std::mt19937 player(seed);
    TDiff d;
    Keys.clear();
    Compare(d);
    int32_t rounds = 0;
    for (; rounds < kRounds && !d.Any(); ++rounds) {
      if (rounds > 0 && rounds % kReopenEvery == 0) {
        Game->Leave(nullptr);
        Open(type);
        M->Reopen();
        Keys += "|";
        Compare(d);
      }
      // One round in eight (by draw) presses A before the round starts.
      if (player() % 8 == 0 && !Press('A', d)) break;
      // While idle and below the bet (at least 1), credit is added up to three times.
      for (int i = 0;
           i < 3 && M->State == 0 && M->Credit < static_cast<uint32_t>(std::max(M->Bet, 1)); ++i)
        if (!AddCredit(d)) break;
      // Cleared after any A and '+', so the record of a failing round begins at the M that opens
      // it.
      Keys.clear();
      if (!Press('M', d)) break;
      for (int step = 0; step < 400 && M->State != 0 && !d.Any(); ++step) {
        const char key = Decide(player);
        if (!Press(key, d)) break;
        // A paid draw the credit did not cover: the player adds credit.
        if (key == 'M' && M->State == 3 && M->Credit < static_cast<uint32_t>(M->Bet)) AddCredit(d);
      }
      // A round still running after 400 keys fails with this text.
      if (!d.Any() && M->State != 0) d.Text = "the round did not end";
    }
    EXPECT_FALSE(d.Any()) << "type " << type << " seed " << seed << ", round " << rounds << ": "
                          << d.Text << "\nkeys of the round: " << Keys << "\n"
                          << Situation();
    // Only the machine is dropped; M stays so the test can read Seen afterwards.
    Game.reset();
    return rounds;
  }

  std::unique_ptr<TPoker> Game;
  std::unique_ptr<TPokerModel> M;
  std::string Keys;
};

class PokerModelTypes : public PokerModel, public ::testing::WithParamInterface<int32_t> {};

TEST_P(PokerModelTypes, MachineAndModelAgreeAfterEveryKey) {
  const int32_t type = GetParam();
  int32_t rounds = 0;
  // Each Run replaces M, so Seen afterwards holds only the second seed's counts.
  for (uint32_t seed : {1u, 20050415u}) rounds += Run(type, seed);
  std::string seen;
  for (const auto& [feature, count] : M->Seen) seen += ", " + feature + " " + std::to_string(count);
  std::printf("type %d: %d rounds compared%s\n", type, rounds, seen.c_str());
  // The run reached the double-up of the machine and its bonuses (the last seed's run).
  EXPECT_GT(M->Seen[M->G.DoubleUpKind == 2 ? "double-up pick" : "double-up call"], 0);
  // Types 1 and 2 must also reach a second draw, and types 5 and 6 the mini bonus pool.
  if (type == 1 || type == 2) {
    EXPECT_GT(M->Seen["second draw"], 0);
  }
  if (type == 5 || type == 6) {
    EXPECT_GT(M->Seen["mini bonus pool"], 0);
  }
}

// One test instance per poker type, named Type followed by its number.
INSTANTIATE_TEST_SUITE_P(EveryPokerType, PokerModelTypes,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                           60),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

}  // namespace

}  // namespace lx::model
