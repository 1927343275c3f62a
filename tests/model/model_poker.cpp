/*
 * Models a poker machine as a state machine so it can run in lock-step with the real one.
 * PokerGameOf builds the configuration for a catalog type, the constructor seeds the random source
 * and opens a visit, and Key maps keys onto deal or draw, bet, collect and the five position
 * buttons. State holds the round phase: 0 idle, 3 holding, 6 and 7 double-up, and 1 while a step
 * runs. DealStage and DealMode set the CanDeal, HoldPhase, CanTakeHalf and CanCollect flags that
 * gate each action. Each round's cards are drawn up front into DealCards and DupCards, and Seen
 * counts the features a run reached.
 */
#include "model/model_poker.h"

#include <algorithm>

namespace lx::model {

namespace {

// Feature bits of the configuration.
constexpr int32_t kJoker1 = 2, kJoker2 = 3, kDrawCostsBet = 5, kLumio = 6, kAmerican = 7,
                  kThreeDeal = 10, kDupJoker1 = 12, kDupJoker2 = 13, kDupSevens = 14;

const std::vector<int32_t> kTens = {10, 20, 30, 40, 50};
const std::vector<int32_t> kAmericanBets = {1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

}  // namespace

// Each known type replaces the whole configuration. The braced list copies g.Pays before the
// assignment, so the pays passed in survive it. An unknown type keeps only its type and pays.
TPokerGame PokerGameOf(int32_t type, TPays pays) {
  TPokerGame g;
  g.Type = type;
  g.Pays = std::move(pays);
  switch (type) {
    case 1:
      g = {type, 0x5C60, {5, 7, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 0, 10, 0, g.Pays};
      break;
    case 2:
      g = {type, 0x5C70, {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 0, 10, 2, g.Pays};
      break;
    case 3:
    case 4:
      g = {type, 0x880C, {}, 2, 10, 0, g.Pays};
      break;
    case 5:
      g = {type, 0x0AA4, kAmericanBets, 1, 8, 0, g.Pays};
      break;
    case 6:
      g = {type, 0x0AB4, kAmericanBets, 1, 8, 2, g.Pays};
      break;
    case 10:
    case 11:
    case 16:
    case 18:
      g = {type, 0x8802, kTens, 0, 10, 0, g.Pays};
      break;
    case 17:
      g = {type, 0x8802, kTens, 2, 10, 0, g.Pays};
      break;
    case 12:
    case 13:
      g = {type, 0x8812, kTens, 1, 10, 2, g.Pays};
      break;
    case 14:
    case 15:
      g = {type, 0x8806, kTens, 0, 10, 0, g.Pays};
      break;
    case 60:
      g = {type, 0x8814, {}, 2, 10, 7, g.Pays};
      break;
    default:
      break;
  }
  return g;
}

TPokerModel::TPokerModel(TPokerGame game, uint32_t bank, uint32_t seed)
    : G(std::move(game)), Bank(bank) {
  Rng.Seed = seed;
  NewVisit();
}

// A machine opened: the visit's rows, the bet from nothing, 100 from a bank that holds it.
void TPokerModel::NewVisit() {
  // The rows start in this fixed order with every count at 0; CountHand appends any hand that is
  // not among them.
  Hands.clear();
  for (const char* hand :
       {"HAND_FIVEOFAKIND", "HAND_ROYALFLUSH", "HAND_ROYALFLUSH_N", "HAND_STREETFLUSH",
        "HAND_POKER", "HAND_FULLHOUSE", "HAND_FLUSH", "HAND_STREET", "HAND_THREEOFAKIND",
        "HAND_TWOPAIRS", "HAND_HIGHPAIR", "HAND_3XLUMIO"})
    Hands.emplace_back(hand, 0);
  CreditIn = CreditOut = 0;
  Bet = 0;
  State = 0;
  Win = 0;
  Hand = THand();
  SetDealStage(0);
  DoubleUpStarted = false;
  // With a bank under 100, ChangeBet is never called, so Bet stays 0 and Deal refuses because
  // TakeBet fails.
  if (Bank >= 100) OpenCredit();
}

void TPokerModel::Reopen() {
  Bank += Credit;  // cash out on leaving
  CreditOut += Credit;
  Credit = 0;
  // Read back: the number within 5..10, the first meter at 9, the jackpots at least 1.
  if (LumioNumber < 5 || LumioNumber > 10) LumioNumber = 5;
  if (!Lumio.empty()) Lumio.front().second = 9;
  if (Jackpot == 0) Jackpot = 1;
  if (DupWinJackpot == 0) DupWinJackpot = 1;
  // The round's cards belong to the machine left.
  DealCards.fill(0);
  DupCards.fill(0);
  Table.fill(0);
  Held.fill(false);
  NewVisit();
}

void TPokerModel::OpenCredit() {
  if (Bank >= 100) {
    Bank -= 100;
    Credit += 100;
    CreditIn += 100;
  }
  ChangeBet(true);
}

// ChangeBet with normalise raises the bet to the minimum. Otherwise it steps through the levels
// and wraps around. Example with levels 10..50: a bet of 20 gives k = 2 and a candidate of 30, and
// a bet of 50 gives k = last, so the candidate is 10. Without levels the bet goes up by 1 from a
// minimum of 5: a bet of 100 gives 101, which is over the maximum, so it drops back to 5.
void TPokerModel::ChangeBet(bool normalise) {
  if (State != 0) return;
  const bool list = !G.Levels.empty();
  const int32_t minBet = list ? G.Levels.front() : 5, maxBet = list ? G.Levels.back() : 100;
  int32_t candidate;
  if (normalise) {
    candidate = Bet == 0 ? minBet : std::max(Bet, minBet);
  } else if (!list) {
    candidate = Bet + 1;
  } else {
    // Levels are 1-based; index 0 holds 0.
    int32_t k = -1;
    for (int32_t i = 0; i <= static_cast<int32_t>(G.Levels.size()); ++i)
      if ((i == 0 ? 0 : G.Levels[static_cast<size_t>(i - 1)]) == Bet) k = i;
    const int32_t last = static_cast<int32_t>(G.Levels.size());
    const int32_t next = k == last ? 1 : k + 1;
    candidate = next == 0 ? 0 : G.Levels[static_cast<size_t>(next - 1)];
  }
  if (candidate >= 0 && Credit >= static_cast<uint32_t>(candidate))
    Bet = candidate;
  else
    Bet = static_cast<int32_t>(std::min<uint32_t>(static_cast<uint32_t>(minBet), Credit));
  if (Bet > maxBet) Bet = minBet;
  if (Credit == 0) Bet = 1;
}

bool TPokerModel::TakeBet() {
  if (Bet == 0 || Credit < static_cast<uint32_t>(Bet)) return false;
  Credit -= static_cast<uint32_t>(Bet);
  return true;
}

// Draws distinct cards by rejection. Cards 53 and 54 are kept only when their feature bit is set,
// and a double-up draw also rejects sevens unless kDupSevens is set. Rejected draws still use up
// values from Rng.
std::vector<int32_t> TPokerModel::DrawCards(int32_t count, bool forDoubleUp) {
  std::vector<int32_t> cards;
  while (static_cast<int32_t>(cards.size()) < count) {
    const int32_t c = static_cast<int32_t>(Rng.Random(54)) + 1;
    if (std::find(cards.begin(), cards.end(), c) != cards.end()) continue;
    if (forDoubleUp) {
      if (RankOf(c) == 7 && !Has(kDupSevens)) continue;
      if (c == 53 && !Has(kDupJoker1)) continue;
      if (c == 54 && !Has(kDupJoker2)) continue;
    } else {
      if (c == 53 && !Has(kJoker1)) continue;
      if (c == 54 && !Has(kJoker2)) continue;
    }
    cards.push_back(c);
  }
  return cards;
}

void TPokerModel::Evaluate() {
  Hand = EvaluatePoker(G.Pays, Table, G.WildRank, Has(kLumio) ? LumioNumber : -1);
}

uint32_t TPokerModel::Price() const {
  if (Hand.Id == "HAND_NOTHING") return 0;
  // The win is the bet times the pay of the hand's row: a bet of 10 on a row paying 9 gives 90.
  return static_cast<uint32_t>(Bet) * static_cast<uint32_t>(G.Pays.PayOf(Hand.Id));
}

int32_t TPokerModel::HeldCount() const {
  return static_cast<int32_t>(std::count(Held.begin(), Held.end(), true));
}

// Stage 2 changes only DealStage and leaves the flags to SetDealMode.
void TPokerModel::SetDealStage(int32_t stage) {
  DealStage = stage;
  if (stage == 0) {
    CanDeal = true;
    HoldPhase = false;
    CanTakeHalf = false;
    CanCollect = false;
  }
  if (stage == 1) {
    CanDeal = true;
    HoldPhase = true;
    CanTakeHalf = false;
    CanCollect = false;
  }
  if (stage == 3) {
    CanDeal = true;
    HoldPhase = false;
    CanTakeHalf = true;
    CanCollect = true;
  }
}

void TPokerModel::SetDealMode(int32_t mode) {
  DealMode = mode;
  if (mode == 1) {
    CanDeal = true;
    HoldPhase = false;
    CanTakeHalf = true;
    CanCollect = true;
  }
  if (mode == 2) {
    CanDeal = true;
    HoldPhase = true;
    CanTakeHalf = false;
    CanCollect = false;
  }
}

void TPokerModel::Key(char key) {
  switch (key) {
    case 'M':
      // In the dealer-card double-up (kind 2), while it asks for a dealer card, M deals one
      // instead of dealing a hand.
      if (State == 7 && G.DoubleUpKind == 2 && Asking)
        DealDealer();
      else
        DealOrDraw();
      break;
    case 'A':
      ChangeBet(false);
      break;
    case 'N':
      Collect();
      break;
    case 'Z':
      Choose(1);
      break;
    case 'X':
      Choose(2);
      break;
    case 'C':
      Choose(3);
      break;
    case 'V':
      Choose(4);
      break;
    case 'B':
      Choose(5);
      break;
    default:
      break;
  }
}

void TPokerModel::DealOrDraw() {
  // The step sets State to 1 while it runs, and each branch sets the final state. An unknown stage
  // puts the earlier state back.
  if (State != 0 && State != 3 && State != 6) return;
  if (!CanDeal) return;
  const int32_t before = State;
  State = 1;
  if (DealStage == 0)
    Deal();
  else if (DealStage == 1)
    FirstDraw();
  else if (DealStage == 2)
    ThreeDealStage(before);
  else
    State = before;
}

void TPokerModel::Deal() {
  if (!TakeBet()) {
    State = 0;
    return;
  }
  Hand = THand();
  Win = 0;
  DoubleUpStarted = false;
  Held.fill(false);
  // Draws 15 cards: the first five go on the table, cards 6 to 10 replace cards in the first draw
  // and cards 11 to 15 in the second draw (offsets 5 and 10). Slot 0 stays unused.
  const std::vector<int32_t> cards = DrawCards(15, false);
  for (size_t i = 0; i < 15; ++i) DealCards[i + 1] = cards[i];
  for (size_t i = 0; i < 5; ++i) Table[i] = DealCards[i + 1];
  Evaluate();
  Win = Price();
  CountLumio();
  AutoHold();
  SetDealStage(1);
  State = 3;
}

void TPokerModel::DrawAndReveal(int32_t offset) {
  // The meter counted the dealt hand's three of a kind, so that count is undone before the draw
  // replaces the hand.
  UndoLumio();
  Win = 0;
  for (size_t i = 0; i < 5; ++i)
    if (!Held[i]) Table[i] = DealCards[static_cast<size_t>(offset) + i + 1];
  Evaluate();
}

void TPokerModel::FirstDraw() {
  if (Has(kDrawCostsBet)) {
    // When the draw costs a bet and nothing pays or is held, the round starts over as a fresh
    // deal. When the hand pays and nothing is held, all five cards are held, so HeldCount is 5 and
    // no bet is taken.
    if (Hand.Id == "HAND_NOTHING" && HeldCount() == 0) {
      SetDealStage(0);
      State = 0;
      DealOrDraw();
      return;
    }
    if (Hand.Id != "HAND_NOTHING" && HeldCount() == 0) Held.fill(true);
    if (HeldCount() < 5 && !TakeBet()) {
      State = 3;
      return;
    }
  }
  DrawAndReveal(5);
  bool mini = false;
  // In an American game, a losing hand can still be paid from the mini pool.
  if (Has(kAmerican) && Hand.Id == "HAND_NOTHING") mini = CheckMini();
  if (Hand.Id == "HAND_NOTHING" && !mini) {
    EndRound();
    return;
  }
  if (Hand.Id != "HAND_NOTHING") {
    const int32_t row = G.Pays.IndexOf(Hand.Id);
    // A hand in the first three pay rows also moves the jackpot into the credit and resets the
    // jackpot to 1.
    if (Has(kAmerican) && row >= 0 && row < 3) {
      ++Seen["jackpot"];
      Credit += static_cast<uint32_t>(Jackpot);
      Jackpot = 1;
    }
    Win = Price();
    CountLumio();
    AutoHold();
  }
  OfferDoubleUp(Has(kThreeDeal));
}

void TPokerModel::OfferDoubleUp(bool threeDeal) {
  // Fills DupCards[1..10]; slot 0 stays unused.
  const std::vector<int32_t> cards = DrawCards(10, true);
  for (size_t i = 0; i < 10; ++i) DupCards[i + 1] = cards[i];
  StartDoubleUp(CodeOf(Hand.Id), Has(kAmerican));
  SetDealStage(2);
  SetDealMode(1);
  // A three-deal game waits in state 6 with DoubleUpStarted false, so the next deal press goes to
  // ThreeDealStage.
  State = threeDeal ? 6 : 7;
  DoubleUpStarted = !threeDeal;
}

void TPokerModel::ThreeDealStage(int32_t before) {
  if (DoubleUpStarted) {
    State = before;
    return;
  }
  // The first press after the double-up offer only switches to holding (mode 2); the press after
  // that draws from cards 11 to 15.
  if (DealMode == 1) {
    SetDealMode(2);
    State = 3;
    return;
  }
  if (HeldCount() < 5 && !TakeBet()) {
    State = 3;
    return;
  }
  ++Seen["second draw"];
  DrawAndReveal(10);
  Win = Price();
  CountLumio();
  if (Hand.Id == "HAND_NOTHING") {
    EndRound();
    return;
  }
  AutoHold();
  StartDoubleUp(CodeOf(Hand.Id), Has(kAmerican));
  DoubleUpStarted = true;
  SetDealStage(3);
  State = 7;
}

void TPokerModel::Choose(int32_t position) {
  if (State == 3) {
    // Positions 1 to 5 toggle the holds at index 0 to 4.
    Held[static_cast<size_t>(position - 1)] = !Held[static_cast<size_t>(position - 1)];
    return;
  }
  if (State != 6 && State != 7) return;
  if (G.DoubleUpKind == 2) {
    if (position >= 2) PickCard(position);
    return;
  }
  // Positions 2 and 4 call choices 0 and 1, position 5 takes half, and positions 1 and 3 do
  // nothing here.
  if (position == 2) CallCard(0);
  if (position == 4) CallCard(1);
  if (position == 5) TakeHalf();
}

void TPokerModel::Collect() {
  if (State == 1) return;
  // In the dealer-card double-up, nothing can be collected once the dealer card is out and before
  // a pick.
  if (State == 7 && G.DoubleUpKind == 2 && !Asking) return;
  if (CanCollect) TakeWin();
  if (HoldPhase) Held.fill(false);
}

void TPokerModel::TakeWin() {
  if (!CanCollect) return;
  State = 1;
  Credit += Win;
  Win = 0;
  EndRound();
}

void TPokerModel::TakeHalf() {
  if (State == 1 || Has(kAmerican) || !CanTakeHalf) return;
  ++Seen["take half"];
  State = 1;
  DoubleUpStarted = true;
  // Half is rounded up and goes to the credit: a win of 15 moves 8 and keeps 7 in play in state 7,
  // while a win of 1 moves all of it and ends the round.
  const uint32_t half = Win / 2 + Win % 2;
  Win -= half;
  Credit += half;
  if (Win > 0)
    State = 7;
  else
    EndRound();
}

void TPokerModel::CountHand(const std::string& hand) {
  for (auto& row : Hands)
    if (Upper(row.first) == Upper(hand)) {
      ++row.second;
      return;
    }
  Hands.emplace_back(hand, 1);
}

void TPokerModel::EndRound() {
  SetDealStage(0);
  CountHand(Hand.Id);
  // A four of a kind, or a three of a kind with the meter at 10, clears that bet's meter and
  // raises LumioNumber; past 10 it wraps to 7.
  if (Has(kLumio) && (Hand.Four || (Hand.Three && Find(Lumio, Bet) == 10))) {
    Set(Lumio, Bet, 0);
    LumioNumber += 1;
    if (LumioNumber > 10) LumioNumber = 7;
  }
  // The hand is counted before it is cleared, so the next round starts from nothing.
  Hand.Id = "HAND_NOTHING";
  State = 0;
}

// ---- bonuses ----

int32_t TPokerModel::Find(const TBetStore& store, int32_t bet) {
  // A bet store is a list of bet and value pairs; a bet that is absent reads as 0.
  for (const auto& item : store)
    if (item.first == bet) return item.second;
  return 0;
}

void TPokerModel::Set(TBetStore& store, int32_t bet, int32_t value) {
  for (auto& item : store)
    if (item.first == bet) {
      item.second = value;
      return;
    }
  store.emplace_back(bet, value);
}

int32_t TPokerModel::MiniOf(int32_t bet) const {
  const int32_t pool = Find(Mini, bet);
  // A pool of 0 reads as the bet.
  return pool == 0 ? bet : pool;
}

void TPokerModel::CountLumio() {
  if (!Has(kLumio)) return;
  if (Hand.Three) Set(Lumio, Bet, Find(Lumio, Bet) + 1);
  if (Hand.Four || Find(Lumio, Bet) == 10) ++Seen["Lumio bonus"];
  if (Hand.Four || Find(Lumio, Bet) == 10)
    Win += static_cast<uint32_t>(Bet) * static_cast<uint32_t>(LumioNumber) * 100u;
}

void TPokerModel::UndoLumio() {
  if (Has(kLumio) && Hand.Three) Set(Lumio, Bet, Find(Lumio, Bet) - 1);
}

bool TPokerModel::CheckMini() {
  // Only a Hand.Pair of 1 or of 11 to 13 feeds the pool.
  if (!(Hand.Pair == 1 || (Hand.Pair >= 11 && Hand.Pair <= 13))) return false;
  AutoHold();
  ++Seen["mini bonus pool"];
  // A pool of 0 (or none) first becomes the bet.
  Set(Mini, Bet, MiniOf(Bet) + Bet);
  // The pool pays out when it reaches 100 times the bet. With a bet of 5, an empty pool first
  // reads 5 and becomes 10, and it pays at 500. Half of it goes to the jackpot, the whole pool
  // becomes the win, and the pool restarts at the bet.
  if (MiniOf(Bet) < Bet * 100) return false;
  ++Seen["mini bonus paid"];
  Jackpot += MiniOf(Bet) / 2;
  Win = static_cast<uint32_t>(MiniOf(Bet));
  Set(Mini, Bet, Bet);
  return true;
}

// ---- double-up ----

void TPokerModel::StartDoubleUp(int32_t code, bool bar) {
  BarActive = bar;
  DupIndex = 0;
  BarLevel = 0;
  // The dealer-card kind skips the bar and asks for a dealer card at once.
  if (G.DoubleUpKind == 2) {
    State = 7;
    Asking = true;
    return;
  }
  Asking = false;
  if (BarActive) {
    switch (code) {
      case 1:
      case 2:
      case 4:
      case 21:
        BarLevel = 5;
        break;
      case 3:
      case 20:
        BarLevel = 6;
        break;
      case 5:
        BarLevel = 4;
        break;
      case 6:
        BarLevel = 3;
        break;
      case 7:
      case 8:
        BarLevel = 2;
        break;
      case 9:
        BarLevel = 1;
        break;
      default:
        BarLevel = 0;
        break;
    }
    BarPrize = Win;
    // The prize doubles once for each level from BarLevel to 8: level 5 doubles 4 times, 16 times
    // the win, and level 0 doubles 9 times, 512 times the win.
    for (int32_t i = BarLevel; i <= 8; ++i) BarPrize *= 2u;
  }
  DupIndex = 1;
}

void TPokerModel::CallCard(int32_t choice) {
  const int32_t card = DupCards[static_cast<size_t>(DupIndex)];
  ++Seen["double-up call"];
  State = 1;
  // A multiplier of 0 loses the win; any other value multiplies it.
  const int32_t m = CallMultiplier(G.DoubleUpKind, card, choice);
  if (m == 0) {
    Win = 0;
    EndRound();
    return;
  }
  Win *= static_cast<uint32_t>(m);
  // The bar completes when the next level would be 8, and then it pays BarPrize instead of the
  // multiplied win.
  if (BarActive && BarLevel + 1 == 8) {
    ++Seen["bar complete"];
    Win = BarPrize;
    FinishDoubleUp();
    return;
  }
  // Without a bar, a call at index DoubleUpLimit collects the win automatically.
  if (!BarActive && DupIndex == G.DoubleUpLimit) {
    FinishDoubleUp();
    return;
  }
  ++DupIndex;
  if (BarActive) ++BarLevel;
  State = 7;
}

void TPokerModel::FinishDoubleUp() {
  State = 1;
  TakeWin();
}

void TPokerModel::DealDealer() {
  Asking = false;
  // Fills DupCards[1..5] with distinct cards from 1 to 52, checking each only against the slots
  // before it; slot 1 is the dealer's card.
  for (size_t i = 1; i <= 5; ++i) {
    int32_t c;
    do {
      c = static_cast<int32_t>(Rng.Random(52)) + 1;
    } while (std::find(DupCards.begin() + 1, DupCards.begin() + static_cast<long>(i), c) !=
             DupCards.begin() + static_cast<long>(i));
    DupCards[i] = c;
  }
}

void TPokerModel::PickCard(int32_t index) {
  if (Asking) return;
  ++Seen["double-up pick"];
  State = 1;
  const int32_t dealer = RankOf(DupCards[1]), player = RankOf(DupCards[static_cast<size_t>(index)]);
  int32_t outcome;
  // Rank 1 beats every other rank, so a dealer's 1 loses to anything but a 1. Equal ranks keep the
  // win unchanged and ask again.
  if (player == dealer)
    outcome = 0;
  else if (dealer == 1)
    outcome = -1;
  else if (player == 1)
    outcome = 1;
  else
    outcome = player > dealer ? 1 : -1;
  if (outcome < 0) {
    Win = 0;
    EndRound();
    return;
  }
  if (outcome > 0) Win *= 2u;
  Asking = true;
  State = 7;
}

}  // namespace lx::model
