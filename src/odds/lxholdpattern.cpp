/*
 * Names a hold by what it aims at, not by its cards. TPatternNamer::Name reduces the held cards to
 * a THoldPattern of family, counts and ranks. Key packs that pattern into one integer that equal
 * patterns share. FamilyText, WildText and DetailText turn a pattern into display text. The
 * constructor first asks the game's own evaluator which ranks pay as a pair, and that set drives
 * the high-card counts.
 */
#include "odds/lxholdpattern.h"

#include <algorithm>
#include <bit>

#include "gamecore/lxhandeval.h"
#include "odds/lxcardtext.h"

namespace lx {

namespace {

// Indexed by rank 1 to 13, ace first; index 0 is unused.
constexpr const char* kRankLetters = "?A23456789TJQK";

// The ten straights as rank sets, the ace low in the first and high (rank 14) in the last.
uint32_t StraightsFitted(uint16_t ranks) {
  // the ace counts as 1 and as 14
  const uint32_t bits = ranks | (ranks & 2u ? 1u << 14 : 0u);
  // Counts the straights whose window, ranks low to low+4 with 14 as a high ace, holds every held
  // rank. The ace-low straight ignores bit 14 and the ten-to-ace straight ignores bit 1, so an ace
  // fits both. For example, J Q K fit the windows starting at 9 and 10, giving 2.
  uint32_t ways = 0;
  for (int32_t low = 1; low <= 10; ++low) {
    const uint32_t window = 31u << low;
    const uint32_t inside = low == 1 ? bits & ~(1u << 14) : low == 10 ? bits & ~2u : bits;
    if ((inside & ~window) == 0) ++ways;
  }
  return ways;
}

constexpr uint16_t kRoyalRanks = (1u << 1) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13);

std::string Plural(int32_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string RankLetters(uint16_t ranks) {
  std::string out;
  // Ranks print from ace down to deuce, so bits for ace and jack give "A J".
  for (int32_t r : {1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}) {
    if (!(ranks & (1u << r))) continue;
    if (!out.empty()) out += ' ';
    out += kRankLetters[r];
  }
  return out;
}

uint64_t THoldPattern::Key() const {
  // Each field has its own shift. Row passes through uint8_t, so a missing row (-1) packs as 255
  // and does not spread sign bits over the upper fields.
  return static_cast<uint64_t>(Family) | static_cast<uint64_t>(Held) << 8 |
         static_cast<uint64_t>(Wilds) << 12 | static_cast<uint64_t>(Ways) << 16 |
         static_cast<uint64_t>(Highs) << 24 | static_cast<uint64_t>(Kickers) << 28 |
         static_cast<uint64_t>(Suited) << 31 | static_cast<uint64_t>(Jokers) << 56 |
         static_cast<uint64_t>(static_cast<uint8_t>(Row)) << 32 |
         static_cast<uint64_t>(Ranks) << 40;
}

TPatternNamer::TPatternNamer(const TOddsGame& game)
    : Game(game), WildRank(game.Rules().WildRank != 0) {
  // A rank is high when its pair pays: the pair with three cards that make nothing else.
  for (int32_t r = 1; r <= 13; ++r) {
    // The wild rank is never marked high.
    if (r == game.Rules().WildRank) continue;
    std::array<int32_t, 5> cards{r, 13 + r, 0, 0, 0};
    size_t at = 2;
    // Three fillers come from this list in order, skipping r and the wild rank. At most two are
    // skipped, so positions 2 to 4 are always filled. They alternate between cards 26+rank and
    // 39+rank.
    for (int32_t other : {13, 9, 4, 11, 6, 3, 8}) {
      if (at == 5) break;
      if (other == r || other == game.Rules().WildRank) continue;
      cards[at] = 26 + 13 * static_cast<int32_t>(at % 2) + other;
      ++at;
    }
    // Any paying row marks the rank high. With a table whose lowest row is jacks or better, a pair
    // of jacks pays and a pair of tens does not.
    if (game.RowOf(cards) >= 0) High |= static_cast<uint16_t>(1u << r);
  }
}

bool TPatternNamer::IsWild(int32_t card) const {
  return card > 52 || (Game.Rules().WildRank != 0 && RankOfCard(card) == Game.Rules().WildRank);
}

THoldPattern TPatternNamer::Name(const std::array<int32_t, 5>& cards, uint32_t mask,
                                 THoldKind kind) const {
  THoldPattern p;
  if (kind == THoldKind::Redeal) {
    p.Family = TPatternFamily::NewDeal;
    return p;
  }
  // Holding none on a paying hand stands on it, so the hand is named as all five cards.
  if (kind == THoldKind::Stand) mask = 31;
  std::array<int32_t, 14> count{};
  uint16_t ranks = 0;
  uint32_t suits = 0;
  int32_t naturals = 0;
  for (size_t i = 0; i < 5; ++i) {
    if (!(mask & (1u << i))) continue;
    ++p.Held;
    if (IsWild(cards[i])) {
      ++p.Wilds;
      // a joker is worth less than a deuce where four deuces pay a hand of their own
      if (cards[i] > 52 && Game.Rules().WildRank != 0) ++p.Jokers;
      continue;
    }
    ++naturals;
    const int32_t r = RankOfCard(cards[i]);
    ++count[static_cast<size_t>(r)];
    ranks |= static_cast<uint16_t>(1u << r);
    suits |= 1u << SuitOfCard(cards[i]);
    if (High & (1u << r)) ++p.Highs;
  }
  // Five cards are named by the row they make. Highs is cleared so it cannot split patterns of the
  // same made hand in Key; the same holds for the other families below.
  if (p.Held == 5) {
    p.Family = TPatternFamily::Made;
    p.Row = static_cast<int8_t>(Game.RowOf(cards));
    p.Highs = 0;
    return p;
  }
  if (p.Held == 0) {
    p.Family = TPatternFamily::DrawFive;
    return p;
  }
  if (naturals == 0) {
    p.Family = TPatternFamily::WildOnly;
    return p;
  }
  // The counts cover natural cards only, so a wild beside a pair still gives Kind. FamilyText
  // names Held less Kickers: a pair of eights, a wild and one other card give THREE OF A KIND AND
  // 1 OTHER CARD.
  std::array<int32_t, 14> sorted = count;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  if (sorted[0] >= 2) {
    if (sorted[1] >= 2) {
      p.Family = TPatternFamily::TwoPairs;
      p.Kickers = static_cast<uint8_t>(naturals - sorted[0] - sorted[1]);
      p.Highs = 0;
      return p;
    }
    p.Family = TPatternFamily::Kind;
    p.Kickers = static_cast<uint8_t>(naturals - sorted[0]);
    // Only one rank can reach sorted[0] here, because sorted[1] is below 2.
    for (int32_t r = 1; r <= 13; ++r)
      if (count[static_cast<size_t>(r)] == sorted[0]) p.Ranks = static_cast<uint16_t>(1u << r);
    p.Highs = 0;
    return p;
  }
  // Suits come from natural cards only, so one natural card with a wild already counts as suited.
  const bool suited = std::popcount(suits) == 1;
  const uint32_t ways = p.Held >= 2 ? StraightsFitted(ranks) : 0;
  // The royal ranks are ace and ten to king. Wilds add no rank, so holding them keeps a royal draw
  // royal.
  if (suited && p.Held >= 2 && (ranks & ~kRoyalRanks) == 0) {
    p.Family = TPatternFamily::RoyalDraw;
    // which cards of a short draw changes what it is worth (the ace blocks straights)
    if (p.Held <= 3) p.Ranks = ranks;
    p.Highs = 0;
    return p;
  }
  if (suited && p.Held >= 2) {
    p.Family = TPatternFamily::FlushDraw;
    // Suited here means the draw also fits a straight, and so a straight flush.
    p.Suited = ways > 0;
    p.Ways = static_cast<uint8_t>(ways);
    // Where a rank is wild, a short suited draw goes by its cards: which straight flushes it
    // fits needs the wild rank less or more (an ace wants a deuce), so the count of them says
    // too little.
    if (p.Suited && naturals <= 3 && WildRank) p.Ranks = ranks;
    return p;
  }
  if (ways > 0 && p.Held >= 3) {
    p.Family = TPatternFamily::StraightDraw;
    p.Ways = static_cast<uint8_t>(ways);
    return p;
  }
  // Every natural card has a paying pair rank, and no wild is held.
  if (p.Highs == naturals && p.Wilds == 0) {
    p.Family = TPatternFamily::HighCards;
    p.Ranks = ranks;
    return p;
  }
  p.Family = TPatternFamily::Cards;
  return p;
}

std::string TPatternNamer::WildText(const THoldPattern& p) const {
  const TOddsRules& rules = Game.Rules();
  // Jokers is counted only in games that also have a wild rank, so Wilds less Jokers is the cards
  // of the wild rank. Where there are jokers but no wild rank, every wild is a joker.
  const int32_t ranked = p.Wilds - p.Jokers;
  const std::string joker = JokerWord(rules.CherryJoker),
                    jokersWord = JokerWord(rules.CherryJoker, true);
  if (rules.Jokers > 0 && rules.WildRank == 0) return Plural(p.Wilds, joker, jokersWord);
  std::string wild = rules.WildRank == 2   ? Plural(ranked, "DEUCE", "DEUCES")
                     : rules.WildRank == 7 ? Plural(ranked, "SEVEN", "SEVENS")
                                           : Plural(ranked, "WILD CARD", "WILD CARDS");
  if (p.Jokers == 0) return wild;
  const std::string jokers = Plural(p.Jokers, joker, jokersWord);
  return ranked == 0 ? jokers : wild + " AND " + jokers;
}

std::string TPatternNamer::FamilyText(const THoldPattern& p) const {
  std::string base;
  switch (p.Family) {
    case TPatternFamily::Made:
      base = p.Row >= 0 ? Game.Rows()[static_cast<size_t>(p.Row)].Title : "FIVE CARDS, NO WIN";
      break;
    case TPatternFamily::Kind: {
      static constexpr const char* kKinds[] = {
          "", "", "A PAIR", "THREE OF A KIND", "FOUR OF A KIND", "FIVE OF A KIND"};
      // Held less Kickers counts the matched natural cards plus the wilds; five or more prints
      // FIVE OF A KIND.
      base = kKinds[std::min<size_t>(5, static_cast<size_t>(p.Held - p.Kickers))];
      break;
    }
    case TPatternFamily::TwoPairs:
      base = "TWO PAIRS";
      break;
    case TPatternFamily::RoyalDraw:
      base = std::to_string(p.Held) + " TO A ROYAL FLUSH";
      break;
    case TPatternFamily::FlushDraw:
      base = std::to_string(p.Held) + (p.Suited ? " TO A STRAIGHT FLUSH" : " TO A FLUSH");
      break;
    case TPatternFamily::StraightDraw:
      base = std::to_string(p.Held) + " TO A STRAIGHT";
      break;
    case TPatternFamily::HighCards:
      base = p.Held == 1 ? "1 HIGH CARD" : std::to_string(p.Held) + " HIGH CARDS, UNSUITED";
      break;
    case TPatternFamily::Cards:
      // Wilds are named afterwards, so only natural cards are counted here.
      base = Plural(p.Held - p.Wilds, "CARD", "CARDS") + " THAT FIT NOTHING";
      break;
    case TPatternFamily::WildOnly:
      break;
    case TPatternFamily::DrawFive:
      return "NOTHING: DRAW FIVE NEW CARDS";
    case TPatternFamily::NewDeal:
      return "NOTHING: GIVE UP FOR A NEW DEAL";
  }
  if (p.Kickers > 0) base += " AND " + Plural(p.Kickers, "OTHER CARD", "OTHER CARDS");
  if (p.Wilds == 0) return base;
  const std::string wild = WildText(p);
  if (p.Family == TPatternFamily::WildOnly) return wild + " ALONE";
  // five cards kept are named by their paying hand; the wild cards are its detail
  if (p.Family == TPatternFamily::Made) return base;
  return base + " WITH " + wild;
}

std::string TPatternNamer::DetailText(const THoldPattern& p) const {
  switch (p.Family) {
    case TPatternFamily::Made:
      return p.Wilds == 0 ? "NATURAL" : WildText(p);
    case TPatternFamily::Kind:
    case TPatternFamily::RoyalDraw:
    case TPatternFamily::HighCards:
      return RankLetters(p.Ranks);
    case TPatternFamily::FlushDraw:
    case TPatternFamily::StraightDraw:
    case TPatternFamily::Cards: {
      std::string out;
      // Without listed ranks, a straight draw or a suited flush draw reports its straights. Four
      // natural cards say OPEN with two or more and INSIDE with one. Other draws give the count,
      // as in 3 STRAIGHTS.
      if (p.Ranks != 0)
        out = RankLetters(p.Ranks);
      else if (p.Family != TPatternFamily::Cards &&
               (p.Family == TPatternFamily::StraightDraw || p.Suited))
        out = p.Held == 4 && p.Wilds == 0 ? (p.Ways >= 2 ? "OPEN" : "INSIDE")
                                          : Plural(p.Ways, "STRAIGHT", "STRAIGHTS");
      // High is empty when no pair pays, and then no high count appears; "HIGH" reads the same for
      // one or many.
      if (High != 0) {
        if (!out.empty()) out += ", ";
        out += Plural(p.Highs, "HIGH", "HIGH");
      }
      return out;
    }
    default:
      return "";
  }
}

}  // namespace lx
