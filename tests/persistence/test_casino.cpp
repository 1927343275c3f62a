/*
 * Checks how the casino manager finds casino folders, reads each casino's game list from its
 * INI-style casino.dat, keeps per-player game statistics in casino.xml and writes them back when
 * it is destroyed. It then checks how the city enters a casino through the global Settings,
 * CasinoManager and Players pointers. Last come the INI reader's rules for integers, strings,
 * booleans and four-value keys. The casino tests build their folder tree in SetUp, on top of the
 * temporary folder fixture.
 */
#include <gtest/gtest.h>

#include <map>

#include "persistence/lxcasinomanager.h"
#include "persistence/lxcityunit.h"
#include "persistence/lxsettings.h"
#include "persistence/lxstore.h"
#include "persistence/playersunit.h"
#include "persistence_fixture.h"

namespace lx {

namespace {

// The catalog lives above this layer: entries are stand-ins, looked up by identifier (exact
// case) and never dereferenced here.
struct FakeCatalog {
  // Holds three identifiers; a lookup matches exact case only, so a lowercase id in casino.dat
  // finds nothing.
  std::map<std::string, int> entries = {{"LXG_VP_A", 0}, {"LXG_VP_C", 0}, {"LXG_SLOT_B", 0}};
  TGameLookup Lookup() {
    return [this](const std::string& id) -> TGameInfo* {
      auto it = entries.find(id);
      // The address of the map value serves as the entry pointer. Map elements do not move, so the
      // same id always yields the same pointer, and Entry can build the expected game list from
      // it.
      return it == entries.end() ? nullptr : reinterpret_cast<TGameInfo*>(&it->second);
    };
  }
  // operator[] inserts any id that is missing, so Entry is called only with ids already in the
  // map.
  TGameInfo* Entry(const std::string& id) { return reinterpret_cast<TGameInfo*>(&entries[id]); }
};

}  // namespace

class CasinoTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    Casinos = Root + "Casinos/";
    // Mixes CRLF, LF and lone CR line endings, spaces around '=', a comment, a non-game section, a
    // lowercase section name, an id in the wrong case and an empty game section.
    Write("Casinos/ZodazAreroDozada/casino.dat",
          "; the first casino\r\n[INFO]\r\nName=Zodaz\r\n[GAME_1]\r\nIDStr = LXG_VP_A\r\n"
          "[OTHER]\nIDStr=LXG_VP_C\n[game_2]\rIDStr=LXG_VP_C\r[GAME_3]\nIDStr=LXG_SLOT_B\n"
          "[GAME_4]\nIDStr=lxg_vp_a\n[GAME_5]\n");
    Write("Casinos/Second/casino.dat", "[GAME_1]\nIDStr=LXG_VP_C\n");
    // NoDat holds only a casino.xml, and plain.dat is a file rather than a folder; neither counts
    // as a casino.
    ASSERT_TRUE(ForceDirectories(Casinos + "NoDat"));
    Write("Casinos/NoDat/casino.xml", "<LxCasino></LxCasino>");
    Write("Casinos/plain.dat", "[GAME_1]\n");
  }
  std::string Casinos;
  FakeCatalog Catalog;
};

TEST_F(CasinoTest, ManagerFindsCasinoFoldersAndTheirGames) {
  TLxCasinoManager m(Casinos, Catalog.Lookup());
  // Only the two folders that contain a casino.dat count.
  ASSERT_EQ(m.Casinos.size(), 2u);
  // Casino lookup ignores letter case, while CasinoID keeps the folder's own spelling.
  TLxCasino* z = m.FindCasino("zodazarerodozada");
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->CasinoID, "ZodazAreroDozada");
  // FileName points at the XML statistics file, not at casino.dat.
  EXPECT_EQ(z->FileName, Casinos + "ZodazAreroDozada/casino.xml");
  // Only [GAME_1] and [GAME_3] add games; the wrong-case id and the empty section add nothing.
  EXPECT_EQ(z->Games,
            (std::vector<TGameInfo*>{Catalog.Entry("LXG_VP_A"), Catalog.Entry("LXG_SLOT_B")}));
  EXPECT_EQ(m.FindCasino("NoDat"), nullptr);
  EXPECT_EQ(m.FindCasino("plain.dat"), nullptr);
  EXPECT_NE(m.FindCasino("SECOND"), nullptr);
}

