/*
 * Opens the installed analysis window only while the machine waits for holds, keeping the machine
 * busy meanwhile.
 */
#include "poker/pokeranalysis.h"

#include "poker/poker.h"

namespace lx {

TPokerAnalysisWindow* AnalysisWindow = nullptr;

void ShowHandAnalysis(TPoker& poker) {
  if (poker.State != PokerStateHolding || !AnalysisWindow) return;
  poker.State = GameStateBusy;
  AnalysisWindow->ShowModal(poker);
  poker.State = PokerStateHolding;
}

}  // namespace lx
