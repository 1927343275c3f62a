// The named patterns of holds that a strategy card ranks: what the held cards are to a player
// ("4 TO A ROYAL FLUSH", "A PAIR", "2 HIGH CARDS"), with the detail that changes their value
// (which ranks, how many straights the cards fit, how many high cards, how many wild cards).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "odds/lxholdadvisor.h"
#include "odds/lxoddsgame.h"

namespace lx {

// The kinds of pattern, in the order a card of equal values lists them.
enum class TPatternFamily : uint8_t {
  Made,          // five cards kept: a paying hand (Row) or none
  Kind,          // cards of one rank (with wild cards): a pair up to five of a kind
  TwoPairs,      // two pairs
  RoyalDraw,     // suited cards of a royal flush
  FlushDraw,     // suited cards that fit a straight (StraightFlush) or not
  StraightDraw,  // unsuited cards that fit a straight
  HighCards,     // cards that fit nothing, all of them high
  Cards,         // cards that fit nothing
  WildOnly,      // wild cards alone
  DrawFive,      // nothing held: five new cards
  NewDeal,       // nothing held where a draw costs a bet: the hand is given up
};

// A hold reduced to what decides its name; equal keys are one pattern of the card.
struct THoldPattern {
  TPatternFamily Family = TPatternFamily::DrawFive;
  uint8_t Held = 0;     // cards held
  uint8_t Wilds = 0;    // of them wild
  uint8_t Jokers = 0;   // of the wild ones jokers, where deuces are wild too
  uint8_t Ways = 0;     // straights the held cards fit (draws to a straight or straight flush)
  uint8_t Highs = 0;    // held cards whose pair pays
  uint8_t Kickers = 0;  // unmatched cards held beside a group of one rank
  bool Suited = false;  // FlushDraw: fits a straight too
  int8_t Row = -1;      // Made: the pay table row
  uint16_t Ranks = 0;   // bit r (1..13): the natural ranks held, where they name the pattern

  uint64_t Key() const;
  bool operator==(const THoldPattern& other) const { return Key() == other.Key(); }
};

// Names holds for one game: which ranks are high (their pair pays), which cards are wild.
class TPatternNamer {
 public:
  explicit TPatternNamer(const TOddsGame& game);

  // The pattern of the held positions (bit i: cards[i]) of five cards of the game's deck.
  THoldPattern Name(const std::array<int32_t, 5>& cards, uint32_t mask, THoldKind kind) const;

  // "4 TO A ROYAL FLUSH", "A PAIR WITH 1 DEUCE": the pattern without its detail.
  std::string FamilyText(const THoldPattern& p) const;
  // The detail that tells patterns of one family text apart ("K Q J", "OPEN, 1 HIGH"); "" none.
  std::string DetailText(const THoldPattern& p) const;

  // "1 DEUCE", "2 JOKERS", "1 DEUCE AND 1 JOKER": the wild cards of a pattern.
  std::string WildText(const THoldPattern& p) const;
  bool IsWild(int32_t card) const;
  uint16_t HighRanks() const { return High; }

 private:
  const TOddsGame& Game;
  bool WildRank;      // the cards of a rank are wild
  uint16_t High = 0;  // bit r: a pair of rank r pays
};

// Rank letters, ace high: "A K Q J T 9 ... 2" of the bits of a rank set.
std::string RankLetters(uint16_t ranks);

}  // namespace lx
