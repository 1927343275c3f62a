// Every way out of the program and out of a machine, on the whole program over the real
// installation: a termination signal or a closed window at any pause of a round keeps the bank,
// the credit and the real pending win, pays nothing that was only shown and counts the visit
// once; leaving a machine from inside one of its own waits lets that wait unwind before the
// machine is freed.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/mainform.h"
#include "base/lxforcing.h"
#include "base/lxlog.h"
#include "gamecore/lxcard.h"
#include "gamecore/lxdoubleup.h"
#include "gamecore/lxgame.h"
#include "gamecore/lxgamedata.h"
#include "gamecore/lxgamescene.h"
#include "gui/lxcontrols.h"
#include "persistence/playersunit.h"
#include "platform/lxplatform.h"
#include "poker/poker.h"
#include "poker/pokerdata.h"
#include "poker/pokerscene.h"
#include "screens/debugform.h"
#include "screens/mainroomunit.h"
#include "slots/lxreel.h"
#include "slots/slots.h"
#include "slots/slotsdemounit.h"
#include "slots/slotsscene.h"
#include "support/lxtestprogram.h"

namespace lx {
namespace {

using test::BankOf;
using test::PrepareAutoLogin;
using test::TLxScratchInstall;
using test::TLxTestProgram;

constexpr int32_t RoyalFlush = 3;  // the debug window's hand list
constexpr int32_t HighPair = 16;
constexpr int32_t AllSevens = 14;  // its reel list

TLxGame* Game() {
  return MainRoom ? MainRoom->CurrentGame() : nullptr;
}
TPoker* Poker() {
  return dynamic_cast<TPoker*>(Game());
}
TSlots* Slots() {
  return dynamic_cast<TSlots*>(Game());
}
uint8_t State() {
  return Game() ? Game()->State : 0xff;
}
// What the player owns outside a pending win: the bank and the machine's credit.
int64_t BankAndCredit() {
  return int64_t{Players->CurrentPlayer->Bank} + Game()->GetGameData()->Credit;
}
int64_t Shown(TLxLabel* label) {
  return std::stoll(label->Caption());
}
int64_t WinShown() {
  return Shown(Game()->GetScene()->lblWinV);
}

// One run of the program: a player with a bank opens a machine (forced hands and reels in
// developer mode), the case's steps play it to its moment, and there the program is told to
// end or its window is closed.
struct TRun {
  enum TWayOut { Signal, Close };

  TRun(const std::string& game, uint32_t bank, bool developer, TWayOut way)
      : GameID(game), Bank(bank), Way(way) {
    PrepareAutoLogin(Install, "Max", bank);
    if (developer) Install.Put("dev.id", "");
    Test = std::make_unique<TLxTestProgram>(Install);
    Test->Program.RunIntro = [] {};
    Test->Then(
        "the main room shows", [this] { return Test->Showing("IMG_GAME_" + GameID); },
        [this] {
          if (frmDebug && frmDebug->Visible()) {
            frmDebug->SelectCheatHand(CheatHand);
            frmDebug->SelectCheatReels(AllSevens);
          }
          Test->ClickControl("IMG_GAME_" + GameID);
        });
  }

