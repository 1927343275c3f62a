// tessaro-odds: the odds of the machines of the catalog: exact for the video poker games and the
// slot machines' base game, simulated for the slot machines as a whole.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/lxerror.h"
#include "base/lxutils.h"
#include "odds/lxadvisor.h"
#include "odds/lxcardtext.h"
#include "odds/lxstrategy.h"
#include "odds/lxthreedealcheck.h"
#include "odds/lxthreedealreturn.h"
#include "oddsreport.h"
#include "slotreport.h"

namespace {

using namespace lx;

// Printed to standard output with status 0 by --help or -h; the ranges stated here are the ones
// main enforces.
constexpr const char* kUsage =
    "usage: tessaro-odds table [TYPE] [--pays PAYS] [--lumio N] [--spins N] [--deals N]\n"
    "                          [--seed N] [--exact] [--threads N]\n"
    "       tessaro-odds hold TYPE CARD CARD CARD CARD CARD [--pays PAYS] [--lumio N]\n"
    "                         [--discarded CARD,...]\n"
    "       tessaro-odds strategy TYPE [--pays PAYS] [--lumio N]\n"
    "\n"
    "table         every machine of the catalog. Poker: return under optimal play and under\n"
    "              the machine's automatic hold, hit frequency and bets per deal under optimal\n"
    "              play, deck. Slots: the base game's exact return, and the whole machine's\n"
    "              (bonus games, pots, pools) simulated, with its 95 % confidence interval\n"
    "table TYPE    one machine, with the probability of each final hand or win\n"
    "hold TYPE ... the 32 ways to hold five dealt cards, best first, with their expected\n"
    "              value per coin of bet (pay less the further bets a draw takes)\n"
    "strategy TYPE the machine's strategy card: the patterns of holds to look for, first\n"
    "              first, with the mean value of the holds each line takes, how often it is\n"
    "              taken, and the return of playing by the card next to the best play\n"
    "\n"
    "TYPE          a game type number (poker 1..6, 10..18, 60; slots 31..34, 41, 51, 52) or\n"
    "              identifier (LXG_VP_..., LXG_SLOT_...); hold takes poker games only\n"
    "CARD          rank A 2 3 4 5 6 7 8 9 T (or 10) J Q K, then suit C D H S (suits 1 to 4):\n"
    "              JS TH 10H 2C; JOKER (or JK) for a joker where the game deals them\n"
    "--pays PAYS   replace the pay table: \"HAND_ID=VALUE,...\" in pay per coin, for example\n"
    "              \"ROYALFLUSH=800,STREETFLUSH=50,POKER=25,FULLHOUSE=9,FLUSH=6,STREET=4,\n"
    "              THREEOFAKIND=3,TWOPAIRS=2,HIGHPAIR=1\" (the HAND_ prefix may be left out);\n"
    "              hands without a row pay nothing, and the rows decide which of the hands only\n"
    "              some games know are named (four-of-a-kind kinds, two pairs, high pairs)\n"
    "--lumio N     the Lumio number 5..10 the evaluation uses (default 5)\n"
    "--discarded CARD,...  three-deal games: the five cards are the hand after a winning\n"
    "              first draw, and these its discards; hold then ranks the second draw's holds\n"
    "              (five held keeps the win, any other hold draws for another bet)\n"
    "--spins N     spins of each slot machine's simulation, 0 (none) or 50..100000000\n"
    "              (default 20000 in the table, 100000 for one machine)\n"
    "--deals N     three-deal games (table TYPE): deals of the random sample analysed exactly\n"
    "              to measure the table's approximation, 0 (none) or 2..1000000 (default 100)\n"
    "--exact       three-deal games: value the second draw of every hand after every first\n"
    "              draw from the cards really left, over every deal (minutes of CPU time for\n"
    "              each such game, shared by the threads)\n"
    "--threads N   threads of the exact three-deal analysis, 1..256 (default: one per core)\n"
    "--seed N      the random generator's seed for the simulations and samples (default 1)\n"
    "\n"
    "Poker figures are exact over every deal and every draw of the machine's deck. They are for\n"
    "the base game: the double-up, the Lumio bonus, the mini bonus and the jackpots are left\n"
    "out. Slot figures are at one coin per line, every win taken (no double-up).\n"
    "Exit status: 0 done, 2 bad arguments.\n";

// Defaults for --spins: the whole table uses fewer spins per machine than the view of a single
// machine.
constexpr int64_t kTableSpins = 20000;
constexpr int64_t kMachineSpins = 100000;

// Filled by main from the command line. Options may appear anywhere, and Words keeps the other
// words in order, command first. HasPays and HasDiscarded tell an option given with an empty value
// apart from one not given.
struct TArgs {
  std::vector<std::string> Words;
  std::string Pays;
  bool HasPays = false;
  int32_t Lumio = 5;
  int64_t Spins = -1;  // -1: the command's default
  int32_t Deals = 100;
  std::string Discarded;
  bool HasDiscarded = false;
  uint32_t Seed = 1;
  bool Exact = false;
  int32_t Threads = 0;  // one per core
};

// Status 2 is the usage's "bad arguments".
int BadArguments(const std::string& message) {
  std::cerr << "tessaro-odds: " << message << "\n(tessaro-odds --help shows the usage)\n";
  return 2;
}

// The pieces of "A,B,C", trimmed; empty pieces are left out.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // Runs once past the last comma: "A,,B," gives "A" and "B", and empty text gives nothing.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string piece = Trim(text.substr(start, end - start));
    if (!piece.empty()) out.push_back(piece);
    start = end + 1;
  }
  return out;
}

