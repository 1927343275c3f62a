// Strategy cards: the named patterns of holds, and the card of published games.
#include <gtest/gtest.h>

#include "odds/lxcardtext.h"
#include "odds/lxholdpattern.h"
#include "odds/lxstrategy.h"
#include "oddsfixture.h"

namespace lx {
namespace {

std::string Named(const TPatternNamer& namer, const char* cards, uint32_t mask,
                  THoldKind kind = THoldKind::Draw) {
  const THoldPattern p = namer.Name(Cards(cards), mask, kind);
  const std::string detail = namer.DetailText(p);
  return namer.FamilyText(p) + (detail.empty() ? "" : " / " + detail);
}

TEST(HoldPattern, NamesWhatTheHeldCardsAreToAPlayer) {
  const TOddsFixture jacks(10, kJacks96);
  const TPatternNamer namer(*jacks.Game);
  struct TCase {
    const char* Cards;
    uint32_t Mask;
    const char* Name;
  } cases[] = {
      {"KS QS JS TS 2C", 0b01111, "4 TO A ROYAL FLUSH"},
      {"KS QS JS 9S 2C", 0b01111, "4 TO A STRAIGHT FLUSH / INSIDE, 3 HIGH"},
      {"8S 7H 6S 5D 2C", 0b01111, "4 TO A STRAIGHT / OPEN, 0 HIGH"},
      {"AS 2H 3S 4D 9C", 0b01111, "4 TO A STRAIGHT / INSIDE, 1 HIGH"},
      {"QS JS 3H 5D 9C", 0b00011, "2 TO A ROYAL FLUSH / Q J"},
      {"QS JH 3H 5D 9C", 0b00011, "2 HIGH CARDS, UNSUITED / Q J"},
      {"JS JH 3H 5D 9C", 0b00011, "A PAIR / J"},
      {"JS JH 3H 3D 9C", 0b01111, "TWO PAIRS"},
      {"JS JH 3H 3D 9C", 0b00111, "A PAIR AND 1 OTHER CARD / J"},
      {"2S 5S 8S KS 9C", 0b01111, "4 TO A FLUSH / 1 HIGH"},
      {"KS KH KD 3D 3C", 0b11111, "FULL HOUSE / NATURAL"},
      {"KS 7H 4D 3D 9C", 0, "NOTHING: DRAW FIVE NEW CARDS"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Named(namer, c.Cards, c.Mask), c.Name) << c.Cards;

  // wild cards are counted apart, by their name in the game
  const TOddsFixture deuces(12, kFullPayDeuces);
  const TPatternNamer wild(*deuces.Game);
  EXPECT_EQ(Named(wild, "2S 2H 9D 5C 7S", 0b00011), "2 DEUCES ALONE");
  EXPECT_EQ(Named(wild, "2S KH QH JH 7S", 0b01111), "4 TO A ROYAL FLUSH WITH 1 DEUCE");
  EXPECT_EQ(Named(wild, "2S 2H 9D 9C 7S", 0b01111), "FOUR OF A KIND WITH 2 DEUCES / 9");
  EXPECT_EQ(Named(wild, "2S 2H 9D 9C 9S", 0b11111), "FIVE OF A KIND / 2 DEUCES");
  // a short suited draw goes by its cards where a rank is wild
  EXPECT_EQ(Named(wild, "2S 5S 6S 7D 9C", 0b00111), "3 TO A STRAIGHT FLUSH WITH 1 DEUCE / 6 5");

  // where deuces and a joker are wild, the joker is named apart
  const TOddsFixture mixed(6, nullptr);
  const TPatternNamer both(*mixed.Game);
  EXPECT_EQ(Named(both, "2S 9D 5C 7S JOKER", 0b10001), "1 DEUCE AND 1 JOKER ALONE");
  EXPECT_EQ(Named(both, "KS 9D 5C 7S JOKER", 0b10000), "1 JOKER ALONE");
  EXPECT_EQ(Named(both, "2S 2D 5C 7S JOKER", 0b10011), "2 DEUCES AND 1 JOKER ALONE");

  // fruit poker: its sevens are wild and its joker is the cherry the player sees
  const TOddsFixture fruit(60, nullptr);
  const TPatternNamer cherry(*fruit.Game);
  EXPECT_EQ(Named(cherry, "7S 9D 5C 2S JOKER", 0b10001), "1 SEVEN AND 1 CHERRY ALONE");
  EXPECT_EQ(Named(cherry, "KS 9D 5C 2S JOKER", 0b10000), "1 CHERRY ALONE");
  EXPECT_EQ(HoldWords(Cards("KS 9D 5C 2S JOKER"), 0b10001, false, true),
            std::string("HOLD K") + kSuitGlyphs[3] + " CHERRY");
}

// The first line of the card with that pattern ("STRAIGHT" is not "STRAIGHT FLUSH"; "A PAIR (A"
// is the line of pairs that starts with aces), -1 when it has none.
int32_t LineOf(const TStrategyCard& card, const std::string& pattern) {
  const bool prefix = pattern.find('(') != std::string::npos;
  for (size_t i = 0; i < card.Lines.size(); ++i) {
    const std::string& text = card.Lines[i].Text;
    if (text == pattern || text.rfind(prefix ? pattern : pattern + " (", 0) == 0)
      return static_cast<int32_t>(i);
  }
  return -1;
}

void ExpectOrder(const TStrategyCard& card, const std::vector<std::string>& order) {
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    const int32_t a = LineOf(card, order[i]);
    const int32_t b = LineOf(card, order[i + 1]);
    ASSERT_GE(a, 0) << order[i];
    ASSERT_GE(b, 0) << order[i + 1];
    EXPECT_LT(a, b) << order[i] << " before " << order[i + 1];
  }
}

TEST(StrategyCard, JacksOrBetterFollowsThePublishedStrategyAndNearlyReachesTheBestReturn) {
  const TOddsFixture jacks(10, kJacks96);
  const TStrategyCard card = MakeStrategyCard(*jacks.Table);
  // the published strategy of full-pay 9/6 Jacks or Better, first to last
  ExpectOrder(card, {"ROYAL FLUSH", "STRAIGHT FLUSH", "FOUR OF A KIND", "4 TO A ROYAL FLUSH",
                     "FULL HOUSE", "THREE OF A KIND", "TWO PAIRS", "A PAIR (A",
                     "3 TO A ROYAL FLUSH", "4 TO A FLUSH", "A PAIR (2", "2 TO A ROYAL FLUSH",
                     "2 HIGH CARDS, UNSUITED", "1 HIGH CARD", "NOTHING: DRAW FIVE NEW CARDS"});
  ExpectOrder(card, {"4 TO A ROYAL FLUSH", "STRAIGHT", "4 TO A STRAIGHT FLUSH", "TWO PAIRS"});
  // four to an open straight of three high cards (K Q J T) is held before a low pair
  ExpectOrder(card, {"4 TO A STRAIGHT (OPEN, 3", "A PAIR (2", "4 TO A STRAIGHT (OPEN, 0",
                     "3 TO A STRAIGHT FLUSH (1 STRAIGHT, 0"});
  EXPECT_NEAR(card.OptimalReturn, 0.995439, 1e-6);
  EXPECT_GT(card.CardReturn, card.OptimalReturn - 0.001);
  EXPECT_LE(card.CardReturn, card.OptimalReturn + 1e-12);
}

TEST(StrategyCard, WildCardsGetLinesOfTheirOwn) {
  const TOddsFixture deuces(12, kFullPayDeuces);
  const TStrategyCard card = MakeStrategyCard(*deuces.Table);
  // with three deuces only a wild royal flush or five of a kind beats the deuces alone
  ExpectOrder(card, {"4 DEUCES ALONE", "3 DEUCES ALONE", "STRAIGHT FLUSH", "2 DEUCES ALONE",
                     "1 DEUCE ALONE", "NOTHING: DRAW FIVE NEW CARDS"});
  EXPECT_GT(card.CardReturn, card.OptimalReturn - 0.001);
}

// A joker is not a deuce where four deuces pay a hand of their own, and a short suited draw is
// worth what its very cards make of it: the cards of wild-card games come near the best play.
TEST(StrategyCard, WildCardGamesComeWithinATenthOfAPointOfTheBestPlay) {
  for (const int32_t type : {6, 2}) {
    const TOddsFixture game(type, nullptr);
    const TStrategyCard card = MakeStrategyCard(*game.Table);
    EXPECT_GT(card.CardReturn, card.OptimalReturn - 0.001) << type;
    EXPECT_LE(card.CardReturn, card.OptimalReturn + 1e-12) << type;
  }
}

}  // namespace
}  // namespace lx
