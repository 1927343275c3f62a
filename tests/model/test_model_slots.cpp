// Every slot machine of the catalog played in lock step with the model of its rules: the same
// seed, the same commands, and everything the rules decide compared after every command.
#include <random>

#include "base/lxrandom.h"
#include "gamecore/lxdoubleup.h"
#include "model/model_fixture.h"
#include "model/model_slots.h"
#include "slots/lxreel.h"
#include "slots/slots.h"
#include "slots/slotsscene.h"

namespace lx::model {

namespace {

// Rounds per seed; with a reopen every 500, a full run reloads once, at round 500.
constexpr int32_t kRounds = 1000;
constexpr int32_t kReopenEvery = 500;
// The ASCII codes of the letters B, C, M, N, V, X and Z.
constexpr uint16_t KeyB = 66, KeyC = 67, KeyM = 77, KeyN = 78, KeyV = 86, KeyX = 88, KeyZ = 90;

// Coins of BET1 and BET2 the player puts on, in turn.
constexpr std::pair<int32_t, int32_t> kBets[] = {{1, 0}, {8, 8}, {0, 5}, {20, 3}, {3, 1}};

class SlotModel : public TModelFixture {
 protected:
  // The theme is loaded at once because reel count and reel height are read from the scene before
  // any key.
  void Open(int32_t type) {
    Game.reset();
    Game = std::make_unique<TSlots>(Catalog.FindByType(type));
    Game->Scene->LoadTheme("");
    Game->NoPauses = true;
  }

  void Compare(TDiff& d) {
    const TSlotsData& r = *Game->SlotsData;
    d.Check("state", static_cast<int32_t>(Game->State), M->State);
    d.Check("seed", RandSeed, M->Rng.Seed);
    d.Check("credit", r.Credit, M->Credit);
    d.Check("win", r.Win, M->Win);
    d.Check("BET1", r.Bet1, M->Bet1);
    d.Check("BET2", r.Bet2, M->Bet2);
    d.Check("bank", ThePlayers.CurrentPlayer->Bank, M->Bank);
    // Line bets are compared only up to the shorter of the two lists.
    for (size_t k = 0; k < Game->Lines.size() && k < M->LineBets.size(); ++k)
      d.Check("line bet", Game->Lines[k].LineBet, M->LineBets[k]);
    // Reels start at 1 and are compared only once the model knows its strips, up to both the
    // scene's reel count and the model's cells (9 for layout 0). Every reel is checked against the
    // one shared Position.
    for (int32_t c = 1; M->Spun && c <= Game->Scene->ReelCount && c <= M->Cells(); ++c) {
      TLxReel* reel = Game->Scene->Reels[static_cast<size_t>(c)];
      d.Check("reel position", reel->Position, M->Position);
      // A reel without a current symbol counts as symbol 0.
      d.Check("symbol at rest", reel->CurrentSymbol() ? reel->CurrentSymbol()->SymbolID : 0,
              M->SymbolAt(c));
    }
    // Every stored value of the data file.
    d.Check("BarSumBonusValue", r.BarSumBonusValue, M->BarSum);
    d.Check("BellBonusStage", r.BellBonusStage, M->BellStage);
    d.Check("BellBonusValue", r.BellBonusValue, M->BellValue);
    d.Check("CherryBonusStage", r.CherryBonusStage, M->CherryStage);
    d.Check("CollectBonusStage", r.CollectBonusStage, M->CollectStage);
    d.Check("CollectBonusValue", r.CollectBonusValue, M->CollectValue);
    d.Check("Pool1Value", r.Pool1Value, M->Pool1);
    d.Check("Pool2Value", r.Pool2Value, M->Pool2);
    d.Check("Pool3Value", r.Pool3Value, M->Pool3);
    // The bonus queue, the game being played and the double-up.
    d.Check("queued games", r.BonusGameCount(), static_cast<int32_t>(M->Queue.size()));
    for (size_t i = 0; i < r.BonusGames.size() && i < M->Queue.size(); ++i)
      d.Check("queued game", static_cast<int32_t>(r.BonusGames[i]), M->Queue[i]);
    d.Check("games left", r.GamesLeft, M->GamesLeft);
    // The bonus flag is compared only outside state 0, and the double-up index only in state 7.
    if (M->State != 0) d.Check("in a bonus game", r.InBonusGame, M->InBonusGame);
    for (size_t i = 1; i <= 10; ++i) d.Check("double-up card", r.DoubleUpCards[i], M->DupCards[i]);
    if (M->State == 7) d.Check("double-up card index", Game->DoubleUp->DupIndex, M->DupIndex);
    // The visit's counts.
    d.Check("credit in", r.CreditIn(), M->CreditIn);
    d.Check("credit out", r.CreditOut(), M->CreditOut);
    const TGameHands& hands = *r.VisitStats->GameHands;
    d.Check("hand rows", hands.Count(), static_cast<int32_t>(M->Hands.size()));
    for (int32_t i = 0; i < hands.Count() && i < static_cast<int32_t>(M->Hands.size()); ++i) {
      d.Check("hand row", hands.Items(i)->HandIDStr, M->Hands[static_cast<size_t>(i)].first);
      d.Check("hand count", hands.Items(i)->Value, M->Hands[static_cast<size_t>(i)].second);
    }
  }