bool IsPoker(const TGameInfo& info) {
  TOddsRules rules;
  return OddsRulesOf(info.GameType, rules);
}

// A poker game or a slot machine of the catalog; nullptr for anything else.
const TGameInfo* FindMachine(const TLxGameManager& manager, const std::string& text) {
  int64_t type = 0;
  // Text that reads as a number is taken as a game type; anything else is upper-cased and taken as
  // an identifier, so "lxg_vp_..." is found too.
  const TGameInfo* info = TryStrToInt(text, type) ? manager.FindByType(static_cast<int32_t>(type))
                                                  : manager.FindByIDStr(UpperCase(text));
  // A catalog entry that is neither poker nor a slot machine counts as not found.
  return info && (IsPoker(*info) || SlotSetupOf(info->GameType)) ? info : nullptr;
}

std::unique_ptr<TOddsGame> MakeGame(const TGameInfo& info, const TArgs& args) {
  // ParsePays may throw ELxError; the callers report it as a bad --pays value.
  if (args.HasPays) return std::make_unique<TOddsGame>(info, ParsePays(args.Pays), args.Lumio);
  return std::make_unique<TOddsGame>(info, args.Lumio);
}

// The slot machine's entry, with the pay table of --pays in place of its own.
std::unique_ptr<TGameInfo> MakeSlotGame(const TGameInfo& info, const TArgs& args) {
  // The new entry copies only the title, type, identifier and a pay table, either the --pays rows
  // or the machine's own rows.
  auto game = std::make_unique<TGameInfo>();
  game->Title = info.Title;
  game->GameType = info.GameType;
  game->IDStr = info.IDStr;
  if (args.HasPays) {
    for (const TOddsRow& row : ParsePays(args.Pays)) game->AddPay(row.HandIDStr, row.Value);
  } else {
    for (int32_t i = 0; i < info.PayTable.Count(); ++i) {
      game->AddPay(info.PayTable.Items(i)->HandIDStr, info.PayTable.Items(i)->Value);
    }
  }
  return game;
}

// Base return and simulation of a slot machine, at one coin per line.
struct TSlotFigures {
  TSlotBet Bet;
  TSlotBaseReturn Base;
  TSlotSimulation Sim;
  double Seconds = 0;
};

