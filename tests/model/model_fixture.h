// What the lock-step runs share: the machines opened as the main room opens them, without a
// window (every pause is then instant and no demo deals or spins), over a scratch folder for the
// data files; a signed-in player with a large bank; the catalog; a difference report.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "base/lxfiles.h"
#include "gamecore/lxgamemanager.h"
#include "model/model_rules.h"
#include "persistence/lxsettings.h"
#include "persistence/playersunit.h"

namespace lx::model {

class TModelFixture : public ::testing::Test {
 protected:
  TModelFixture() {
    char pattern[] = "/tmp/lxmodel-XXXXXX";
    const char* made = mkdtemp(pattern);
    Root = std::string(made ? made : "/tmp/lxmodel-failed") + "/";
    TheSettings = std::make_unique<TLxSetting>(Root, Root + "systmp");
    TheSettings->SetTheme("MODEL");
    Settings = TheSettings.get();
    ForceDirectories(Settings->UserCasinosFolder + "MODEL/");
    ForceDirectories(Root + "Players/");
    GameManager = &Catalog;
    ThePlayers.AddPlayer("Model", "pw", "Mo", "Del", 1);
    ThePlayers.CurrentPlayer = ThePlayers.FindPlayer("Model");
    Players = &ThePlayers;
  }
  ~TModelFixture() override {
    Players = nullptr;
    GameManager = nullptr;
    Settings = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }

  // The rows of a catalog entry's pay table, the input both sides share.
  TPays PaysOf(int32_t type) const {
    TPays pays;
    const TGameInfo* info = Catalog.FindByType(type);
    for (int32_t i = 0; info && i < info->PayTable.Count(); ++i)
      pays.Rows.emplace_back(info->PayTable.Items(i)->HandIDStr, info->PayTable.Items(i)->Value);
    return pays;
  }

  std::string Root;
  std::unique_ptr<TLxSetting> TheSettings;
  TLxGameManager Catalog;
  TLxPlayers ThePlayers;
};

// Collects the first difference between the machine and the model.
class TDiff {
 public:
  template <typename A, typename B>
  void Check(const char* what, const A& real, const B& model) {
    if (!Text.empty() || real == static_cast<A>(model)) return;
    std::ostringstream out;
    out << what << ": machine " << real << ", model " << model;
    Text = out.str();
  }
  bool Any() const { return !Text.empty(); }
  std::string Text;
};

}  // namespace lx::model
