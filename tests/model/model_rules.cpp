/*
 * Maps hand identifiers to numeric codes, answers pay-table queries, classifies a five-card poker
 * hand and picks the automatic hold. EvaluatePoker turns card numbers into ranks and suits, makes
 * wild-rank cards rank 99 like jokers, sorts, and branches on the number of wild cards; the
 * identifier it names is then priced through the TPays methods. AutoHoldOf starts from that
 * identifier's code and falls back to DrawRules for a hand that pays nothing. The code map behind
 * CodeOf is built once, on first use, and shared by every lookup.
 */
#include "model/model_rules.h"

#include <algorithm>
#include <map>

namespace lx::model {

namespace {

// Two identifiers share code 20, so a lookup by code (HasCode, PayOfCode, HandOfCode) cannot tell
// them apart and answers for whichever of them comes first in the table.
std::map<std::string, int32_t> MakeCodes() {
  std::map<std::string, int32_t> codes = {{"HAND_NOTHING", 0},
                                          {"HAND_FIVEOFAKIND", 1},
                                          {"HAND_ROYALFLUSH", 2},
                                          {"HAND_ROYALFLUSH_N", 3},
                                          {"HAND_STREETFLUSH", 4},
                                          {"HAND_POKER", 5},
                                          {"HAND_FULLHOUSE", 6},
                                          {"HAND_FLUSH", 7},
                                          {"HAND_STREET", 8},
                                          {"HAND_THREEOFAKIND", 9},
                                          {"HAND_TWOPAIRS", 10},
                                          {"HAND_HIGHPAIR", 11},
                                          {"HAND_HIGHPAIR10", 12},
                                          {"HAND_3XLUMIO", 13},
                                          {"HAND_FIVEOFAKIND_D", 20},
                                          {"HAND_SEQUENTIAL_N", 20},
                                          {"HAND_POKER_D", 21},
                                          {"HAND_POKER_2TO10", 22},
                                          {"HAND_POKER_JQK", 23},
                                          {"HAND_POKER_ACES", 24},
                                          {"HAND_POKER_2TO4", 25},
                                          {"HAND_POKER_2TOK", 26},
                                          {"HAND_POKER_ACES_W2TO4", 27},
                                          {"HAND_POKER_2TO4_WATO4", 28},
                                          {"HAND_NORMALALLFULL", 37},
                                          {"HAND_CHERRY1LINE", 41},
                                          {"HAND_CHERRY2LINE", 42},
                                          {"HAND_CHERRY3LINE", 43},
                                          {"HAND_CHERRYLINEF2", 44},
                                          {"HAND_CHERRYLINEF1", 45},
                                          {"HAND_CHERRYALLFULL", 46},
                                          {"HAND_SEVEN1LINE", 51},
                                          {"HAND_SEVEN2LINE", 52},
                                          {"HAND_SEVEN3LINE", 53},
                                          {"HAND_BARALLLINE", 77},
                                          {"HAND_BARALLFULL", 78},
                                          {"HAND_BONUS1LINE", 91},
                                          {"HAND_EMPTYALLFULL", 110}};
  // The loops add the numbered families: REELNORMALnLINE is 31..36 and BARnLINE 71..76 for n 1..6,
  // SEVENALLn 61..69 and BONUSALLn 101..109 for n 1..9; e.g. HAND_BAR3LINE gets 73.
  for (int32_t i = 1; i <= 6; ++i) {
    codes["HAND_REELNORMAL" + std::to_string(i) + "LINE"] = 30 + i;
    codes["HAND_BAR" + std::to_string(i) + "LINE"] = 70 + i;
  }
  for (int32_t i = 1; i <= 9; ++i) {
    codes["HAND_SEVENALL" + std::to_string(i)] = 60 + i;
    codes["HAND_BONUSALL" + std::to_string(i)] = 100 + i;
  }
  return codes;
}

}  // namespace

// The lookup is exact and case-sensitive, unlike IndexOf.
int32_t CodeOf(const std::string& hand) {
  static const std::map<std::string, int32_t> codes = MakeCodes();
  const auto it = codes.find(hand);
  return it == codes.end() ? -1 : it->second;
}

// Only ASCII a..z are changed; every other byte is copied as it is.
std::string Upper(const std::string& s) {
  std::string u = s;
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Each row's identifier goes through CodeOf, so a row naming an unknown identifier counts as code
// -1.
bool TPays::HasCode(int32_t code) const {
  return std::any_of(Rows.begin(), Rows.end(),
                     [&](const auto& r) { return CodeOf(r.first) == code; });
}

// Case is ignored and the first matching row wins, so a hand listed twice always reports its
// earlier row.
int32_t TPays::IndexOf(const std::string& hand) const {
  for (size_t i = 0; i < Rows.size(); ++i)
    if (Upper(Rows[i].first) == Upper(hand)) return static_cast<int32_t>(i);
  return -1;
}

int32_t TPays::PayOf(const std::string& hand) const {
  const int32_t i = IndexOf(hand);
  return i < 0 ? -1 : Rows[static_cast<size_t>(i)].second;
}

// Matches by code, not by name: the first row whose identifier carries the code gives the pay.
int32_t TPays::PayOfCode(int32_t code) const {
  for (const auto& r : Rows)
    if (CodeOf(r.first) == code) return r.second;
  return -1;
}

// Returns the row's identifier in its own spelling, which CountHand later matches without regard
// to case.
std::string TPays::HandOfCode(int32_t code) const {
  for (const auto& r : Rows)
    if (CodeOf(r.first) == code) return r.first;
  return "HAND_NOTHING";
}

namespace {

// The kind of four of a kind made with wild cards (R2 the natural rank).
std::string WildFourKind(const TPays& pays, int32_t r2) {
  // Checked in order, falling back to plain HAND_POKER when none of the ranked rows is paid; e.g.
  // three natural queens plus a wild card give HAND_POKER_JQK only if that row exists.
  if (r2 == 1 && pays.Has("HAND_POKER_ACES")) return "HAND_POKER_ACES";
  if (r2 >= 2 && r2 <= 10 && pays.Has("HAND_POKER_2TO10")) return "HAND_POKER_2TO10";
  if (r2 >= 11 && r2 <= 13 && pays.Has("HAND_POKER_JQK")) return "HAND_POKER_JQK";
  return "HAND_POKER";
}

// The ranks arrive sorted, so r[2] always belongs to the four and the odd card is r[1] or r[5].
// E.g. ranks 1,3,3,3,3 (an ace and four threes) give r2 = 3 and r1 = 1, so HAND_POKER_2TO4_WATO4
// is named when paid. The more specific rows are tried first.
std::string NaturalFourKind(const TPays& pays, const int32_t* r) {
  const int32_t r1 = r[1], r2 = r[2], r5 = r[5];
  const auto low = [](int32_t x) { return x >= 2 && x <= 4; };
  if (r2 == 1 && (low(r1) || low(r5)) && pays.Has("HAND_POKER_ACES_W2TO4"))
    return "HAND_POKER_ACES_W2TO4";
  if (r2 == 1 && pays.Has("HAND_POKER_ACES")) return "HAND_POKER_ACES";
  // A low four (2..4) with an ace or another low rank as kicker; the kicker is r[1] when it ranks
  // below the four and r[5] when it ranks above.
  if (low(r2) && r1 != r2 && r1 >= 1 && r1 <= 4 && pays.Has("HAND_POKER_2TO4_WATO4"))
    return "HAND_POKER_2TO4_WATO4";
  if (low(r2) && r5 != r2 && r5 >= 1 && r5 <= 4 && pays.Has("HAND_POKER_2TO4_WATO4"))
    return "HAND_POKER_2TO4_WATO4";
  if (low(r2) && pays.Has("HAND_POKER_2TO4")) return "HAND_POKER_2TO4";
  if (r2 >= 2 && r2 <= 10 && pays.Has("HAND_POKER_2TO10")) return "HAND_POKER_2TO10";
  // The 2TO10 and 2TOK rows overlap on ranks 5..10; where both are paid, 2TO10 is named.
  if (r2 >= 5 && r2 <= 13 && pays.Has("HAND_POKER_2TOK")) return "HAND_POKER_2TOK";
  if (r2 >= 11 && r2 <= 13 && pays.Has("HAND_POKER_JQK")) return "HAND_POKER_JQK";
  return "HAND_POKER";
}

// The pair rank decides: an ace (1) or J..K for HAND_HIGHPAIR, otherwise an ace or 10..K for
// HAND_HIGHPAIR10; e.g. a pair of tens pays only under the second row. A pair rank of 0 (no pair)
// always ends as HAND_NOTHING.
void HighPair(const TPays& pays, THand& h) {
  const int32_t p = h.Pair;
  if (pays.Has("HAND_HIGHPAIR") && (p == 1 || (p >= 11 && p <= 13))) {
    h.Main = p;
    h.Id = "HAND_HIGHPAIR";
  } else if (pays.Has("HAND_HIGHPAIR10") && (p == 1 || (p >= 10 && p <= 13))) {
    h.Main = p;
    h.Id = "HAND_HIGHPAIR10";
  } else {
    h.Id = "HAND_NOTHING";
  }
}

// Wild cards sort to the end as 99, so r[1] is the lowest natural rank. The hand is royal when
// every natural card is ten or higher, or when it is an ace with the next natural ten or higher;
// e.g. 10,J,Q plus two wilds is royal, 9,J,Q plus two wilds a straight flush.
std::string RoyalOrStraightFlush(const int32_t* r) {
  return r[1] >= 10 || (r[1] == 1 && r[2] >= 10) ? "HAND_ROYALFLUSH" : "HAND_STREETFLUSH";
}

}  // namespace

THand EvaluatePoker(const TPays& pays, std::array<int32_t, 5> cards, int32_t wildRank,
                    int32_t lumio) {
  // This default, HAND_NOTHING, is returned unchanged when any card number lies outside 1..54.
  THand h;
  // Index 0 of both arrays is unused.
  int32_t r[6], s[6];  // 1-based, as the rules count
  for (int32_t i = 1; i <= 5; ++i) {
    r[i] = RankOf(cards[static_cast<size_t>(i - 1)]);
    s[i] = SuitOf(cards[static_cast<size_t>(i - 1)]);
    if (r[i] < 0 || s[i] < 0) return h;
  }
  // Only cards 53 and 54 set the flag, and it is taken before wild ranks become 99, so it later
  // tells natural jokers from wild-rank cards.
  bool joker = false;
  for (int32_t i = 1; i <= 5; ++i) joker = joker || r[i] == 99;
  // Wild-rank cards become 99 and sort to the end with the jokers; their suits never count, since
  // the flush tests compare only the natural positions.
  if (wildRank > 0)
    for (int32_t i = 1; i <= 5; ++i)
      if (r[i] == wildRank) r[i] = 99;
  // A bubble sort that moves each suit with its rank; five passes are enough for five cards. Aces
  // come first as rank 1, wilds last as 99.
  for (int32_t pass = 0; pass < 5; ++pass)
    for (int32_t i = 1; i < 5; ++i)
      if (r[i] > r[i + 1]) {
        std::swap(r[i], r[i + 1]);
        std::swap(s[i], s[i + 1]);
      }
  // The w wild cards now fill the last w positions, so positions 1..5-w hold the natural cards.
  int32_t w = 0;
  for (int32_t i = 1; i <= 5; ++i) w += r[i] == 99;

  if (w == 0) {
    // The ace is low here, so A,2,3,4,5 is a run under the first test and A,10,J,Q,K under the
    // second.
    const bool run =
        (r[2] == r[1] + 1 && r[3] == r[2] + 1 && r[4] == r[3] + 1 && r[5] == r[4] + 1) ||
        (r[1] == 1 && r[2] == 10 && r[3] == 11 && r[4] == 12 && r[5] == 13);
    if (s[1] == s[2] && s[2] == s[3] && s[3] == s[4] && s[4] == s[5]) {
      // A suited run is royal only when ace-high, so a suited A..5 is a straight flush;
      // HAND_ROYALFLUSH_N replaces the royal name whenever the table pays it.
      if (!run)
        h.Id = "HAND_FLUSH";
      else if (r[1] == 1 && r[2] == 10)
        h.Id = pays.Has("HAND_ROYALFLUSH_N") ? "HAND_ROYALFLUSH_N" : "HAND_ROYALFLUSH";
      else
        h.Id = "HAND_STREETFLUSH";
      return h;
    }
    if (run) {
      h.Id = "HAND_STREET";
      return h;
    }
    // Four equal ranks sit at positions 1..4 or 2..5 after sorting, and r[2] lies in the four
    // either way.
    if ((r[1] == r[2] && r[2] == r[3] && r[3] == r[4]) ||
        (r[2] == r[3] && r[3] == r[4] && r[4] == r[5])) {
      h.Main = r[2];
      h.Four = r[2] == lumio;
      h.Id = NaturalFourKind(pays, r);
      return h;
    }
    // Any three equal ranks in a sorted hand cover position 3, so r[3] is the triple's rank both
    // here and in the full-house test; a lumio triple is renamed HAND_3XLUMIO only when the table
    // pays it.
    const bool lumioThree = r[3] == lumio && pays.Has("HAND_3XLUMIO");
    if ((r[1] == r[2] && r[2] == r[3] && r[4] == r[5]) ||
        (r[1] == r[2] && r[3] == r[4] && r[4] == r[5])) {
      h.Three = lumioThree;
      h.Id = lumioThree ? "HAND_3XLUMIO" : "HAND_FULLHOUSE";
      return h;
    }
    if ((r[1] == r[2] && r[2] == r[3]) || (r[2] == r[3] && r[3] == r[4]) ||
        (r[3] == r[4] && r[4] == r[5])) {
      h.Main = r[3];
      h.Three = lumioThree;
      h.Id = lumioThree ? "HAND_3XLUMIO" : "HAND_THREEOFAKIND";
      return h;
    }
    // Without a two-pairs row such a hand falls through to the single-pair test. In each of the
    // three layouts r[2] lies in the lower pair and r[4] in the higher.
    if (pays.Has("HAND_TWOPAIRS") &&
        ((r[1] == r[2] && r[3] == r[4]) || (r[1] == r[2] && r[4] == r[5]) ||
         (r[2] == r[3] && r[4] == r[5]))) {
      h.Main = r[2];
      h.Second = r[4];
      h.Id = "HAND_TWOPAIRS";
      return h;
    }
    // Of two pairs the higher is kept, but an ace pair (rank 1) is never replaced: ranks
    // 2,5,5,12,12 give Pair 12, while 1,1,5,13,13 keep Pair 1.
    h.Pair = r[1] == r[2] || r[2] == r[3] ? r[2] : 0;
    if ((r[3] == r[4] || r[4] == r[5]) && h.Pair != 1 && h.Pair < r[4]) h.Pair = r[4];
    HighPair(pays, h);
    return h;
  }
  if (w == 1) {
    // One wild card at r[5]: the four naturals make a straight when they are distinct and span
    // fewer than five ranks (the wild fills the gap or an end), or are an ace with ranks ten and
    // up; e.g. 2,3,4,6 plus the wild is a straight.
    const bool f = s[1] == s[2] && s[2] == s[3] && s[3] == s[4];
    const bool t = r[1] != r[2] && r[2] != r[3] && r[3] != r[4] &&
                   (r[4] - r[1] < 5 || (r[1] == 1 && r[2] >= 10));
    if (f && t)
      h.Id = RoyalOrStraightFlush(r);
    else if (f)
      h.Id = "HAND_FLUSH";
    else if (t)
      h.Id = "HAND_STREET";
    else if (r[1] == r[2] && r[2] == r[3] && r[3] == r[4]) {
      h.Id = "HAND_FIVEOFAKIND";
      h.Four = r[2] == lumio;
    } else if ((r[1] == r[2] && r[2] == r[3]) || (r[2] == r[3] && r[3] == r[4])) {
      // Three equal naturals sit at positions 1..3 or 2..4, so r[2] is their rank; the wild lifts
      // them to four of a kind, and Three marks a lumio triple.
      h.Main = r[2];
      h.Three = r[2] == lumio;
      h.Id = WildFourKind(pays, r[2]);
    } else if (r[1] == r[2] && r[3] == r[4]) {
      // Two natural pairs plus the wild make a full house; a single pair makes three of a kind,
      // with Main the paired rank.
      h.Id = "HAND_FULLHOUSE";
    } else if (r[1] == r[2] || r[2] == r[3]) {
      h.Main = r[2];
      h.Id = "HAND_THREEOFAKIND";
    } else if (r[3] == r[4]) {
      h.Main = r[3];
      h.Id = "HAND_THREEOFAKIND";
    } else {
      // With no natural pair the wild pairs the best card, an ace if there is one, else the
      // highest natural r[4]; e.g. 3,7,9,Q plus the wild give a pair of queens, paid as a high
      // pair.
      h.Pair = r[1] == 1 ? 1 : r[4];
      HighPair(pays, h);
    }
    return h;
  }
  if (w == 2) {
    const bool f = s[1] == s[2] && s[2] == s[3];
    const bool t = r[1] != r[2] && r[2] != r[3] && (r[3] - r[1] < 5 || (r[1] == 1 && r[2] >= 10));
    if (f && t)
      h.Id = RoyalOrStraightFlush(r);
    else if (f)
      h.Id = "HAND_FLUSH";
    else if (t)
      h.Id = "HAND_STREET";
    else if (r[1] == r[2] && r[2] == r[3])
      h.Id = "HAND_FIVEOFAKIND";
    else if (r[1] == r[2] || r[2] == r[3]) {
      h.Main = r[2];
      h.Id = WildFourKind(pays, r[2]);
    } else {
      // Three distinct naturals with two wilds make three of a kind; Main takes the lowest
      // natural, which is the ace when one is present.
      h.Main = r[1];
      h.Id = "HAND_THREEOFAKIND";
    }
    return h;
  }
  if (w == 3) {
    const bool f = s[1] == s[2];
    // With three wilds, only a suited pair of naturals able to make a straight beats four of a
    // kind; e.g. a suited 9 and king (13 - 9 = 4) make a straight flush, an equal pair five of a
    // kind, anything else four of a kind.
    const bool t = r[1] != r[2] && (r[2] - r[1] < 5 || (r[1] == 1 && r[2] >= 10));
    if (f && t)
      h.Id = RoyalOrStraightFlush(r);
    else if (r[1] == r[2])
      h.Id = "HAND_FIVEOFAKIND";
    else {
      h.Main = r[1];
      h.Id = pays.Has("HAND_POKER_2TO10") ? "HAND_POKER_2TO10" : "HAND_POKER";
    }
    return h;
  }
  // The machine's decided mend of the rule text: four wild cards with a ten, jack, queen, king
  // or ace, and five wild cards, also make a royal flush, named where it pays more.
  const auto orRoyal = [&](const char* id) {
    // PayOf gives -1 for a missing row, so the royal name is used only when the table has that row
    // and it pays strictly more than the other row.
    return pays.PayOf("HAND_ROYALFLUSH") > pays.PayOf(id) ? std::string("HAND_ROYALFLUSH")
                                                          : std::string(id);
  };
  if (w == 4) {
    // HAND_POKER_D needs all four wilds to be wild-rank cards, with no natural joker in the hand;
    // after it the choice falls to five of a kind, then 2TO10, then plain four of a kind.
    const char* id = !joker && pays.Has("HAND_POKER_D") ? "HAND_POKER_D"
                     : pays.Has("HAND_FIVEOFAKIND")     ? "HAND_FIVEOFAKIND"
                     : pays.Has("HAND_POKER_2TO10")     ? "HAND_POKER_2TO10"
                                                        : "HAND_POKER";
    // The single natural card can complete a royal only when it is an ace or ten and up; e.g. a
    // natural jack with four wilds becomes HAND_ROYALFLUSH if that row pays more than the chosen
    // four-wild row.
    h.Id = r[1] == 1 || r[1] >= 10 ? orRoyal(id) : std::string(id);
    return h;
  }
  // HasCode(20) matches either identifier that carries code 20.
  h.Id = orRoyal(pays.HasCode(20) ? "HAND_FIVEOFAKIND_D" : "HAND_FIVEOFAKIND");
  return h;
}

namespace {

// The draw rules of a hand that pays nothing, after the jokers and wild cards are held.
void DrawRules(const std::array<int32_t, 5>& cards, std::array<bool, 5>& held) {
  // Jokers have suit 0, so the four-of-a-suit test counts only natural cards; holds are only ever
  // set, never cleared, so jokers held earlier stay held.
  std::array<int32_t, 5> rank{};
  for (size_t i = 0; i < 5; ++i) rank[i] = RankOf(cards[i]);
  // Four or more cards of one suit are kept as a flush draw, and nothing else is considered.
  for (int32_t suit = 1; suit <= 4; ++suit) {
    int32_t n = 0;
    for (int32_t c : cards) n += SuitOf(c) == suit;
    if (n < 4) continue;
    for (size_t i = 0; i < 5; ++i) held[i] = held[i] || SuitOf(cards[i]) == suit;
    return;
  }
  // r is again 1-based and sorted, with jokers last as 99. holdOne marks only the first card of a
  // rank, so a paired rank inside a straight draw is held once.
  std::array<int32_t, 6> r{};
  std::array<int32_t, 5> sorted = rank;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < 5; ++i) r[i + 1] = sorted[i];
  const auto holdOne = [&](int32_t x) {
    for (size_t i = 0; i < 5; ++i)
      if (rank[i] == x) {
        held[i] = true;
        return;
      }
  };
  const auto holdRanks = [&](std::initializer_list<int32_t> which) {
    for (int32_t k : which) holdOne(r[static_cast<size_t>(k)]);
  };
  // Straight draws, tried in this order: four consecutive ranks at the low or high end, then four
  // ranks spanning five with one gap anywhere; the list names the sorted positions to keep. E.g.
  // 3,5,5,6,7 matches the third pattern and holds the 3, one 5, the 6 and the 7.
  if (r[2] == r[1] + 1 && r[3] == r[2] + 1 && r[4] == r[3] + 1) return holdRanks({1, 2, 3, 4});
  if (r[3] == r[2] + 1 && r[4] == r[3] + 1 && r[5] == r[4] + 1) return holdRanks({2, 3, 4, 5});
  if (r[3] == r[1] + 2 && r[4] == r[3] + 1 && r[5] == r[4] + 1) return holdRanks({1, 3, 4, 5});
  if (r[2] == r[1] + 1 && r[4] == r[2] + 2 && r[5] == r[4] + 1) return holdRanks({1, 2, 4, 5});
  if (r[2] == r[1] + 1 && r[3] == r[2] + 1 && r[5] == r[3] + 2) return holdRanks({1, 2, 3, 5});
  if (r[3] == r[2] + 2 && r[4] == r[3] + 1 && r[5] == r[4] + 1) return holdRanks({2, 3, 4, 5});
  if (r[3] == r[2] + 1 && r[4] == r[3] + 2 && r[5] == r[4] + 1) return holdRanks({2, 3, 4, 5});
  if (r[3] == r[2] + 1 && r[4] == r[3] + 1 && r[5] == r[4] + 2) return holdRanks({2, 3, 4, 5});
  if (r[2] == r[1] + 2 && r[3] == r[2] + 1 && r[4] == r[3] + 1) return holdRanks({1, 2, 3, 4});
  if (r[2] == r[1] + 1 && r[3] == r[2] + 2 && r[4] == r[3] + 1) return holdRanks({1, 2, 3, 4});
  if (r[2] == r[1] + 1 && r[3] == r[2] + 1 && r[4] == r[3] + 2) return holdRanks({1, 2, 3, 4});
  // An ace with three high cards: r[3] of 10 or J and r[4] other than 10 keep the ace and the top
  // three sorted cards; e.g. A,4,J,Q,K hold A,J,Q,K.
  if (r[1] == 1 && (r[3] == 10 || r[3] == 11) && r[4] != 10) return holdRanks({1, 3, 4, 5});
  const auto holdAll = [&](int32_t x) {
    for (size_t i = 0; i < 5; ++i) held[i] = held[i] || rank[i] == x;
  };
  // Otherwise one pair is kept, the lower-placed one first, and holdAll keeps every card of its
  // rank.
  if (r[1] == r[2] || r[2] == r[3]) return holdAll(r[2]);
  if (r[3] == r[4] || r[4] == r[5]) return holdAll(r[4]);
  // With a joker and nothing better, the first ace or jack-to-king in hand order is kept beside
  // it.
  if (r[5] == 99) {
    for (size_t i = 0; i < 5; ++i)
      if (rank[i] != 99 && (rank[i] == 1 || rank[i] >= 11)) {
        held[i] = true;
        return;
      }
  }
}

}  // namespace

std::array<bool, 5> AutoHoldOf(const std::array<int32_t, 5>& cards, const THand& hand,
                               int32_t wildRank, bool holdWildRank) {
  // Jokers are always held, and wild-rank cards only when holdWildRank is set; a wildRank of 0
  // matches no card.
  std::array<bool, 5> held{};
  for (size_t i = 0; i < 5; ++i) {
    const int32_t rank = RankOf(cards[i]);
    held[i] = rank == 99 || (holdWildRank && rank == wildRank);
  }
  const int32_t code = CodeOf(hand.Id);
  const auto holdRank = [&](int32_t a, int32_t b) {
    for (size_t i = 0; i < 5; ++i) {
      const int32_t rank = RankOf(cards[i]);
      held[i] = held[i] || rank == a || rank == b;
    }
  };
  // Codes 1-4, 6-8, 27 and 28 use all five cards and hold everything. Two pairs hold both ranks;
  // four, three, pair and lumio hands hold the Main rank; a hand paying nothing goes to DrawRules;
  // any other code (20, 21 or -1, for example) keeps only the jokers and wilds already marked.
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 27:
    case 28:
      held.fill(true);
      break;
    case 10:
      holdRank(hand.Main, hand.Second);
      break;
    case 5:
    case 9:
    case 11:
    case 12:
    case 13:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
      holdRank(hand.Main, hand.Main);
      break;
    case 0:
      DrawRules(cards, held);
      break;
    default:
      break;
  }
  return held;
}

// A joker quadruples the win at any game and any call. At RED/BLACK, suits 2 and 3 are red and
// choice 0 wins on red. At BIG/SMALL the ace is rank 1, so it counts as small; e.g. a king called
// BIG (choice 1) doubles the win, and a seven returns 1 and keeps it.
int32_t CallMultiplier(int32_t kind, int32_t card, int32_t choice) {
  if (RankOf(card) == 99) return 4;
  if (kind == 1) {
    const bool red = SuitOf(card) == 2 || SuitOf(card) == 3;
    return (choice == 0) == red ? 2 : 0;
  }
  if (RankOf(card) == 7) return 1;
  return choice == 0 ? (RankOf(card) < 7 ? 2 : 0) : (RankOf(card) > 7 ? 2 : 0);
}

}  // namespace lx::model