// The caller must pass a slot machine, since SlotSetupOf is dereferenced unchecked. Sim keeps its
// default when spins is 0 or the reels cannot spin. Seconds times only the simulation, not the
// base return.
TSlotFigures SlotFigures(const TGameInfo& game, int64_t spins, uint32_t seed) {
  TSlotFigures f;
  f.Bet = OneCoinPerLine(*SlotSetupOf(game.GameType));
  f.Base = SlotBaseReturn(game, f.Bet);
  const auto start = std::chrono::steady_clock::now();
  if (spins > 0 && f.Base.CanSpin) f.Sim = SimulateSlotMachine(game, f.Bet, spins, seed);
  f.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return f;
}

// Optimal play: exact over every deal; for a three-deal game the whole-table figures unless
// asked for the exact analysis.
TGameReturn OptimalPlay(const TDrawTable& table, const TArgs& args) {
  // --exact applies only to three-deal games; the other games always use OptimalReturn.
  if (args.Exact && table.Game().Rules().ThreeDeal) {
    // minutes: each step of the search is told on the error stream
    return ExactThreeDealReturn(table, args.Threads, [&](int32_t step, double worth, double r) {
      std::cerr << "type " << table.Game().Rules().GameType << ", exact three-deal play, step "
                << step << ": bet worth " << Fixed(100 * worth, 6) << " %, return "
                << Fixed(100 * r, 6) << " %" << std::endl;
    });
  }
  return OptimalReturn(table);
}

// Processor time from std::clock, as a difference between two calls.
double CpuSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

int ShowTable(const TLxGameManager& manager, const TArgs& args) {
  // ShowTable has no single game to apply a pay table to, so --pays is rejected.
  if (args.HasPays) return BadArguments("--pays needs a TYPE");
  const double start = CpuSeconds();
  PrintTableHeader(std::cout);
  bool threeDeal = false;
  for (const auto& info : manager.Games) {
    if (!IsPoker(*info)) continue;
    const auto game = MakeGame(*info, args);
    const TDrawTable table(*game);
    PrintTableLine(std::cout, *game, OptimalPlay(table, args), AutoHoldReturn(table), args.Exact);
    // Remembers whether any three-deal game was listed, to print the footnote about its
    // approximation once.
    threeDeal = threeDeal || game->Rules().ThreeDeal;
  }
  if (threeDeal && !args.Exact) {
    std::cout << "(*) three deals: the second draw is valued as if the first draw's discards were "
                 "back in the deck;\n    --exact values it exactly (minutes), table TYPE also "
                 "estimates exact play from a sample\n";
  }
  const double poker = CpuSeconds() - start;
  // -1 means --spins was not given; an explicit 0 skips the simulations.
  const int64_t spins = args.Spins < 0 ? kTableSpins : args.Spins;
  PrintSlotHeader(std::cout, spins, args.Seed);
  for (const auto& info : manager.Games) {
    if (!SlotSetupOf(info->GameType)) continue;
    const TSlotFigures f = SlotFigures(*info, spins, args.Seed);
    PrintSlotLine(std::cout, *info, f.Base, f.Sim);
  }
  std::cout << "\nCPU time: " << Fixed(poker, 2) << " s for the poker games, "
            << Fixed(CpuSeconds() - start - poker, 2) << " s for the slot machines\n";
  return 0;
}

int ShowSlotMachine(const TGameInfo& info, const TArgs& args) {
  std::unique_ptr<TGameInfo> game;
  try {
    // --pays is parsed here and may throw ELxError.
    game = MakeSlotGame(info, args);
  } catch (const ELxError& e) {
    return BadArguments(std::string("--pays: ") + e.what());
  }
  const int64_t spins = args.Spins < 0 ? kMachineSpins : args.Spins;
  const TSlotFigures f = SlotFigures(*game, spins, args.Seed);
  PrintSlotMachine(std::cout, *game, f.Bet, f.Base, f.Sim, args.Seed, f.Seconds);
  return 0;
}

