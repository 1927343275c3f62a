// The training records of the players: whether a player trains (the poker machines then stop a
// draw that is not the best hold), and for each poker game how well the player's draws were
// chosen, for the current visit and in total. Kept in a file of their own, "training.ini" in
// the players' folder, beside players.xml and never in it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace lx {

// The scores of the draws judged at one game. Values are coins: a hold's expected pay less the
// further bets it takes, times the bet.
struct TTrainingCounters {
  int64_t Hands = 0;      // rounds judged (their first draw)
  int64_t Decisions = 0;  // draws judged (a three-deal round has up to two)
  int64_t Errors = 0;     // draws with a hold that was not the best
  double Lost = 0;        // coins the errors gave away: best value less the value held
  // The first draws' holds as return: expected pay and bets in coins, the player's and the best.
  double HeldPay = 0, HeldBets = 0, BestPay = 0, BestBets = 0;

  // One draw: its hold's value and the best one (expected pay per coin, further bets per coin),
  // at that bet; firstDraw counts a round.
  void Add(double heldPay, double heldCost, double bestPay, double bestCost, int32_t bet,
           bool firstDraw, bool error);
  // Coins lost by errors per 100 rounds; 0 without rounds.
  double LostPer100() const { return Hands ? 100 * Lost / static_cast<double>(Hands) : 0; }
  // Pay per coin wagered of the player's holds and of the best ones; 0 without rounds.
  double HeldReturn() const { return HeldBets > 0 ? HeldPay / HeldBets : 0; }
  double BestReturn() const { return BestBets > 0 ? BestPay / BestBets : 0; }
};

class TTrainingStore {
 public:
  // Reads the file; a missing or damaged file gives empty records (a damaged one is replaced at
  // the next save, as every stored file that cannot be read).
  explicit TTrainingStore(const std::string& fileName);
  const std::string& FileName() const { return File; }

  bool Training(const std::string& player) const;
  void SetTraining(const std::string& player, bool on);

  // The total of a player at a game (zero when none), and this visit's.
  TTrainingCounters Total(const std::string& player, const std::string& game) const;
  TTrainingCounters Visit(const std::string& player, const std::string& game) const;
  // A machine opens: its visit starts from nothing.
  void StartVisit(const std::string& player, const std::string& game);
  // One judged draw into the visit and the total.
  void Add(const std::string& player, const std::string& game, double heldPay, double heldCost,
           double bestPay, double bestCost, int32_t bet, bool firstDraw, bool error);

  // Crash-safe; false when the file could not be written (the records stay in memory).
  bool Save() const;

 private:
  struct TPlayer {
    bool Training = false;
    std::map<std::string, TTrainingCounters> Total;
    std::map<std::string, TTrainingCounters> Visit;
  };
  // Player names are matched ignoring ASCII case, as the players' list does.
  static std::string KeyOf(const std::string& player);
  const TPlayer* Find(const std::string& player) const;

  std::string File;
  std::map<std::string, TPlayer> Records;  // by KeyOf
};

// The records of the running program's player folder, read at the first use (and again when the
// folder changes). nullptr before the settings exist.
TTrainingStore* TrainingStore();

}  // namespace lx