  TRun& Then(const std::string& what, std::function<bool()> ready, std::function<void()> act) {
    Test->Then(what, std::move(ready), std::move(act));
    return *this;
  }
  // The machine is open, between rounds, with its scene settled.
  TRun& WhenReady(std::function<void()> act) {
    auto since = std::make_shared<int64_t>(-1);
    return Then(
        "the machine is ready",
        [this, since] {
          if (!Game() || State() != GameStateIdle || !Game()->GetScene()->IsShowing()) return false;
          if (*since < 0) *since = Test->Frames;
          return Test->Frames > *since + 40;
        },
        std::move(act));
  }
  // A poker hand dealt and drawn up to its double-up.
  TRun& PokerWin() {
    return WhenReady([this] { Test->Key('M'); })
        .Then(
            "the cards are dealt", [] { return State() == PokerStateHolding; },
            [this] { Test->Key('M'); })
        .Then(
            "the double-up is offered", [] { return State() == PokerStateDoubleUp; }, [] {});
  }
  // The way out, at a moment where the bank must end up holding owed.
  void Out(int64_t owed) {
    Owed = owed;
    if (Way == Signal) {
      std::raise(SIGTERM);
    } else {
      Test->Close();
    }
  }
  void Check() {
    ClearTerminationRequest();
    EXPECT_EQ(Test->Run(20000), 0);
    ClearTerminationRequest();
    EXPECT_EQ(Test->Stuck, "");
    if (!Test->Stuck.empty())
      for (const auto& line : LogLines()) std::printf("%s\n", line.c_str());
    ASSERT_GE(Owed, 0) << "the moment never came";
    const int64_t bank = BankOf(Install, "Max");
    EXPECT_EQ(bank, Owed);
    // The visit is in the casino's record once: what went in, and what came out to the bank.
    const std::string casino = Install.Read("Casinos/ZodazAreroDozada/casino.xml");
    const std::string id = "<GameIDStr>" + GameID + "</GameIDStr>";
    const size_t at = casino.find(id);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(casino.find(id, at + 1), std::string::npos);
    const size_t record = casino.rfind("<GameStatictics>", at);
    auto counter = [&](const std::string& name) {
      const size_t start = casino.find("<" + name + ">", record);
      return start == std::string::npos ? int64_t{0}
                                        : std::stoll(casino.substr(start + name.size() + 2));
    };
    const int64_t in = Bank >= 100 ? 100 : 0;
    EXPECT_EQ(counter("CreditIn"), in);
    EXPECT_EQ(counter("CreditOut"), bank - (Bank - in));
  }

