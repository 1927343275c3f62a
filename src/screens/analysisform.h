// The analysis window of a poker machine: the dealt cards as pictures, every hold best first with
// its expected value per coin, and for the chosen hold how often each final hand comes of the
// draw. Opened over a machine that waits for holds (key K, TOOLS > Analysis); closing it returns
// to the holds as they were.
#pragma once

#include <array>
#include <cstdint>

#include "gui/lxframe.h"
#include "poker/pokerhint.h"

namespace lx {

class TLxButton;
class TLxCard;
class TLxGame;
class TLxLabel;
class TLxListBox;
class TPoker;

class TfrmAnalysis : public TLxFrame {
 public:
  TfrmAnalysis(TLxComponent* mainScene, TPoker& poker);

  // The final hands of the hold in that row of the holds list.
  void ShowHold(int32_t row);

  TPoker& Poker;
  TTableAdvice Advice;
  bool Advised = false;
  std::array<TLxCard*, 5> Cards{};
  TLxLabel* LblDraw = nullptr;
  TLxListBox* LbHolds = nullptr;
  TLxListBox* LbFinal = nullptr;
  TLxButton* BtnClose = nullptr;
};

// Makes the machines' analysis key open this window (AnalysisWindow of the poker machines).
void InstallAnalysisWindow();
// The window over the open machine when it is a poker machine waiting for holds.
void ShowAnalysisOf(TLxGame* game);

}  // namespace lx
