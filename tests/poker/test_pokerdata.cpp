/*
 * Tests TPokerData against a data file in a fresh temporary folder for each test. Loading with no
 * file gives the defaults. A saved file is read back with the Lumio number and jackpots reset and
 * the first meter refilled. Damaged text loads without throwing. The per-bet pools, meters and
 * Lumio sequence follow their rules in memory. The fixture makes the folder in its constructor and
 * removes the file, then the folder, in its destructor, so each test starts with no file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/lxfiles.h"
#include "poker/pokerdata.h"

namespace lx {

namespace {

class PokerDataFile : public ::testing::Test {
 protected:
  PokerDataFile() {
    // mkdtemp overwrites the XXXXXX in place, so the pattern must be a writable array rather than
    // a string literal.
    char pattern[] = "/tmp/lxpokerdata-XXXXXX";
    const char* made = mkdtemp(pattern);
    // When mkdtemp fails it returns null, and the test file then goes straight into /tmp.
    Folder = std::string(made ? made : "/tmp") + "/";
    Path = Folder + "LXG_VP_TEST.dat";
  }
  ~PokerDataFile() override {
    // The file goes first because std::remove deletes only an empty directory.
    std::remove(Path.c_str());
    std::remove(Folder.c_str());
  }
  void Write(const std::string& text) const {
    // Binary mode writes the text byte for byte, so the damaged-file test's embedded zero byte
    // reaches the file unchanged.
    std::ofstream out(Path, std::ios::binary);
    out << text;
  }
  std::string Read() const {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string Folder, Path;
};

TEST_F(PokerDataFile, ANewFileStartsAtLumioFiveAndJackpotOne) {
  TPokerData data;
  data.FileName = Path;
  data.Load();
  EXPECT_EQ(data.LumioNumber, 5);
  EXPECT_EQ(data.AmericanJackpot, 1);
  EXPECT_EQ(data.DupWinJackpot, 1);
  EXPECT_EQ(data.LumioStats->Count(), 0);
  EXPECT_EQ(data.LumioCount(10), 0);
  EXPECT_EQ(data.MiniBonus(2), 2);
  EXPECT_EQ(data.DoubleUpLimit, 10);
  // The visit lists the common hands even before they come up.
  ASSERT_EQ(data.VisitStats->GameHands->Count(), 12);
  EXPECT_EQ(data.VisitStats->GameHands->Items(0)->HandIDStr, "HAND_FIVEOFAKIND");
  EXPECT_EQ(data.VisitStats->GameHands->Items(11)->HandIDStr, "HAND_3XLUMIO");
}

TEST_F(PokerDataFile, LoadCorrectsTheLumioNumberTheFirstMeterAndTheJackpots) {
  TPokerData saved;
  saved.FileName = Path;
  saved.LumioNumber = 12;
  saved.SetLumioCount(10, 3);
  saved.SetLumioCount(20, 4);
  saved.SetMiniBonus(2, 40);
  saved.AmericanJackpot = 0;
  saved.Save();
  const std::string text = Read();
  EXPECT_EQ(text.rfind("<PokerData>", 0), 0u) << text;
  EXPECT_NE(text.find("<LumioNumber>12</LumioNumber>"), std::string::npos) << text;

  TPokerData data;
  data.FileName = Path;
  data.Load();
  EXPECT_EQ(data.LumioNumber, 5);
  EXPECT_EQ(data.LumioCount(10), 9);  // the first meter always comes back as nine lamps
  EXPECT_EQ(data.LumioCount(20), 4);
  EXPECT_EQ(data.MiniBonus(2), 40);
  EXPECT_EQ(data.AmericanJackpot, 1);
  EXPECT_EQ(data.DupWinJackpot, 1);
}

TEST_F(PokerDataFile, ADamagedFileKeepsWhatWasReadAndNeverThrows) {
  Write("<PokerData><LumioNumber>8</LumioNumber><LumioStats><LxStoreItem><DataInt>x");
  TPokerData data;
  data.FileName = Path;
  EXPECT_NO_THROW(data.Load());
  EXPECT_GE(data.LumioNumber, 5);
  EXPECT_LE(data.LumioNumber, 10);
  EXPECT_EQ(data.AmericanJackpot, 1);
  // The explicit length of 7 keeps the leading zero byte, which would otherwise end a plain C
  // string at once.
  Write(std::string("\x00\xff<<<>>", 7));
  TPokerData other;
  other.FileName = Path;
  EXPECT_NO_THROW(other.Load());
  EXPECT_EQ(other.LumioNumber, 5);
}

TEST_F(PokerDataFile, PerBetPoolsAndMeters) {
  TPokerData data;
  // Traced: the pool for bet 2 starts at 2, and adding 2 gives 4.
  data.AddMiniBonus(2, 2);  // a new pool starts at the bet
  EXPECT_EQ(data.MiniBonus(2), 4);
  data.SetMiniBonus(5, 0);
  EXPECT_EQ(data.MiniBonus(5), 5);  // an empty pool shows the bet
  data.AddMiniBonus(5, 5);
  EXPECT_EQ(data.MiniBonus(5), 10);
  data.AddLumioCount(10, 1);
  data.AddLumioCount(10, 1);
  data.AddLumioCount(10, -1);
  EXPECT_EQ(data.LumioCount(10), 1);
  EXPECT_EQ(data.LumioCount(20), 0);
}

TEST_F(PokerDataFile, TheLumioNumberRunsFiveToTenThenSevenOn) {
  TPokerData data;
  data.LumioNumber = 5;
  std::string sequence;
  for (int i = 0; i < 9; ++i) {
    data.LumioFour = true;
    EXPECT_TRUE(data.AdvanceLumio(10));
    sequence += std::to_string(data.LumioNumber) + " ";
  }
  // Traced: nine advances from 5 reach 10 after five steps, then go back to 7 and climb to 10
  // again.
  EXPECT_EQ(sequence, "6 7 8 9 10 7 8 9 10 ");
  // Three Lumio cards advance only with a full meter.
  data.LumioFour = false;
  data.LumioThree = true;
  data.SetLumioCount(10, 9);
  EXPECT_FALSE(data.AdvanceLumio(10));
  data.SetLumioCount(10, 10);
  EXPECT_TRUE(data.AdvanceLumio(10));
  EXPECT_EQ(data.LumioCount(10), 0);
}

}  // namespace

}  // namespace lx