TEST_F(CasinoTest, StatisticsTreeRoundTripAndExactForm) {
  {
    TLxCasinoManager m(Casinos, Catalog.Lookup());
    TLxCasino* z = m.FindCasino("ZodazAreroDozada");
    // The flag decides whether a missing player is added: with false, an unknown name gives
    // nullptr. Player names match without regard to case.
    TPlayerStatistics* ps = z->FindOrAddPlayer("Player1", true);
    EXPECT_EQ(z->FindOrAddPlayer("PLAYER1", false), ps);
    EXPECT_EQ(z->FindOrAddPlayer("Other", false), nullptr);
    TGameStatictics* g = ps->FindOrAddGame("LXG_VP_A", true);
    EXPECT_EQ(g->CreditIn, 0u);
    EXPECT_EQ(g->GameHands->Count(), 0);
    // 4000000000 is beyond the signed 32-bit range, so the file stores 4000000000 - 2^32 =
    // -294967296, and reading it back restores 4000000000u.
    g->CreditIn = 4000000000u;
    g->CreditOut = 25;
    g->FindOrAddHand("HAND_NOTHING", true)->Value = 3;
    EXPECT_EQ(g->FindOrAddHand("hand_nothing", true)->Value, 3);
    EXPECT_EQ(g->FindOrAddHand("HAND_POKER", false), nullptr);
    // the manager saves every casino when it goes
  }
  // The expected text fixes the order of the elements and puts a CRLF after every end tag except
  // the root's.
  EXPECT_EQ(Read("Casinos/ZodazAreroDozada/casino.xml"),
            "<LxCasino><PlayersStatistics><PlayerStatistics><GamesStatistics><GameStatictics>"
            "<CreditIn>-294967296</CreditIn>\r\n"
            "<CreditOut>25</CreditOut>\r\n"
            "<GameHands><GameHand><HandIDStr>HAND_NOTHING</HandIDStr>\r\n"
            "<Value>3</Value>\r\n"
            "</GameHand>\r\n"
            "</GameHands>\r\n"
            "<GameIDStr>LXG_VP_A</GameIDStr>\r\n"
            "</GameStatictics>\r\n"
            "</GamesStatistics>\r\n"
            "<PlayerName>Player1</PlayerName>\r\n"
            "</PlayerStatistics>\r\n"
            "</PlayersStatistics>\r\n"
            "</LxCasino>");
  // A casino with no players is still written, with an empty players list.
  EXPECT_EQ(Read("Casinos/Second/casino.xml"),
            "<LxCasino><PlayersStatistics></PlayersStatistics>\r\n</LxCasino>");

  // A new manager rereads the XML, so the checks below prove the round trip. The false flags keep
  // these lookups from adding anything.
  TLxCasinoManager again(Casinos, Catalog.Lookup());
  TGameStatictics* g = again.FindCasino("ZodazAreroDozada")
                           ->FindOrAddPlayer("player1", false)
                           ->FindOrAddGame("LXG_VP_A", false);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->CreditIn, 4000000000u);
  EXPECT_EQ(g->CreditOut, 25u);
  ASSERT_EQ(g->GameHands->Count(), 1);
  EXPECT_EQ(g->GameHands->Items(0)->Value, 3);
}