int ShowStrategy(const TLxGameManager& manager, const TArgs& args) {
  // Word 0 is the command, so exactly one TYPE must follow.
  if (args.Words.size() != 2) return BadArguments("strategy takes a TYPE");
  const TGameInfo* info = FindMachine(manager, args.Words[1]);
  if (!(info && IsPoker(*info)))
    return BadArguments("not a video poker game type: " + args.Words[1]);
  std::unique_ptr<TOddsGame> game;
  try {
    game = MakeGame(*info, args);
  } catch (const ELxError& e) {
    return BadArguments(std::string("--pays: ") + e.what());
  }
  const TDrawTable table(*game);
  PrintStrategy(std::cout, *game, MakeStrategyCard(table));
  return 0;
}

int Run(const TArgs& args) {
  TLxGameManager manager;
  const std::string& command = args.Words[0];
  if (command == "table" && args.Words.size() == 1) return ShowTable(manager, args);
  // "strategy" is dispatched whatever its word count; ShowStrategy checks the count itself.
  if (command == "strategy") return ShowStrategy(manager, args);
  if ((command == "table" && args.Words.size() == 2) ||
      (command == "hold" && args.Words.size() == 7)) {
    const TGameInfo* info = FindMachine(manager, args.Words[1]);
    // For table, any poker or slot machine is accepted; hold then requires poker, so info is
    // non-null past these checks.
    if (command == "table" && !info) {
      return BadArguments("not a game type of the catalog: " + args.Words[1]);
    }
    if (command == "hold" && !(info && IsPoker(*info))) {
      return BadArguments("not a video poker game type: " + args.Words[1]);
    }
    if (!IsPoker(*info)) return ShowSlotMachine(*info, args);
    std::unique_ptr<TOddsGame> game;
    try {
      game = MakeGame(*info, args);
    } catch (const ELxError& e) {
      return BadArguments(std::string("--pays: ") + e.what());
    }
    if (command == "table") {
      // The time includes building the draw table as well as the optimal play.
      const auto start = std::chrono::steady_clock::now();
      const TDrawTable table(*game);
      const TGameReturn r = OptimalPlay(table, args);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      PrintMachine(std::cout, *game, r, AutoHoldReturn(table), took.count(), args.Exact);
      // The sample check applies only to three-deal games, when --deals is not 0 and --exact is
      // not given.
      if (game->Rules().ThreeDeal && args.Deals > 0 && !args.Exact) {
        const auto checkStart = std::chrono::steady_clock::now();
        const TThreeDealCheck check = CheckThreeDeal(table, r, args.Deals, args.Seed);
        const std::chrono::duration<double> checkTook =
            std::chrono::steady_clock::now() - checkStart;
        PrintThreeDealCheck(std::cout, check, args.Seed, checkTook.count());
      }
      return 0;
    }
    std::array<int32_t, 5> cards{};
    int32_t jokers = 0;
    for (size_t i = 0; i < 5; ++i) {
      // ParseCard returns 0 for text that is not a card.
      int32_t card = ParseCard(args.Words[i + 2]);
      if (card == 0) return BadArguments("not a card: " + args.Words[i + 2]);
      // Jokers are numbered in the order given: two JOKER words become 53 and 54, so they are
      // distinct cards.
      if (card == 53) card += jokers++;
      if (card > game->DeckSize()) {
        // When more jokers were given than the rules allow, the message names the number the game
        // deals; otherwise the card is outside this game's deck.
        return BadArguments(jokers > game->Rules().Jokers
                                ? "this game deals " + std::to_string(game->Rules().Jokers) +
                                      " joker(s)"
                                : "card not in the deck: " + args.Words[i + 2]);
      }
      // Only the cards before i are compared, which catches each repeated card once.
      for (size_t j = 0; j < i; ++j) {
        if (cards[j] == card) return BadArguments("card given twice: " + args.Words[i + 2]);
      }
      cards[i] = card;
    }
    const TDrawTable table(*game);
    if (!args.HasDiscarded) {
      PrintHolds(std::cout, *game, cards, AdviseHolds(table, cards));
      return 0;
    }
    // --discarded is only read for hold, and only a three-deal game accepts it.
    if (!game->Rules().ThreeDeal) return BadArguments("--discarded needs a three-deal game");
    std::vector<int32_t> discards;
    for (const std::string& text : SplitList(args.Discarded)) {
      const int32_t card = ParseCard(text);
      if (card == 0) return BadArguments("--discarded: not a card: " + text);
      discards.push_back(card);
    }
    try {
      // AdviseSecondDraw may throw ELxError for discards it cannot accept; that is reported as a
      // bad --discarded value.
      PrintHolds(std::cout, *game, cards, AdviseSecondDraw(table, cards, discards));
    } catch (const ELxError& e) {
      return BadArguments(std::string("--discarded: ") + e.what());
    }
    return 0;
  }
  if (command == "table" || command == "hold") {
    return BadArguments(command == "table" ? "table takes at most one TYPE"
                                           : "hold takes a TYPE and five cards");
  }
  return BadArguments("unknown command: " + command);
}

}  // namespace

