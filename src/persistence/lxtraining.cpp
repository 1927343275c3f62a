/*
 * Keeps, per player, a training flag and per-game counters of how well draws were chosen, both for
 * the whole history and for the current visit, and stores the history in an INI-like file. The
 * constructor reads the file into Records, keyed by the lower-cased player name and then by the
 * upper-cased game ID. Add feeds one judged draw into both the visit and the total counters. Save
 * writes back the flags and totals only, so visits exist in memory alone. TrainingStore hands out
 * one shared instance per user folder.
 */
#include "persistence/lxtraining.h"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <vector>

#include "base/lxfiles.h"
#include "base/lxutils.h"
#include "persistence/lxsettings.h"

namespace lx {

namespace {

constexpr const char* kHex = "0123456789abcdef";

// Player names may hold any byte: a section names its player in hexadecimal.
std::string ToHex(const std::string& s) {
  // Two lowercase digits per byte: "Ab" becomes "4162".
  std::string out;
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

bool FromHex(const std::string& s, std::string& out) {
  // An odd length cannot be a whole number of bytes.
  if (s.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < s.size(); i += 2) {
    unsigned value = 0;
    // from_chars takes digits in either case but no sign or "0x", and must consume both
    // characters, so a pair such as "4G" fails the whole name.
    const auto r = std::from_chars(s.data() + i, s.data() + i + 2, value, 16);
    if (r.ec != std::errc() || r.ptr != s.data() + i + 2) return false;
    out += static_cast<char>(value);
  }
  return true;
}

bool IsGameID(const std::string& s) {
  // Accepts 1 to 64 ASCII letters, digits or underscores; the same check guards reading and Add,
  // so every saved game key reads back.
  if (s.empty() || s.size() > 64) return false;
  for (const char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// "hands,decisions,errors,lost,heldPay,heldBets,bestPay,bestBets"; false for anything else.
bool ParseCounters(const std::string& text, TTrainingCounters& c) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(Trim(part));
  // Exactly eight comma-separated parts, each trimmed before parsing.
  if (parts.size() != 8) return false;
  int64_t* counts[] = {&c.Hands, &c.Decisions, &c.Errors};
  for (size_t i = 0; i < 3; ++i) {
    const std::string& p = parts[i];
    const auto r = std::from_chars(p.data(), p.data() + p.size(), *counts[i]);
    // Counts must be whole, non-negative numbers that fill their entire part.
    if (r.ec != std::errc() || r.ptr != p.data() + p.size() || *counts[i] < 0) return false;
  }
  double* values[] = {&c.Lost, &c.HeldPay, &c.HeldBets, &c.BestPay, &c.BestBets};
  for (size_t i = 0; i < 5; ++i) {
    const std::string& p = parts[i + 3];
    const auto r = std::from_chars(p.data(), p.data() + p.size(), *values[i]);
    // Lost (i == 0) may be negative; the other four must be non-negative, and the >= test also
    // rejects NaN for them.
    if (r.ec != std::errc() || r.ptr != p.data() + p.size() || !(*values[i] >= 0 || i == 0))
      return false;
  }
  // When false, c may already be partly written; the constructor uses a fresh one per line, so no
  // partial counters are stored.
  return c.Errors <= c.Decisions;
}

std::string CountersText(const TTrainingCounters& c) {
  char buf[256];
  // %.17g prints each double with enough digits to read back the same value. Each count takes at
  // most 20 characters and each double at most 24, so the line fits in 256 bytes.
  std::snprintf(buf, sizeof buf, "%lld,%lld,%lld,%.17g,%.17g,%.17g,%.17g,%.17g",
                static_cast<long long>(c.Hands), static_cast<long long>(c.Decisions),
                static_cast<long long>(c.Errors), c.Lost, c.HeldPay, c.HeldBets, c.BestPay,
                c.BestBets);
  return buf;
}

}  // namespace

void TTrainingCounters::Add(double heldPay, double heldCost, double bestPay, double bestCost,
                            int32_t bet, bool firstDraw, bool error) {
  const double coins = bet;
  ++Decisions;
  if (error) {
    ++Errors;
    // With bet 5, a best hold worth 1.2 per coin and a held one worth 0.8, both with no further
    // bets, Lost grows by 5 × 0.4 = 2.
    Lost += coins * ((bestPay - bestCost) - (heldPay - heldCost));
  }
  // Only a round's first draw counts toward Hands and the return sums; a later draw adds only to
  // Decisions, Errors and Lost.
  if (!firstDraw) return;
  ++Hands;
  HeldPay += coins * heldPay;
  // The 1 is the coin already wagered: with bet 5 and heldCost 1, HeldBets grows by 10.
  HeldBets += coins * (1 + heldCost);
  BestPay += coins * bestPay;
  BestBets += coins * (1 + bestCost);
}

TTrainingStore::TTrainingStore(const std::string& fileName) : File(fileName) {
  const auto text = ReadWholeFile(fileName);
  // A missing or unreadable file leaves Records empty.
  if (!text) return;
  std::stringstream in(*text);
  TPlayer* player = nullptr;
  for (std::string line; std::getline(in, line);) {
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      std::string name;
      // A header that is not valid hex, or that decodes to an empty name, sets player to null, so
      // its keys are skipped until the next valid header. Headers for the same name in any case
      // merge into one record.
      player = FromHex(line.substr(1, line.size() - 2), name) && !name.empty()
                   ? &Records[KeyOf(name)]
                   : nullptr;
      continue;
    }
    const size_t eq = line.find('=');
    if (!player || eq == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, eq));
    const std::string value = Trim(line.substr(eq + 1));
    if (key == "Training") {
      // Only the exact value "1" turns training on.
      player->Training = value == "1";
      continue;
    }
    TTrainingCounters c;
    // Lines failing IsGameID or ParseCounters are dropped; a later line for the same game
    // overwrites an earlier one.
    if (IsGameID(key) && ParseCounters(value, c)) player->Total[UpperCase(key)] = c;
  }
}

std::string TTrainingStore::KeyOf(const std::string& player) {
  return LowerCase(player);
}

const TTrainingStore::TPlayer* TTrainingStore::Find(const std::string& player) const {
  const auto it = Records.find(KeyOf(player));
  return it == Records.end() ? nullptr : &it->second;
}

bool TTrainingStore::Training(const std::string& player) const {
  const TPlayer* p = Find(player);
  return p && p->Training;
}

void TTrainingStore::SetTraining(const std::string& player, bool on) {
  // An empty name is ignored; an unknown name gets a new record.
  if (player.empty()) return;
  Records[KeyOf(player)].Training = on;
}

TTrainingCounters TTrainingStore::Total(const std::string& player, const std::string& game) const {
  const TPlayer* p = Find(player);
  if (!p) return {};
  // The game is upper-cased here as on reading, so "jacks" and "JACKS" share counters.
  const auto it = p->Total.find(UpperCase(game));
  return it == p->Total.end() ? TTrainingCounters{} : it->second;
}

TTrainingCounters TTrainingStore::Visit(const std::string& player, const std::string& game) const {
  const TPlayer* p = Find(player);
  if (!p) return {};
  const auto it = p->Visit.find(UpperCase(game));
  return it == p->Visit.end() ? TTrainingCounters{} : it->second;
}

void TTrainingStore::StartVisit(const std::string& player, const std::string& game) {
  if (player.empty()) return;
  // Replaces any earlier visit counters of that game with zeros; the game ID is not checked here.
  Records[KeyOf(player)].Visit[UpperCase(game)] = {};
}

void TTrainingStore::Add(const std::string& player, const std::string& game, double heldPay,
                         double heldCost, double bestPay, double bestCost, int32_t bet,
                         bool firstDraw, bool error) {
  // Draws for an empty player name, or for a game ID that IsGameID rejects, are dropped.
  if (player.empty() || !IsGameID(game)) return;
  TPlayer& p = Records[KeyOf(player)];
  p.Visit[UpperCase(game)].Add(heldPay, heldCost, bestPay, bestCost, bet, firstDraw, error);
  p.Total[UpperCase(game)].Add(heldPay, heldCost, bestPay, bestCost, bet, firstDraw, error);
}

bool TTrainingStore::Save() const {
  std::string out =
      "; Tessaro training records: [player name in hexadecimal], Training=0/1,\n"
      "; GAME=hands,decisions,errors,coins lost,held pay,held bets,best pay,best "
      "bets\n";
  for (const auto& [key, p] : Records) {
    // The hex encodes the key, which is the lower-cased name, so names come back lower-cased after
    // a reload.
    out += "[" + ToHex(key) + "]\nTraining=" + (p.Training ? "1" : "0") + "\n";
    // Only Total is written; Visit counters end with the program.
    for (const auto& [game, c] : p.Total) out += game + "=" + CountersText(c) + "\n";
  }
  // a player folder made by hand may lack the players' folder
  const size_t slash = File.rfind('/');
  // Creates the folder part of the path, up to and including the last '/', before writing.
  if (slash != std::string::npos) ForceDirectories(File.substr(0, slash + 1));
  return WriteFileAtomic(File, out);
}

TTrainingStore* TrainingStore() {
  static std::unique_ptr<TTrainingStore> store;
  // Before the settings exist, nullptr is returned and any store already built is kept.
  if (!Settings) return nullptr;
  const std::string file = Settings->UserFolder + "Players/training.ini";
  // A changed user folder rebuilds the store from the new file. The earlier instance is destroyed,
  // together with any changes not yet saved, so a pointer kept from an earlier call must not be
  // used afterwards.
  if (!store || store->FileName() != file) store = std::make_unique<TTrainingStore>(file);
  return store.get();
}

}  // namespace lx