// A rename carries the player's records along in every casino, over a record a deleted player
// left under the new name, and saves each casino; a change of letter case keeps the record too.
TEST_F(CasinoTest, ARenamedPlayerKeepsTheirStatisticsInEveryCasino) {
  {
    TLxCasinoManager m(Casinos, Catalog.Lookup());
    for (const auto& casino : m.Casinos) {
      // Every casino gets a record under the old name with credit 70, plus a second player, so the
      // counts can be checked after the rename.
      casino->FindOrAddPlayer("ANNA", true)->FindOrAddGame("LXG_VP_C", true)->CreditIn = 70;
      casino->FindOrAddPlayer("OTTO", true);
    }
    // Only Second already holds a record under the new name; the rename must replace it rather
    // than keep both.
    m.FindCasino("Second")->FindOrAddPlayer("ANNIE", true)->FindOrAddGame("LXG_VP_C", true);
    m.RenamePlayer("ANNA", "Annie");
  }
  // A fresh manager reads what the rename saved.
  TLxCasinoManager m(Casinos, Catalog.Lookup());
  for (const auto& casino : m.Casinos) {
    SCOPED_TRACE(casino->CasinoID);
    EXPECT_EQ(casino->FindOrAddPlayer("ANNA", false), nullptr);
    TPlayerStatistics* annie = casino->FindOrAddPlayer("ANNIE", false);
    ASSERT_NE(annie, nullptr);
    EXPECT_EQ(annie->PlayerName, "Annie");
    EXPECT_EQ(annie->FindOrAddGame("LXG_VP_C", false)->CreditIn, 70u);
    // Each casino ends with two players: the renamed record and the other player, with nothing
    // left under the new name.
    EXPECT_EQ(casino->PlayersStatistics->Count(), 2);
  }
  // A rename that changes only letter case finds the same record and just updates its spelling.
  m.RenamePlayer("Annie", "ANNIE");
  EXPECT_EQ(m.FindCasino("Second")->FindOrAddPlayer("annie", false)->PlayerName, "ANNIE");
  EXPECT_EQ(m.FindCasino("Second")->PlayersStatistics->Count(), 2);
}

TEST_F(CasinoTest, UnreadableCasinoFileKeepsWhatWasRead) {
  // The second player's CreditIn is not a number. The first player, read before it, must still be
  // there.
  Write("Casinos/Second/casino.xml",
        "<LxCasino><PlayersStatistics><PlayerStatistics><PlayerName>A</PlayerName>"
        "</PlayerStatistics><PlayerStatistics><GamesStatistics><GameStatictics>"
        "<CreditIn>lots</CreditIn></GameStatictics></GamesStatistics></PlayerStatistics>"
        "</PlayersStatistics></LxCasino>");
  TLxCasinoManager m(Casinos, Catalog.Lookup());
  TLxCasino* s = m.FindCasino("Second");
  ASSERT_NE(s, nullptr);
  EXPECT_NE(s->FindOrAddPlayer("A", false), nullptr);
}

TEST_F(CasinoTest, EnteringACasino) {
  // The manager below is built from this CasinosFolder and finds the SetUp folders through it.
  TLxSetting settings(Root, Root + "tmp");
  TLxCasinoManager manager(settings.CasinosFolder, Catalog.Lookup());
  TLxPlayers players;
  ASSERT_TRUE(players.AddPlayer("Player1", "", "", "", 0));
  ASSERT_TRUE(players.Login("Player1", ""));
  TLxCity city;
  TLxCasino* current = nullptr;
  int shown = 0;
  // The callbacks record which casino the city selects and how many times the main room is shown.
  city.OnSetCurrentCasino = [&](TLxCasino* c) { current = c; };
  city.OnShowMainRoom = [&] { ++shown; };
  // The city works through these globals, so they must be set before any Enter call.
  Settings = &settings;
  CasinoManager = &manager;
  Players = &players;

  // Entering an unknown casino changes nothing: no casino is set and the main room is not shown.
  city.EnterCasino("Nowhere");
  EXPECT_EQ(current, nullptr);
  EXPECT_EQ(shown, 0);

  // The default casino is ZodazAreroDozada. Entering it sets the theme name and folder and links
  // the logged-in player to a statistics record under their name.
  city.EnterDefaultCasino();
  TLxCasino* z = manager.FindCasino("ZodazAreroDozada");
  EXPECT_EQ(current, z);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(settings.ThemeName, "ZodazAreroDozada");
  EXPECT_EQ(settings.ThemeFolder, settings.CasinosFolder + "ZodazAreroDozada/");
  TPlayerStatistics* record = players.CurrentPlayer->CasinoStats;
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->PlayerName, "Player1");

  // A player whose name differs only in letter case, later, continues the same record.
  ASSERT_TRUE(players.DeletePlayer("Player1"));
  ASSERT_TRUE(players.AddPlayer("PLAYER1", "", "", "", 0));
  ASSERT_TRUE(players.Login("player1", ""));
  // The new player's name differs only in letter case, so entering finds the old record instead of
  // adding a second one.
  city.EnterCasino("zodazarerodozada");
  EXPECT_EQ(players.CurrentPlayer->CasinoStats, record);
  EXPECT_EQ(z->PlayersStatistics->Count(), 1);
  EXPECT_EQ(settings.ThemeName, "ZodazAreroDozada");  // the folder's own spelling

  // Viewing statistics adds zero records for every game offered; they are saved.
  for (TGameInfo* game : z->Games) {
    // Maps each offered game back to its id by comparing entry pointers, then adds a zero record
    // for it as viewing statistics would.
    const std::string id = game == Catalog.Entry("LXG_VP_A") ? "LXG_VP_A" : "LXG_SLOT_B";
    record->FindOrAddGame(id, true)->FindOrAddHand("HAND_NOTHING", true);
  }
  // Save writes at once, so the zero records can be read back without destroying the manager.
  z->Save();
  const std::string xml = Read("Casinos/ZodazAreroDozada/casino.xml");
  EXPECT_NE(xml.find("<CreditIn>0</CreditIn>\r\n<CreditOut>0</CreditOut>\r\n<GameHands><GameHand>"
                     "<HandIDStr>HAND_NOTHING</HandIDStr>\r\n<Value>0</Value>"),
            std::string::npos);
  EXPECT_NE(xml.find("<GameIDStr>LXG_SLOT_B</GameIDStr>"), std::string::npos);

  // These globals point at locals that die with this test, so they are reset before it ends.
  Settings = nullptr;
  CasinoManager = nullptr;
  Players = nullptr;
}