int main(int argc, char** argv) {
  TArgs args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--exact") {
      args.Exact = true;
      continue;
    }
    if (a == "--pays" || a == "--lumio" || a == "--spins" || a == "--seed" || a == "--deals" ||
        a == "--discarded" || a == "--threads") {
      // Each of these options takes the next word as its value, even if that word starts with
      // "--".
      if (i + 1 >= argc) return BadArguments(a + " needs a value");
      const std::string v = argv[++i];
      if (a == "--discarded") {
        args.Discarded = v;
        args.HasDiscarded = true;
        continue;
      }
      if (a == "--pays") {
        args.Pays = v;
        args.HasPays = true;
        continue;
      }
      // The numeric options share one parse; each branch checks that it succeeded and that the
      // value is in range.
      int64_t n = 0;
      const bool number = TryStrToInt(v, n);
      if (a == "--lumio") {
        if (!number || n < 5 || n > 10) return BadArguments("--lumio takes 5..10");
        args.Lumio = static_cast<int32_t>(n);
      } else if (a == "--deals") {
        // 1 is refused: the sample needs 0 deals (none) or at least 2.
        if (!number || n < 0 || n == 1 || n > 1000000) {
          return BadArguments("--deals takes 0 or 2..1000000");
        }
        args.Deals = static_cast<int32_t>(n);
      } else if (a == "--threads") {
        if (!number || n < 1 || n > 256) return BadArguments("--threads takes 1..256");
        args.Threads = static_cast<int32_t>(n);
      } else if (a == "--spins") {
        if (!number || (n != 0 && (n < 50 || n > 100000000))) {
          return BadArguments("--spins takes 0 or 50..100000000");
        }
        args.Spins = n;
      } else {
        if (!number || n < 0 || n > 4294967295) return BadArguments("--seed takes 0..4294967295");
        args.Seed = static_cast<uint32_t>(n);
      }
      continue;
    }
    // Any other word starting with "--" is an error, so a mistyped option is not taken as a
    // command word.
    if (a.rfind("--", 0) == 0) return BadArguments("unknown option: " + a);
    args.Words.push_back(a);
  }
  if (args.Words.empty()) return BadArguments("no command");
  // Threads above 0 can only come from --threads, since the default is 0.
  if ((args.Exact || args.Threads > 0) && args.Words[0] != "table") {
    return BadArguments("--exact and --threads take table");
  }
  try {
    // An exception thrown by the work, such as an error reading the catalog or the odds code, ends
    // the run with status 1 and its message on the error stream.
    return Run(args);
  } catch (const std::exception& e) {
    std::cerr << "tessaro-odds: " << e.what() << "\n";
    return 1;
  }
}
