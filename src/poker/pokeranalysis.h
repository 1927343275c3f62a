// The analysis window of the poker machines: over a machine that waits for holds, the dealt cards
// and every hold with its value and the chance of every final hand. The screens layer implements
// the window and installs it at start-up (AnalysisWindow).
#pragma once

namespace lx {

class TPoker;

class TPokerAnalysisWindow {
 public:
  virtual ~TPokerAnalysisWindow() = default;
  // Shows the window modally over the machine and frees it.
  virtual void ShowModal(TPoker& poker) = 0;
};

extern TPokerAnalysisWindow* AnalysisWindow;

// Does nothing unless the machine waits for the player's holds; the machine is busy while the
// window is open and waits for holds again when it closes.
void ShowHandAnalysis(TPoker& poker);

}  // namespace lx