TEST_F(CasinoTest, WithoutTheDefaultCasinoNothingOpens) {
  TLxSetting settings(Root, Root + "tmp");
  // The default casino's folder is removed before the manager is built, so the manager never knows
  // that casino and EnterDefaultCasino shows nothing.
  std::filesystem::remove_all(Casinos + "ZodazAreroDozada");
  TLxCasinoManager manager(settings.CasinosFolder, Catalog.Lookup());
  TLxCity city;
  int shown = 0;
  city.OnShowMainRoom = [&] { ++shown; };
  Settings = &settings;
  CasinoManager = &manager;
  city.EnterDefaultCasino();
  EXPECT_EQ(shown, 0);
  // A casino whose "casino.dat" went away since start-up is not entered either.
  ASSERT_NE(manager.FindCasino("Second"), nullptr);
  // The manager still lists Second, but entering it finds no casino.dat and refuses; the theme
  // name keeps the value the settings started with.
  ASSERT_TRUE(DeleteFile(Casinos + "Second/casino.dat"));
  city.EnterCasino("Second");
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(settings.ThemeName, "MakeDefault");
  Settings = nullptr;
  CasinoManager = nullptr;
}

TEST(LxStore, IniReadingRules) {
  // Covers trimmed section names and keys, a key before any section, comments, blank lines, hex
  // numbers with 0x and $, bad numbers, a value that contains '=', a key without '=' and numbers
  // beyond 64 bits.
  const TLxStore s = TLxStore::FromText(
      "orphan=1\r\n  [ Main ]  \r\n; comment\r\n\r\n  Width =  640 \r\nHex=0x1F\nDollar=$ff\n"
      "Neg=-5\nBad=12a\nShort=0x\nFlag=2\nOff=0\nLonely\nEq=a=b\nWide=18446744073709551617\n"
      "WideHex=$10000000000000005\n[main]\nWidth=1\n[Other]\r"
      "Width=7\r");
  std::vector<std::string> sections;
  s.ReadSections(sections);
  EXPECT_EQ(sections, (std::vector<std::string>{"Main", "main", "Other"}));
  // Section and key names match without regard to case. Of two sections with the same name, the
  // first wins, so the 1 under [main] is never read.
  EXPECT_EQ(s.ReadInteger("MAIN", "width", 0), 640);  // the first section of that name
  EXPECT_EQ(s.ReadInteger("Main", "Hex", 0), 31);
  EXPECT_EQ(s.ReadInteger("Main", "Dollar", 0), 255);
  EXPECT_EQ(s.ReadInteger("Main", "Neg", 0), -5);
  // Text that does not parse fully, such as 12a or a bare 0x, gives the default rather than a
  // partial number.
  EXPECT_EQ(s.ReadInteger("Main", "Bad", 9), 9);
  EXPECT_EQ(s.ReadInteger("Main", "Short", 9), 9);
  EXPECT_EQ(s.ReadInteger("Main", "Missing", 9), 9);
  EXPECT_EQ(s.ReadInteger("Other", "Width", 0), 7);
  // 18446744073709551617 is 2^64 + 1, and $10000000000000005 has 17 hex digits; both overflow, so
  // the default is returned.
  EXPECT_EQ(s.ReadInteger("Main", "Wide", 9), 9);
  EXPECT_EQ(s.ReadInteger("Main", "WideHex", 9), 9);
  EXPECT_EQ(s.ReadString("Main", "Eq", ""), "a=b");
  // A line without '=' reads as a key with an empty value. The key before the first section
  // belongs to no section, so asking for it under Main gives the default.
  EXPECT_EQ(s.ReadString("Main", "Lonely", "d"), "");
  EXPECT_EQ(s.ReadString("Main", "orphan", "d"), "d");
  EXPECT_EQ(s.ReadString("Nope", "Width", "d"), "d");
  // Any nonzero integer reads as true and zero reads as false.
  EXPECT_TRUE(s.ReadBool("Main", "Flag", false));
  EXPECT_FALSE(s.ReadBool("Main", "Off", true));
  EXPECT_TRUE(s.ReadBool("Main", "Missing", true));
  // A file that does not exist reads as empty, so every lookup returns its default.
  EXPECT_TRUE(TLxStore("/no/such/file.ini").ReadString("A", "B", "x") == "x");
}

