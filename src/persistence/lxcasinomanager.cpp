/*
 * Keeps the casino records. Each casino reads the games it offers from casino.dat when it is
 * built, and its player statistics from casino.xml through Load. The statistics nest as player,
 * then game, then hand, and each level is found or added by a key compared ignoring ASCII case,
 * through one shared helper. The manager builds every casino at start, saves them all when it is
 * destroyed, and moves a player's records to a new name on rename.
 */
#include "persistence/lxcasinomanager.h"

#include "base/lxfiles.h"
#include "base/lxutils.h"
#include "persistence/lxstore.h"

namespace lx {

TLxCasinoManager* CasinoManager = nullptr;

namespace {

// The first item of a collection whose key equals key ignoring ASCII case, or a new one.
template <class TItems, class Key>
auto FindOrAdd(TItems& items, std::string_view key, bool create, Key keyOf)
    -> decltype(items.Add()) {
  // A linear search where the first match wins, so a later item whose key differs only in case is
  // never returned.
  for (int32_t i = 0; i < items.Count(); ++i)
    if (SameText(keyOf(*items.Items(i)), key)) return items.Items(i);
  if (!create) return nullptr;
  // The new item keeps the key in the spelling given, so later lookups in any case find it.
  auto* item = items.Add();
  keyOf(*item) = std::string(key);
  return item;
}

}  // namespace

void TGameStatictics::DeclareProperties(TXMLPropertiesOf<TGameStatictics>& p) {
  // These names are the keys in casino.xml, and each field is read and written under them.
  p.String("GameIDStr", &TGameStatictics::GameIDStr)
      .Cardinal("CreditIn", &TGameStatictics::CreditIn)
      .Cardinal("CreditOut", &TGameStatictics::CreditOut)
      .Object("GameHands", &TGameStatictics::GameHands);
}

TGameHand* TGameStatictics::FindOrAddHand(std::string_view handID, bool create) {
  return FindOrAdd(*GameHands, handID, create,
                   [](TGameHand& h) -> std::string& { return h.HandIDStr; });
}

void TPlayerStatistics::DeclareProperties(TXMLPropertiesOf<TPlayerStatistics>& p) {
  p.String("PlayerName", &TPlayerStatistics::PlayerName)
      .Object("GamesStatistics", &TPlayerStatistics::GamesStatistics);
}

TGameStatictics* TPlayerStatistics::FindOrAddGame(std::string_view gameID, bool create) {
  return FindOrAdd(*GamesStatistics, gameID, create,
                   [](TGameStatictics& g) -> std::string& { return g.GameIDStr; });
}

void TLxCasino::DeclareProperties(TXMLPropertiesOf<TLxCasino>& p) {
  p.Object("PlayersStatistics", &TLxCasino::PlayersStatistics);
}

TLxCasino::TLxCasino(const std::string& casinoID, const std::string& casinosFolder,
                     const TGameLookup& findGame)
    : CasinoID(casinoID) {
  const std::string dat = casinosFolder + casinoID + "/casino.dat";
  // Without casino.dat the casino simply offers no games.
  if (!FileExists(dat)) return;
  const TLxStore store(dat);
  std::vector<std::string> sections;
  store.ReadSections(sections);
  for (const std::string& section : sections) {
    // Only sections whose names start with "GAME_" list games; all other sections are skipped.
    if (section.compare(0, 5, "GAME_") != 0) continue;
    const std::string id = store.ReadString(section, "IDStr", "_ERROR");
    // A section without IDStr yields "_ERROR". Ids the lookup does not resolve, and every id when
    // findGame is empty, are skipped, so Games holds only the entries that were found, in file
    // order.
    if (TGameInfo* game = findGame ? findGame(id) : nullptr) Games.push_back(game);
  }
}

void TLxCasino::Load() {
  LoadStoredFile(*this, FileName);
}

void TLxCasino::Save() {
  SaveStoredFile(*this, FileName);
}

TPlayerStatistics* TLxCasino::FindOrAddPlayer(std::string_view name, bool create) {
  return FindOrAdd(*PlayersStatistics, name, create,
                   [](TPlayerStatistics& s) -> std::string& { return s.PlayerName; });
}

TLxCasinoManager::TLxCasinoManager(const std::string& casinosFolder, const TGameLookup& findGame)
    : TLxCasinoManager(casinosFolder, casinosFolder, findGame) {}

TLxCasinoManager::TLxCasinoManager(const std::string& casinosFolder,
                                   const std::string& userCasinosFolder,
                                   const TGameLookup& findGame) {
  auto withSlash = [](std::string f) {
    if (!f.empty() && f.back() != '/') f += '/';
    return f;
  };
  const std::string folder = withSlash(casinosFolder);
  const std::string records = withSlash(userCasinosFolder);
  for (const std::string& name : ListSubfolders(folder)) {
    if (!FileExists(folder + name + "/casino.dat")) continue;
    try {
      auto casino = std::make_unique<TLxCasino>(name, folder, findGame);
      // The folder is made, private to the user, only when records are kept apart from the install
      // folder.
      if (records != folder) ForceDirectories(records + name + "/", 0700);
      // FileName must be set before Load, because Load reads it.
      casino->FileName = records + name + "/casino.xml";
      casino->Load();
      // A casino is kept only if building and loading it threw nothing.
      Casinos.push_back(std::move(casino));
    } catch (...) {
      // a casino that cannot be set up is left out; the others still work
    }
  }
}

TLxCasinoManager::~TLxCasinoManager() {
  while (!Casinos.empty()) {
    // Each casino is saved before pop_back destroys it.
    Casinos.back()->Save();
    Casinos.pop_back();
  }
}

void TLxCasinoManager::RenamePlayer(const std::string& oldName, const std::string& newName) {
  // Names that are equal byte for byte return at once; a change of case alone still renames.
  if (oldName == newName) return;
  for (const auto& casino : Casinos) {
    TPlayerStatistics* record = casino->FindOrAddPlayer(oldName, false);
    if (!record) continue;
    TPlayersStatistics& all = *casino->PlayersStatistics;
    // This runs backwards so that Delete does not shift the indices still to visit. It drops every
    // other record named newName, ignoring case, so afterwards exactly this record holds the name.
    for (int32_t i = all.Count() - 1; i >= 0; --i)
      if (all.Items(i) != record && SameText(all.Items(i)->PlayerName, newName)) all.Delete(i);
    record->PlayerName = newName;
    // Only casinos that held a record under the old name are saved.
    casino->Save();
  }
}

TLxCasino* TLxCasinoManager::FindCasino(std::string_view name) const {
  // Returns the first casino whose ID matches, ignoring case, or nullptr when none does.
  for (const auto& c : Casinos)
    if (SameText(c->CasinoID, name)) return c.get();
  return nullptr;
}

}  // namespace lx