  // The same command to both: a key of the machine and the model's command.
  bool Press(uint16_t key, TDiff& d) {
    // The machine gets the key, then the model gets the matching command; other keys reach the
    // machine only.
    Game->KeyDown(key, 0);
    switch (key) {
      case KeyM:
        M->Spin();
        break;
      case KeyZ:
        M->AddBet(1);
        break;
      case KeyX:
        M->AddBet(2);
        break;
      case KeyN:
        M->Cash();
        break;
      case KeyC:
        M->Hold(1);
        break;
      case KeyV:
        M->Hold(2);
        break;
      case KeyB:
        M->Hold(3);
        break;
      default:
        break;
    }
    Keys += static_cast<char>(key);
    Compare(d);
    return !d.Any();
  }

  int32_t Run(int32_t type, uint32_t seed, int32_t rounds) {
    ThePlayers.CurrentPlayer->Bank = 1000000000u;
    std::filesystem::remove(Settings->UserCasinosFolder + "MODEL/" +
                            Catalog.FindByType(type)->IDStr + ".dat");
    Open(type);
    // The model takes the height of reel 1 as the height of every reel.
    M = std::make_unique<TSlotModel>(SlotGameOf(type, PaysOf(type)),
                                     Game->Scene->Reels[1]->Height(), 1000000000u, seed);
    RandSeed = seed;
    std::mt19937 player(seed);
    TDiff d;
    Keys.clear();
    Compare(d);
    // The starting bet pattern is random; each change moves to the next pattern cyclically.
    size_t bets = player() % std::size(kBets);
    int32_t round = 0;
    for (; round < rounds && !d.Any(); ++round) {
      if (round > 0 && round % kReopenEvery == 0) {
        Game->Leave(nullptr);
        Open(type);
        M->Reopen();
        Compare(d);
      }
      Keys.clear();
      // Bets change when none are placed or in one round of ten. Pattern {20, 3}, for example, is
      // 20 presses of Z and 3 of X. These presses ignore the result, but a difference stays in d
      // and ends the round loop.
      if (M->Bet1 + M->Bet2 == 0 || player() % 10 == 0) {
        bets = (bets + 1) % std::size(kBets);
        for (int32_t i = 0; i < kBets[bets].first; ++i) Press(KeyZ, d);
        for (int32_t i = 0; i < kBets[bets].second; ++i) Press(KeyX, d);
      }
      // Up to five credit additions while credit is below BET1 plus BET2.
      for (int i = 0; i < 5 && M->Credit < static_cast<uint32_t>(M->Bet1 + M->Bet2); ++i) {
        Game->OpenCredit(false);
        M->OpenCredit();
        Compare(d);
      }
      if (!Press(KeyM, d)) break;
      for (int step = 0; step < 1000 && M->State != 0 && !d.Any(); ++step) {
        const uint32_t p = player() % 100;
        // State 5 gets N 60% of the time and V otherwise. State 7 gets N for 0 to 24, C or B by
        // parity for 25 to 89, and V for 90 to 99.
        if (M->State == 5)
          Press(p < 60 ? KeyN : KeyV, d);
        else if (M->State == 7)
          Press(p < 25 ? KeyN : p < 90 ? (p % 2 ? KeyC : KeyB) : KeyV, d);
        else
          d.Text = "the machine waits in state " + std::to_string(M->State);
      }
    }
    EXPECT_FALSE(d.Any()) << "type " << type << " seed " << seed << ", round " << round << ": "
                          << d.Text << "\nkeys of the round: " << Keys;
    Game.reset();
    return round;
  }

  std::unique_ptr<TSlots> Game;
  std::unique_ptr<TSlotModel> M;
  std::string Keys;
};

class SlotModelTypes : public SlotModel, public ::testing::WithParamInterface<int32_t> {};

TEST_P(SlotModelTypes, MachineAndModelAgreeAfterEveryCommand) {
  const int32_t type = GetParam();
  // The 3 x 5 machines use no symbol and refuse every spin: a few rounds show that.
  const int32_t rounds = type == 51 || type == 52 ? 20 : kRounds;
  int32_t compared = 0;
  for (uint32_t seed : {3u, 19990101u}) compared += Run(type, seed, rounds);
  std::string seen;
  for (const auto& [feature, count] : M->Seen) seen += ", " + feature + " " + std::to_string(count);
  std::printf("type %d: %d rounds compared%s\n", type, compared, seen.c_str());
  // The run reached the features of the machine (counted in the last seed's run).
  const std::map<int32_t, std::vector<const char*>> features = {
      {31, {"bonus spin", "bell pot", "double-up call"}},
      {32, {"bonus spin", "pool", "double-up call"}},
      {33, {"bonus spin", "collect pot", "double-up call"}},
      {34, {"bonus spin", "bar sum pot", "bell pot", "double-up call"}}};
  // Types without an entry (41, 51, 52) need no feature to have been seen.
  if (features.count(type)) {
    for (const char* feature : features.at(type)) EXPECT_GT(M->Seen[feature], 0) << feature;
  }
}

// One test instance per slot type, named Type followed by its number.
INSTANTIATE_TEST_SUITE_P(EverySlotType, SlotModelTypes,
                         ::testing::Values(31, 32, 33, 34, 41, 51, 52),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

}  // namespace

}  // namespace lx::model
