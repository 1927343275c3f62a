// The figures the help build keeps: the strategy cards read back exactly as written, and a tool's
// figures computed once per program fingerprint.
#include <gtest/gtest.h>

#include "figurecache.h"
#include "persistence/persistence_fixture.h"
#include "strategycards.h"

namespace helpgen {
namespace {

// Every value below must come back bit for bit, because the comparisons use exact equality and no
// tolerance.
TEST(StrategyCards, ReadBackExactlyAsWritten) {
  lx::TStrategyCard card;
  // The numbers are chosen so that a text form that rounds would change them: 0.1 + 0.2 is not
  // exactly 0.3, 1.0 / 3.0 has no short decimal form, and 1e-9 and -0.5 check the exponent and the
  // sign.
  card.Lines = {{"4 TO A ROYAL FLUSH", 18.3659574468085, 0.1 + 0.2},
                {"A PAIR (A K Q J; 2/1 HIGH)", 1.0 / 3.0, 1e-9},
                {"  SPACES KEPT ", -0.5, 0}};
  card.CardReturn = 0.99543;
  card.OptimalReturn = 0.995439;
  card.Deals = 2598960;
  card.ThreeDeal = true;
  // The second card is default-constructed, so the reader must also accept a card with no lines.
  const TStrategyCards cards = {{"LXG_VP_ONE", card}, {"LXG_VP_TWO", lx::TStrategyCard{}}};
  const auto back = ReadStrategyCards(StrategyCardsText(cards));
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->size(), 2u);
  const lx::TStrategyCard& one = back->at("LXG_VP_ONE");
  EXPECT_EQ(one.CardReturn, card.CardReturn);
  EXPECT_EQ(one.OptimalReturn, card.OptimalReturn);
  EXPECT_EQ(one.Deals, card.Deals);
  EXPECT_TRUE(one.ThreeDeal);
  ASSERT_EQ(one.Lines.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(one.Lines[i].Text, card.Lines[i].Text);
    EXPECT_EQ(one.Lines[i].Value, card.Lines[i].Value);
    EXPECT_EQ(one.Lines[i].Share, card.Lines[i].Share);
  }
  EXPECT_TRUE(back->at("LXG_VP_TWO").Lines.empty());

  // a file cut short or with a line too many is not taken for cards
  const std::string text = StrategyCardsText({{"LXG_VP_ONE", card}});
  // text.size() - 2 skips the final newline, so rfind finds the newline before the last line; the
  // substring drops that line and the reader must refuse the rest.
  EXPECT_FALSE(ReadStrategyCards(text.substr(0, text.rfind('\n', text.size() - 2) + 1)));
  EXPECT_FALSE(ReadStrategyCards(text + "0.5 0.5 EXTRA\n"));
  // A single header line with nothing after it must be refused too.
  EXPECT_FALSE(ReadStrategyCards("LXG_VP_ONE 2 0.9 0.9 1 0\n"));
}

using FigureCache = lx::TempFolderTest;

TEST_F(FigureCache, ComputesOncePerProgramAndRecomputesACacheItCannotRead) {
  int computed = 0;
  // Each run writes to a different output file but shares one cache folder, so the second run can
  // only get its figures from the cache.
  const auto run = [&](const std::string& out) {
    const std::string outPath = Root + out;
    const std::string cache = Root + "cache";
    const char* argv[] = {"tool", "--out", outPath.c_str(), "--cache", cache.c_str()};
    return RunCachedFigures(
        "tool", 5, const_cast<char**>(argv),
        [&] {
          // Counts the calls, so the test can tell a computation from a cache hit.
          ++computed;
          return std::string("FIGURES\n");
        },
        [](const std::string& text) { return text == "FIGURES\n"; });
  };
  ASSERT_EQ(run("one.txt"), 0);
  ASSERT_EQ(run("two.txt"), 0);
  EXPECT_EQ(computed, 1);
  EXPECT_EQ(Read("one.txt"), "FIGURES\n");
  EXPECT_EQ(Read("two.txt"), "FIGURES\n");

  // a damaged cache entry is computed again and replaced
  const auto entries = lx::ListFiles(Root + "cache/");
  ASSERT_EQ(entries.size(), 1u);
  // Overwrites the only entry with a prefix of the figures, which the check rejects, so the next
  // run must compute again and rewrite the entry.
  Write("cache/" + entries[0], "FIGU");
  ASSERT_EQ(run("three.txt"), 0);
  EXPECT_EQ(computed, 2);
  EXPECT_EQ(Read("three.txt"), "FIGURES\n");
  EXPECT_EQ(Read("cache/" + entries[0]), "FIGURES\n");

  // With no --cache among the arguments, the run is expected to return 2.
  const char* bare[] = {"tool", "--out", "x"};
  EXPECT_EQ(RunCachedFigures(
                "tool", 3, const_cast<char**>(bare), [] { return std::string(); },
                [](const std::string&) { return true; }),
            2);
}

}  // namespace
}  // namespace helpgen