  TLxScratchInstall Install;
  std::unique_ptr<TLxTestProgram> Test;
  std::string GameID;
  int64_t Bank;
  TWayOut Way;
  int64_t Owed = -1;
  int32_t CheatHand = RoyalFlush;
};

// The double-up's result word shows: a call or a pick has been judged and is pausing.
bool Judged() {
  return State() == GameStateBusy && Game()->GetScene()->lblDupHit->Visible();
}

// BEAT THE DEALER: the picked card against the dealer's, aces high: 2 won, 1 a draw, 0 lost.
int32_t PickMultiplier(int32_t dealer, int32_t player) {
  auto high = [](int32_t rank) { return rank == 1 ? 14 : rank; };
  if (player == dealer) return 1;
  return high(player) > high(dealer) ? 2 : 0;
}

using TScript = std::function<void(TRun&)>;

struct TExitCase {
  const char* Moment;
  const char* GameID;
  uint32_t Bank;
  bool Developer;
  TScript Script;
  // Also left by closing the window (the double-up moments always are).
  bool Closed = false;
};

const TExitCase ExitCases[] = {
    {"deal", "LXG_VP_JACKSORBETTER", 1000, false,
     [](TRun& r) {
       auto owed = std::make_shared<int64_t>();
       r.WhenReady([&r, owed] {
          *owed = BankAndCredit() - Game()->GetGameData()->GetBet();
          r.Test->Key('M');
        })
           .Then(
               "the deal pauses", [] { return State() == GameStateBusy; },
               [&r, owed] { r.Out(*owed); });
     }},
    {"draw", "LXG_VP_JACKSORBETTER", 1000, false,
     [](TRun& r) {
       r.WhenReady([&r] { r.Test->Key('M'); })
           .Then(
               "the cards are dealt", [] { return State() == PokerStateHolding; },
               [&r] { r.Test->Key('M'); })
           .Then(
               "the draw pauses", [] { return State() == GameStateBusy; },
               [&r] { r.Out(BankAndCredit()); });
     }},
    {"poker count-up", "LXG_VP_JACKSORBETTER", 1000, true,
     [](TRun& r) {
       auto owed = std::make_shared<int64_t>();
       r.PokerWin()
           .Then(
               "the win is shown", [] { return true; },
               [&r, owed] {
                 *owed = BankAndCredit() + WinShown();
                 r.Test->Key('N');
               })
           .Then(
               "the win counts into the credit",
               [owed] { return State() == GameStateBusy && BankAndCredit() + WinShown() != *owed; },
               [&r, owed] { r.Out(*owed); });
     }},
    {"slot spin", "LXG_SLOT_3X3FRUITS", 1000, true,
     [](TRun& r) {
       // The forced reels would win: a spin cut short pays nothing it has not shown.
       auto owed = std::make_shared<int64_t>();
       r.WhenReady([&r, owed] {
          *owed = BankAndCredit() - Game()->GetGameData()->GetBet();
          r.Test->Key('M');
        })
           .Then(
               "the reels spin", [] { return State() == SlotStateSpinning; },
               [&r, owed] { r.Out(*owed); });
     },
     true},
    {"slot count-up", "LXG_SLOT_3X3FRUITS", 1000, true,
     [](TRun& r) {
       auto owed = std::make_shared<int64_t>();
       r.WhenReady([&r] { r.Test->Key('M'); })
           .Then(
               "the spin has won", [] { return State() == SlotStateWin; },
               [&r, owed] {
                 *owed = BankAndCredit() + WinShown();
                 r.Test->Key('N');
               })
           .Then(
               "the win counts into the credit",
               [] {
                 return State() == GameStateBusy &&
                        WinShown() != static_cast<int64_t>(Game()->GetGameData()->Win) &&
                        WinShown() > 0;
               },
               [&r, owed] { r.Out(*owed); });
     }},
    {"double-up call", "LXG_VP_JACKSORBETTER", 1000, true,
     [](TRun& r) {
       auto owed = std::make_shared<int64_t>();
       r.PokerWin()
           .Then(
               "the call is made", [] { return true; },
               [&r, owed] {
                 // This machine deals no seven and no joker to its double-up: a right call
                 // doubles.
                 *owed = BankAndCredit() + 2 * WinShown();
                 r.Test->Key(Poker()->DoubleUp->RightChoice() == 0 ? 'X' : 'V');
               })
           .Then("the call is judged", Judged, [&r, owed] { r.Out(*owed); });
     }},
    {"double-up pick", "LXG_VP_DDOUBLEBONUS", 1000, true,
     [](TRun& r) {
       auto owed = std::make_shared<int64_t>();
       r.PokerWin()
           .Then(
               "the dealer's card is asked for", [] { return Poker()->DoubleUp->Asking; },
               [&r] { r.Test->Key('M'); })
           .Then(
               "the dealer's card shows", [] { return !Poker()->DoubleUp->Asking; },
               [&r, owed] {
                 TPokerScene& scene = *Poker()->Scene;
                 const int32_t dealer = scene.DupCard(1)->Rank();
                 int32_t best = 2;
                 for (int32_t i = 3; i <= 5; ++i)
                   if (PickMultiplier(dealer, scene.DupCard(i)->Rank()) >
                       PickMultiplier(dealer, scene.DupCard(best)->Rank()))
                     best = i;
                 *owed = BankAndCredit() +
                         PickMultiplier(dealer, scene.DupCard(best)->Rank()) * WinShown();
                 r.Test->Key(static_cast<uint16_t>(std::string("ZXCVB")[best - 1]));
               })
           .Then("the pick is judged", Judged, [&r, owed] { r.Out(*owed); });
     }},
    {"double-up bar", "LXG_VP_AMERICANPOKER", 1000, true,
     [](TRun& r) {
       auto prize = [] {
         return dynamic_cast<TLxLabel*>(Game()->GetScene()->FindControl("LBL_DUPBARWINV"));
       };
       r.PokerWin().Then(
           "the bar is complete",
           [&r, prize] {
             // Developer mode: HOLD 3 makes the winning call, until the bar is full.
             if (State() == PokerStateDoubleUp) r.Test->Key('C');
             return State() == GameStateBusy && prize()->Blink();
           },
           [&r, prize] { r.Out(BankAndCredit() + Shown(prize())); });
     }},
    {"double-up end", "LXG_VP_JACKSORBETTER", 1000, true,
     [](TRun& r) {
       r.PokerWin().Then(
           "every call of the row is won",
           [&r] {
             if (State() == PokerStateDoubleUp) r.Test->Key('C');
             const TLxDoubleUp& dup = *Poker()->DoubleUp;
             return State() == GameStateBusy && dup.DupIndex == Poker()->Data->DoubleUpLimit &&
                    !Poker()->Scene->lblDupHit->Visible();
           },
           [&r] { r.Out(BankAndCredit() + WinShown()); });
     }},
    {"cash out", "LXG_VP_JACKSORBETTER", 1000, false,
     [](TRun& r) {
       r.WhenReady([&r] { r.Test->ClickControl("BTN_CASHOUT"); })
           .Then(
               "the cash-out question shows", [&r] { return r.Test->Showing("BTN_YES"); },
               [&r] { r.Test->ClickControl("BTN_YES"); })
           .Then(
               "the credit counts out", [] { return State() == GameStateBusy; },
               [&r] { r.Out(BankAndCredit()); });
     }},
    {"leave", "LXG_VP_JACKSORBETTER", 1000, false,
     [](TRun& r) {
       r.WhenReady([&r] { r.Test->ClickControl("BTN_EXITGAME"); })
           .Then(
               "the leave question shows", [&r] { return r.Test->Showing("BTN_YES"); },
               [&r] { r.Test->ClickControl("BTN_YES"); })
           .Then(
               "the credit counts out", [] { return State() == GameStateBusy; },
               [&r] { r.Out(BankAndCredit()); });
     }},
    {"fade", "LXG_VP_JACKSORBETTER", 1000, false,
     [](TRun& r) {
       auto owed = std::make_shared<int64_t>();
       r.WhenReady([&r, owed] {
          *owed = BankAndCredit();
          r.Test->ClickControl("BTN_EXITGAME");
        })
           .Then(
               "the leave question shows", [&r] { return r.Test->Showing("BTN_YES"); },
               [&r] { r.Test->ClickControl("BTN_YES"); })
           .Then(
               "the machine fades out", [] { return Game() && Game()->Closed(); },
               [&r, owed] { r.Out(*owed); });
     }},
    {"demo hand", "LXG_VP_AMERICANPOKER2", 0, false,
     [](TRun& r) {
       r.Then(
           "the demo's hand is priced",
           [] {
             // The demo's price is only shown: the win label, never the machine's Win.
             const TLxGameScene* scene = Game() ? Game()->GetScene() : nullptr;
             return State() == GameStateIdle && scene && scene->lblWinV &&
                    !scene->lblWinV->Caption().empty() && scene->lblWinV->Caption() != "0";
           },
           [&r] { r.Out(BankAndCredit()); });
     }},
};

TEST(Exits, EveryWayOutAtEveryPauseKeepsTheMoneyAndCountsTheVisitOnce) {
  InstallTerminationSignals();
  struct TPlan {
    const TExitCase* Case;
    TRun::TWayOut Way;
  };
  std::vector<TPlan> plans;
  for (const TExitCase& c : ExitCases) {
    plans.push_back({&c, TRun::Signal});
    if (c.Closed || std::string(c.Moment).rfind("double-up", 0) == 0)
      plans.push_back({&c, TRun::Close});
  }
  for (const TPlan& plan : plans) {
    SCOPED_TRACE(std::string(plan.Case->Moment) +
                 (plan.Way == TRun::Signal ? ", signal" : ", window closed"));
    TRun run(plan.Case->GameID, plan.Case->Bank, plan.Case->Developer, plan.Way);
    plan.Case->Script(run);
    run.Check();
  }
}

// EXIT pressed while the cash-out counts the credit down is taken when the count has ended:
// the leave question follows, and the player leaves with the whole credit in the bank.
TEST(Exits, ExitDuringTheCashOutCountIsTakenAfterIt) {
  TRun run("LXG_VP_JACKSORBETTER", 1000, false, TRun::Close);
  bool countEnded = false;
  run.WhenReady([&] { run.Test->ClickControl("BTN_CASHOUT"); })
      .Then(
          "the cash-out question shows", [&] { return run.Test->Showing("BTN_YES"); },
          [&] { run.Test->ClickControl("BTN_YES"); })
      .Then(
          "the credit counts out", [] { return State() == GameStateBusy; },
          [&] { run.Test->ClickControl("BTN_EXITGAME"); })
      .Then(
          "the leave question shows once the count has ended",
          [&] { return run.Test->Showing("BTN_YES"); },
          [&] {
            countEnded = Game() && Game()->GetGameData()->Credit == 0;
            run.Test->ClickControl("BTN_YES");
          })
      .Then(
          "the main room is back",
          [&] { return !Game() && run.Test->Showing("IMG_GAME_" + run.GameID); },
          [] { frmMain->Terminate(); });
  EXPECT_EQ(run.Test->Run(20000), 0);
  EXPECT_EQ(run.Test->Stuck, "");
  EXPECT_TRUE(countEnded);
  EXPECT_EQ(BankOf(run.Install, "Max"), 1000);
}

// Leaving a machine from inside one of its own nested waits: where the machine stands idle the
// leave goes through and the wait unwinds before the machine is freed; where a round is in
// progress the leave is refused and the wait goes on. Either way nothing of a freed machine
// runs (the sanitizer build checks the memory).
struct TLeaveCase {
  const char* Wait;
  const char* GameID;
  uint32_t Bank;
  bool Developer;
  bool Left;  // the leave goes through
  // Steps up to the wait; the last one's condition holds inside it.
  std::function<void(TRun&, std::function<void()> leave)> ToTheWait;
};

const TLeaveCase LeaveCases[] = {
    {"slot demo", "LXG_SLOT_3X3FRUITS", 50, false, true,
     [](TRun& r, std::function<void()> leave) {
       r.Then(
            "the bank cannot give the first credit", [&r] { return r.Test->Showing("BTN_OK"); },
            [&r] { r.Test->ClickControl("BTN_OK"); })
           .Then(
               "the demo spins the reels",
               [] {
                 return Slots() && Slots()->Demo->Running && State() == GameStateIdle &&
                        Slots()->Scene->Reels[1]->Spinning;
               },
               leave);
     }},
    {"poker double-up end", "LXG_VP_JACKSORBETTER", 1000, true, true,
     [](TRun& r, std::function<void()> leave) {
       r.CheatHand = HighPair;  // a small win: the doubled one counts over in a few frames
       r.PokerWin().Then(
           "the doubled win is taken",
           [&r] {
             if (State() == PokerStateDoubleUp) r.Test->Key('C');
             return State() == GameStateIdle && Poker()->Data->DoubleUpStarted;
           },
           leave);
     }},
    {"slot spin", "LXG_SLOT_3X3FRUITS", 1000, true, false,
     [](TRun& r, std::function<void()> leave) {
       r.WhenReady([&r] { r.Test->Key('M'); })
           .Then(
               "the reels spin", [] { return State() == SlotStateSpinning; }, leave)
           .Then(
               "the leave is refused", [&r] { return r.Test->Showing("BTN_OK"); },
               [&r] { r.Test->ClickControl("BTN_OK"); });
     }},
    {"poker deal", "LXG_VP_JACKSORBETTER", 1000, false, false,
     [](TRun& r, std::function<void()> leave) {
       r.WhenReady([&r] { r.Test->Key('M'); })
           .Then(
               "the cards are being dealt", [] { return State() == GameStateBusy; }, leave);
     }},
    {"poker count-up", "LXG_VP_JACKSORBETTER", 1000, true, false,
     [](TRun& r, std::function<void()> leave) {
       r.PokerWin()
           .Then(
               "the win is shown", [] { return true; }, [&r] { r.Test->Key('N'); })
           .Then(
               "the win counts into the credit", [] { return State() == GameStateBusy; }, leave);
     }},
    {"poker demo hand", "LXG_VP_AMERICANPOKER2", 0, false, false,
     [](TRun& r, std::function<void()> leave) {
       r.Then(
           "the demo deals its hand",
           [] { return Poker() && State() == GameStateBusy && Poker()->Data->Win == 0; }, leave);
     }},
};

TEST(Exits, LeavingAMachineFromInsideItsOwnWaits) {
  for (const TLeaveCase& c : LeaveCases) {
    SCOPED_TRACE(c.Wait);
    TRun run(c.GameID, c.Bank, c.Developer, TRun::Close);
    bool waited = false;
    c.ToTheWait(run, [&] {
      waited = Game()->Waiting();
      run.Test->ClickControl("BTN_EXITGAME");
    });
    if (c.Left && !c.Developer)
      run.Then(
          "the leave question shows", [&] { return run.Test->Showing("BTN_YES"); },
          [&] { run.Test->ClickControl("BTN_YES"); });
    auto settled = std::make_shared<int64_t>(-1);
    run.Then(
        c.Left ? "the main room is back" : "the machine is still open",
        [&, settled] {
          if (c.Left) return !Game() && run.Test->Showing("IMG_GAME_" + run.GameID);
          if (*settled < 0) *settled = run.Test->Frames;
          return run.Test->Frames > *settled + 200;
        },
        [&] {
          if (!c.Left) {
            ASSERT_NE(Game(), nullptr);
            EXPECT_FALSE(Game()->Closed());
          }
          frmMain->Terminate();
        });
    EXPECT_EQ(run.Test->Run(20000), 0);
    EXPECT_EQ(run.Test->Stuck, "");
    EXPECT_TRUE(waited) << "the leave was not asked for from inside a wait of the machine";
  }
}

}  // namespace
}  // namespace lx