TEST(LxStore, FourValueKeys) {
  const TLxStore s = TLxStore::FromText(
      "[T]\nAll=1_2_3_4\nOne=7\nTwo=1_2\nGaps=_5__x\nHigh=$FF000000_1_2_3\nBig=4294967295\n"
      "Neg=-1_-2_-3_-4\nWide=18446744073709551617_$10000000000000005_3_18446744073709551620\n");
  std::array<int32_t, 4> a{};
  const std::array<int32_t, 4> nines = {9, 9, 9, 9};
  s.ReadAlpha4("T", "All", a, nines);
  EXPECT_EQ(a, (std::array<int32_t, 4>{1, 2, 3, 4}));
  // Values are separated by '_'. A single value fills the last slot and the first three keep the
  // default: 7 gives {1, 2, 3, 7}.
  s.ReadAlpha4("T", "One", a, {1, 2, 3, 4});
  EXPECT_EQ(a, (std::array<int32_t, 4>{1, 2, 3, 7}));
  // Two values go to the first and last slots: 1_2 gives {1, 9, 9, 2}, with the middle two slots
  // defaulted.
  s.ReadAlpha4("T", "Two", a, nines);
  EXPECT_EQ(a, (std::array<int32_t, 4>{1, 9, 9, 2}));
  // Empty or unreadable fields each keep their own default: from _5__x only the 5 is read.
  s.ReadAlpha4("T", "Gaps", a, nines);
  EXPECT_EQ(a, (std::array<int32_t, 4>{9, 5, 9, 9}));
  s.ReadAlpha4("T", "Neg", a, nines);
  EXPECT_EQ(a, (std::array<int32_t, 4>{-1, -2, -3, -4}));
  s.ReadAlpha4("T", "Wide", a, nines);
  // Of the four wide fields only 3 fits; the other three overflow and keep 9.
  EXPECT_EQ(a, (std::array<int32_t, 4>{9, 9, 3, 9}));
  s.ReadAlpha4("T", "Missing", a, {-1, 2, -3, 4});
  EXPECT_EQ(a, (std::array<int32_t, 4>{-1, 2, -3, 4}));

  std::array<uint32_t, 4> c{};
  // Colors accept $ hex up to 32 bits, so $FF000000 reads as 0xFF000000u.
  s.ReadColor4("T", "High", c, {0, 0, 0, 0});
  EXPECT_EQ(c, (std::array<uint32_t, 4>{0xFF000000u, 1, 2, 3}));
  s.ReadColor4("T", "Big", c, {5, 6, 7, 8});  // beyond the signed range in decimal: unreadable
  EXPECT_EQ(c, (std::array<uint32_t, 4>{5, 6, 7, 8}));
  // A missing key copies all four defaults, including values above the signed range.
  s.ReadColor4("T", "Missing", c, {0xFFFFFFFFu, 1, 0x80000000u, 3});
  EXPECT_EQ(c, (std::array<uint32_t, 4>{0xFFFFFFFFu, 1, 0x80000000u, 3}));
}

}  // namespace lx
