/*
 * Checks the game catalog that TLxGameManager builds when constructed, along with its lookups by
 * type, by identifier and by hand. Each entry's type, identifier, group, texts and pay table are
 * compared with a fixed table of facts kept in catalog order. Pay-table rows are checked in three
 * ways: each hand code must equal what HandCodeOf gives for the row's identifier, no hand may
 * repeat, and the pay values must add up to a known sum. A further test reads the art description
 * files from the source tree and checks that any "... OR BETTER" text shown for a video poker
 * machine names a hand that machine pays. HandCodeOf and HandTitle are also checked on their own,
 * including unknown identifiers and wrong letter case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/lxutils.h"
#include "gamecore/lxgamemanager.h"
#include "gamecore/lxpokerrules.h"

namespace lx {

namespace {

// Expected facts for one catalog entry; Rows of 0 marks an empty pay table, whose null FirstHand
// and LastHand are never read because the test only reads them when Rows > 0.
struct TEntryFacts {
  int32_t GameType;
  const char* IDStr;
  int32_t GroupID;
  int32_t Rows;
  int32_t PaySum;  // sum of the pay table's values: catches a mistyped row
  const char* FirstHand;
  const char* LastHand;
};

// Catalog order.
const TEntryFacts kFacts[] = {
    {1, "LXG_VP_LUMIOBONUS", 1, 11, 1485, "HAND_FIVEOFAKIND", "HAND_3XLUMIO"},
    {2, "LXG_VP_LUMIOBONUS2", 1, 11, 1772, "HAND_ROYALFLUSH_N", "HAND_3XLUMIO"},
    {3, "LXG_VP_DOUBLEJOKER", 1, 10, 972, "HAND_ROYALFLUSH_N", "HAND_TWOPAIRS"},
    {4, "LXG_VP_DOUBLEJOKER2", 1, 10, 100, "HAND_FIVEOFAKIND", "HAND_HIGHPAIR"},
    {5, "LXG_VP_AMERICANPOKER", 1, 9, 1056, "HAND_FIVEOFAKIND", "HAND_TWOPAIRS"},
    {6, "LXG_VP_AMERICANPOKER2", 1, 11, 5039, "HAND_FIVEOFAKIND_D", "HAND_THREEOFAKIND"},
    {10, "LXG_VP_JACKSORBETTER", 1, 9, 350, "HAND_ROYALFLUSH", "HAND_HIGHPAIR"},
    {11, "LXG_VP_JACKSORBETTER2", 1, 11, 618, "HAND_ROYALFLUSH", "HAND_HIGHPAIR"},
    {16, "LXG_VP_DOUBLEBONUS", 1, 11, 1167, "HAND_ROYALFLUSH", "HAND_HIGHPAIR"},
    {17, "LXG_VP_DDOUBLEBONUS", 1, 13, 1727, "HAND_ROYALFLUSH", "HAND_HIGHPAIR"},
    {18, "LXG_VP_TENSORBETTER", 1, 9, 346, "HAND_ROYALFLUSH", "HAND_HIGHPAIR10"},
    {12, "LXG_VP_DEUCESWILD", 1, 10, 562, "HAND_ROYALFLUSH_N", "HAND_THREEOFAKIND"},
    {13, "LXG_VP_DEUCESWILD2", 1, 11, 4864, "HAND_FIVEOFAKIND_D", "HAND_THREEOFAKIND"},
    {14, "LXG_VP_JOKERWILD", 1, 10, 788, "HAND_ROYALFLUSH_N", "HAND_TWOPAIRS"},
    {15, "LXG_VP_JOKERWILD2", 1, 10, 1466, "HAND_FIVEOFAKIND", "HAND_HIGHPAIR"},
    {31, "LXG_SLOT_3X3FRUITS", 2, 38, 3560, "HAND_SEVEN3LINE", "HAND_EMPTYALLFULL"},
    {32, "LXG_SLOT_3X3FRUITS2", 2, 37, 3584, "HAND_SEVEN3LINE", "HAND_EMPTYALLFULL"},
    {33, "LXG_SLOT_3X3MUSIC", 2, 34, 4907, "HAND_SEVEN1LINE", "HAND_EMPTYALLFULL"},
    {34, "LXG_SLOT_3X3VEGAS", 2, 38, 5059, "HAND_SEVEN1LINE", "HAND_EMPTYALLFULL"},
    {60, "LXG_VP_FRUITPOKER", 1, 9, 839, "HAND_ROYALFLUSH_N", "HAND_THREEOFAKIND"},
    {41, "LXG_SLOT_1X3FRUITS", 2, 0, 0, nullptr, nullptr},
    {51, "LXG_SLOT_3X5FRUITS", 2, 0, 0, nullptr, nullptr},
    {52, "LXG_SLOT_3X5POKER", 2, 0, 0, nullptr, nullptr},
};

}  // namespace

// Games is compared with kFacts index by index, so an entry added, dropped or moved fails here;
// the size assert runs first so the loop never reads past the end of Games.
TEST(GameManager, CatalogHoldsEveryEntryInOrder) {
  TLxGameManager manager;
  EXPECT_EQ(manager.PokerGroup.Title, "VIDEO POKER");
  EXPECT_EQ(manager.PokerGroup.GroupID, 1);
  EXPECT_EQ(manager.SlotGroup.Title, "SLOT MACHINES");
  EXPECT_EQ(manager.SlotGroup.GroupID, 2);
  ASSERT_EQ(manager.Games.size(), std::size(kFacts));
  std::set<std::string> ids;
  for (size_t i = 0; i < std::size(kFacts); ++i) {
    const TEntryFacts& facts = kFacts[i];
    const TGameInfo& game = *manager.Games[i];
    SCOPED_TRACE(facts.IDStr);
    EXPECT_EQ(game.GameType, facts.GameType);
    EXPECT_EQ(game.IDStr, facts.IDStr);
    ASSERT_NE(game.Group, nullptr);
    // GroupID 1 selects the poker group and any other value the slot group, the two groups checked
    // at the top.
    EXPECT_EQ(game.Group, facts.GroupID == 1 ? &manager.PokerGroup : &manager.SlotGroup);
    EXPECT_FALSE(game.Title.empty());
    EXPECT_FALSE(game.Description.empty());
    EXPECT_EQ(game.PreviewIndex, 0);
    // set::insert returns false for an identifier already seen, so two entries sharing an IDStr
    // fail.
    EXPECT_TRUE(ids.insert(game.IDStr).second);
    // rfind from position 0 is a prefix test: it returns 0 only when IDStr starts with its group's
    // prefix.
    EXPECT_EQ(game.IDStr.rfind(facts.GroupID == 1 ? "LXG_VP_" : "LXG_SLOT_", 0), 0u);

    ASSERT_EQ(game.PayTable.Count(), facts.Rows);
    int32_t sum = 0;
    std::set<std::string> hands;
    for (int32_t r = 0; r < game.PayTable.Count(); ++r) {
      const TGameHand& row = *game.PayTable.Items(r);
      sum += row.Value;
      // A row's stored code must be what HandCodeOf yields for its identifier and never -1, the
      // unknown code, so every catalog hand is a known identifier.
      EXPECT_EQ(row.HandCode, HandCodeOf(row.HandIDStr)) << row.HandIDStr;
      EXPECT_NE(row.HandCode, -1) << row.HandIDStr;
      EXPECT_TRUE(hands.insert(row.HandIDStr).second) << row.HandIDStr;
    }
    // Example: type 10 has 9 rows whose values add up to 350; one mistyped value changes the sum.
    EXPECT_EQ(sum, facts.PaySum);
    if (facts.Rows > 0) {
      EXPECT_EQ(game.PayTable.Items(0)->HandIDStr, facts.FirstHand);
      EXPECT_EQ(game.PayTable.Items(facts.Rows - 1)->HandIDStr, facts.LastHand);
    }
  }
  // The results of FindByType are used without a null check because types 60, 13, 41, 52 and 51
  // all appear in kFacts.
  EXPECT_EQ(manager.FindByType(60)->Title, "FRUIT POKER");
  EXPECT_EQ(manager.FindByType(60)->Description,
            "52 cards + cherry, 7 and cherry is wild, DoubleUp Beat the Dealer");
  EXPECT_EQ(manager.FindByType(13)->Title, "JOKERS AND DEUCES WILD II");
  // Types 41 and 52 must carry the very same description text.
  EXPECT_EQ(manager.FindByType(41)->Description, manager.FindByType(52)->Description);
  EXPECT_EQ(manager.FindByType(51)->Description.rfind("Multiple Line slot machines let", 0), 0u);
}

// The lobby and the help show the description: it must name the double-up the machine plays.
TEST(GameManager, PokerDescriptionsNameTheDoubleUpPlayed) {
  TLxGameManager manager;
  const char* const kinds[] = {"BIG/SMALL", "RED/BLACK", "BEAT THE DEALER"};
  for (const auto& entry : manager.Games) {
    const TGameInfo& game = *entry;
    // PokerConfigOf returns null for machines without a poker config, and those are skipped.
    const TPokerConfig* config = PokerConfigOf(game.GameType);
    if (!config) continue;
    // The description is upper-cased so the search ignores letter case.
    const std::string text = UpperCase(game.Description);
    // Each kind must appear exactly when its index is the config's DoubleUpKind (0 BIG/SMALL, 1
    // RED/BLACK, 2 BEAT THE DEALER); for example, a description saying "Beat the Dealer" needs
    // kind 2 and must name no other kind.
    for (uint8_t kind = 0; kind < 3; ++kind)
      EXPECT_EQ(text.find(kinds[kind]) != std::string::npos, kind == config->DoubleUpKind)
          << game.GameType << ": " << game.Description;
  }
}

// A machine's face (its logo and its lobby picture) names the lowest hand it pays only where the
// machine pays it: "KINGS OR BETTER" on a machine that pays from two pairs misleads.
TEST(GameManager, ThePicturesOfAMachineNameOnlyHandsItPays) {
  TLxGameManager manager;
  int32_t named = 0;
  for (const char* file : {"gamelogos.art", "poker.art", "mainroom.art"}) {
    // The files are read from data/art under TESSARO_SOURCE_DIR, the source tree, not from a build
    // folder.
    std::ifstream in(std::string(TESSARO_SOURCE_DIR) + "/data/art/" + file);
    ASSERT_TRUE(in) << file;
    const TGameInfo* game = nullptr;  // the machine of the picture being read
    for (std::string line; std::getline(in, line);) {
      // Lines starting with '#' are skipped.
      if (line.rfind('#', 0) == 0) continue;
      // An "image " line starts a new picture: the machine is cleared and set again only when the
      // line holds an LXG_VP_ identifier, cut at the next space; when no space follows, find gives
      // npos and substr takes the rest of the line.
      if (line.rfind("image ", 0) == 0) {
        game = nullptr;
        const size_t id = line.find("LXG_VP_");
        if (id != std::string::npos)
          game = manager.FindByIDStr(line.substr(id, line.find(' ', id) - id));
        continue;
      }
      const size_t better = line.find(" OR BETTER");
      // Lines seen before any image line, lines of pictures with no poker machine, and lines
      // without " OR BETTER" are all ignored.
      if (!game || better == std::string::npos) continue;
      // The rank word starts just after the last quote, space or '=' before " OR BETTER"; if none
      // exists, npos + 1 wraps to 0. Example: in text="JACKS OR BETTER" the start lands on J, and
      // adding 10, the length of " OR BETTER", gives "JACKS OR BETTER".
      const size_t start = line.find_last_of("\" =", better - 1) + 1;  // the rank's word
      const std::string hand = line.substr(start, better + 10 - start);
      bool paid = false;
      for (int32_t r = 0; r < game->PayTable.Count(); ++r)
        paid |= HandTitle(game->PayTable.Items(r)->HandIDStr) == hand;
      EXPECT_TRUE(paid) << file << ": " << game->IDStr << " names " << hand;
      ++named;
    }
  }
  EXPECT_GE(named, 3);  // the jacks, the tens and the joker machines
}

TEST(GameManager, PayTablesKeepTheirStoredOrder) {
  TLxGameManager manager;
  // Row indices follow the stored row order: in type 11, HAND_STREETFLUSH is row 1 and
  // HAND_POKER_ACES is row 2.
  const TGameInfo& bonus = *manager.FindByType(11);
  EXPECT_EQ(bonus.IndexOfHand("HAND_STREETFLUSH"), 1);
  EXPECT_EQ(bonus.IndexOfHand("HAND_POKER_ACES"), 2);
  EXPECT_EQ(bonus.PayOf("HAND_POKER_ACES"), 80);
  const TGameInfo& lumio = *manager.FindByType(1);
  EXPECT_EQ(lumio.IndexOfHand("HAND_3XLUMIO"), 10);
  EXPECT_EQ(lumio.PayOf("HAND_3XLUMIO"), 13);
  const TGameInfo& fruits = *manager.FindByType(31);
  EXPECT_EQ(fruits.IndexOfHand("HAND_BARALLFULL"), 3);
  EXPECT_EQ(fruits.PayOf("HAND_BONUSALL1"), 1);
  EXPECT_EQ(fruits.PayOf("HAND_REELNORMAL6LINE"), 12);
  EXPECT_EQ(manager.FindByType(34)->PayOf("HAND_BAR6LINE"), 60);
}

TEST(GameManager, Lookups) {
  TLxGameManager manager;
  EXPECT_EQ(manager.FindByType(7), nullptr);
  // FindByIDStr matches letter case exactly, whereas PayOf and IndexOfHand below ignore case in
  // hand names.
  EXPECT_EQ(manager.FindByIDStr("lxg_vp_jokerwild"), nullptr);
  ASSERT_NE(manager.FindByIDStr("LXG_VP_JOKERWILD"), nullptr);
  EXPECT_EQ(manager.FindByIDStr("LXG_VP_JOKERWILD")->GameType, 14);

  const TGameInfo& jacks = *manager.FindByType(10);
  EXPECT_EQ(jacks.PayOf("hand_flush"), 6);
  EXPECT_EQ(jacks.IndexOfHand("Hand_RoyalFlush"), 0);
  // A hand missing from the table gives -1 from both PayOf and IndexOfHand, and PayOfCode gives -1
  // for a code no row holds.
  EXPECT_EQ(jacks.PayOf("HAND_FIVEOFAKIND"), -1);
  EXPECT_EQ(jacks.IndexOfHand("HAND_FIVEOFAKIND"), -1);
  EXPECT_EQ(jacks.PayOfCode(hcHighPair), 1);
  EXPECT_EQ(jacks.PayOfCode(hcNothing), -1);
  // Type 5 ends its table at two pairs, so it has no HAND_HIGHPAIR row.
  EXPECT_EQ(manager.FindByType(5)->PayOf("HAND_HIGHPAIR"), -1);

  const TGameInfo& american2 = *manager.FindByType(6);
  // Code 20 belongs to several identifiers (HAND_FIVEOFAKIND_D and HAND_SEQUENTIAL_N), so
  // HandIDOfCode returns the identifier of the game's own row with that code, or HAND_NOTHING when
  // no row has it, as in type 1.
  EXPECT_EQ(american2.HandIDOfCode(20), "HAND_FIVEOFAKIND_D");
  EXPECT_TRUE(american2.HasHandCode(20));
  EXPECT_EQ(manager.FindByType(1)->HandIDOfCode(20), "HAND_NOTHING");
  EXPECT_FALSE(manager.FindByType(1)->HasHandCode(20));
  // The same hand sits at different indices in different tables: row 2 in type 6 and row 1 in type
  // 12.
  EXPECT_EQ(american2.IndexOfHand("HAND_POKER_D"), 2);
  EXPECT_EQ(manager.FindByType(12)->IndexOfHand("HAND_POKER_D"), 1);
}

// AddPay appends rows in call order and stores the code HandCodeOf gives, which is -1 both for an
// unknown identifier and for a lower-case spelling.
TEST(GameManager, AddPayAppendsAndCodesTheRow) {
  TGameInfo game;
  game.AddPay("HAND_FLUSH", 5);
  game.AddPay("HAND_UNKNOWN", 3);
  game.AddPay("HAND_SEQUENTIAL_N", 7);
  game.AddPay("HAND_flush", 9);  // not an identifier: compared case-sensitively
  ASSERT_EQ(game.PayTable.Count(), 4);
  EXPECT_EQ(game.PayTable.Items(0)->HandCode, hcFlush);
  EXPECT_EQ(game.PayTable.Items(1)->HandCode, -1);
  EXPECT_EQ(game.PayTable.Items(3)->HandCode, -1);
  // PayOf returns the first row whose name matches ignoring case, so row 0 (pay 5) wins over row 3
  // (pay 9).
  EXPECT_EQ(game.PayOf("HAND_FLUSH"), 5);  // the first row that matches ignoring case
  EXPECT_EQ(game.IndexOfHand("hand_flush"), 0);
  // Rows with code -1 are matched like any other code, so PayOfCode(-1) finds HAND_UNKNOWN, the
  // first such row, with pay 3.
  EXPECT_EQ(game.PayOfCode(-1), 3);
  EXPECT_EQ(game.HandIDOfCode(20), "HAND_SEQUENTIAL_N");
  EXPECT_EQ(game.PayOfCode(20), 7);
}

// HandCodeOf maps an identifier to its code and HandTitle maps it to its display title; both are
// case-sensitive and give -1 and an empty title for anything unknown.
TEST(GameManager, HandTable) {
  struct TCase {
    const char* IDStr;
    int32_t Code;
    const char* Title;
  };
  const TCase cases[] = {
      {"HAND_NOTHING", 0, "NOTHING"},
      {"HAND_HIGHPAIR", 11, "JACKS OR BETTER"},
      {"HAND_3XLUMIO", 13, "3 X LUMIO"},
      {"HAND_FIVEOFAKIND_D", 20, "4 DEUCES AND JOKER"},
      {"HAND_SEQUENTIAL_N", 20, "SEQUENTIAL ROYAL FLUSH"},
      {"HAND_POKER_2TO10", 22, "4 OF A KIND (2's thru 10's)"},
      {"HAND_POKER_2TO4_WATO4", 28, "4 2,3 or 4 w/A,2,3,4"},
      {"HAND_REELNORMAL1LINE", 31, "PEACH/GUITAR LINE"},
      {"HAND_REELNORMAL4LINE", 34, "DIAMOND/ACCORDION LINE"},
      {"HAND_REELNORMAL6LINE", 36, "APPLE LINE"},
      {"HAND_NORMALALLFULL", 37, "ALL FRUITS"},
      {"HAND_CHERRYLINEF2", 44, "2 X CHERRY LINE"},
      {"HAND_SEVEN3LINE", 53, "777 LINE"},
      {"HAND_SEVENALL1", 61, "1 X 7"},
      {"HAND_SEVENALL9", 69, "9 X 7"},
      {"HAND_BAR1LINE", 71, "BAR1 LINE"},
      {"HAND_BAR6LINE", 76, "BAR6 LINE"},
      {"HAND_BARALLLINE", 77, "MIXED BAR LINE"},
      {"HAND_BONUS1LINE", 91, "SUPER BAR LINE"},
      {"HAND_BONUSALL1", 101, "1 X SUPER BAR"},
      {"HAND_BONUSALL5", 105, "5 X SUPER BAR"},
      {"HAND_BONUSALL9", 109, "9 X SUPER BAR"},
      {"HAND_EMPTYALLFULL", 110, "ALL EMPTY"},
      // unknown, and letter case matters
      {"X", -1, ""},
      {"", -1, ""},
      {"hand_nothing", -1, ""},
      {"HAND_SEVENALL0", -1, ""},
      {"HAND_BONUSALL10", -1, ""},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(HandCodeOf(c.IDStr), c.Code) << c.IDStr;
    EXPECT_EQ(HandTitle(c.IDStr), c.Title) << c.IDStr;
  }
  // Every code 61..69 and 101..109 is taken, each by the identifier ending in its digit.
  for (int32_t i = 1; i <= 9; ++i) {
    // Example: i = 5 gives HAND_SEVENALL5 code 65 with title "5 X 7", and HAND_BONUSALL5 code 105;
    // digits outside 1..9 are unknown, as the cases above show.
    EXPECT_EQ(HandCodeOf("HAND_SEVENALL" + std::to_string(i)), 60 + i);
    EXPECT_EQ(HandTitle("HAND_SEVENALL" + std::to_string(i)), std::to_string(i) + " X 7");
    EXPECT_EQ(HandCodeOf("HAND_BONUSALL" + std::to_string(i)), 100 + i);
  }
}

}  // namespace lx
