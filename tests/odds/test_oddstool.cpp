/*
 * Runs the odds command-line tool as a child process and checks its exit status and the text it
 * prints. Bad arguments must exit with status 2 and print a message naming what was wrong. An
 * exact three-deal table must print the same optimal-return line as the plain table. A slot type
 * must report its exact base return without simulating. Every test goes through Odds, which
 * captures both output streams of one run.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct TRun {
  int Status = -1;
  std::string Output;  // stdout and stderr
};

TRun Odds(const std::string& arguments) {
  TRun run;
  // The 2>&1 sends stderr into the pipe, so the error messages the tests look for end up in
  // Output; the shell splits the arguments on spaces.
  FILE* pipe = popen((std::string(TESSARO_ODDS_TOOL) + " " + arguments + " 2>&1").c_str(), "r");
  // If popen fails, Status stays -1 and Output stays empty, so every status check fails.
  if (!pipe) return run;
  char buf[4096];
  size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.Output.append(buf, n);
  // pclose waits for the child and returns its wait status; a child that did not exit normally,
  // such as one killed by a signal, is reported as -1 instead of an exit code.
  const int status = pclose(pipe);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(OddsTool, BadArgumentsExitWithStatus2) {
  struct TCase {
    const char* Arguments;
    const char* Message;
  };
  for (const TCase& c : {
           TCase{"", "no command"},
           TCase{"deal", "unknown command: deal"},
           TCase{"table 99", "not a game type of the catalog: 99"},
           TCase{"table 10 11", "table takes at most one TYPE"},
           TCase{"hold 31 AS KS QS JS TS", "not a video poker game type: 31"},
           TCase{"hold 10 AS KS QS JS XX", "not a card: XX"},
           TCase{"hold 10 AS KS QS JS AS", "card given twice: AS"},
           TCase{"table --pays ROYALFLUSH=800", "--pays needs a TYPE"},
           TCase{"table 10 --pays ROYAL=800", "unknown hand: HAND_ROYAL"},
           TCase{"table 31 --pays SEVENALL3=x", "pay must be a whole number"},
           TCase{"table --spins 10", "--spins takes 0 or 50..100000000"},
           TCase{"table 1 --deals 1", "--deals takes 0 or 2..1000000"},
           TCase{"hold 10 AS KS QS JS 9S --discarded 3D", "--discarded needs a three-deal game"},
           TCase{"hold 1 AS KS QS JS 9S --discarded 9S", "--discarded: a discard must be"},
           TCase{"table --seed -1", "--seed takes 0..4294967295"},
           TCase{"table --lumio 4", "--lumio takes 5..10"},
           TCase{"table --fast", "unknown option: --fast"},
           TCase{"hold 1 AS KS QS JS 9S --exact", "--exact and --threads take table"},
           TCase{"table 1 --exact --threads 0", "--threads takes 1..256"},
       }) {
    const TRun run = Odds(c.Arguments);
    EXPECT_EQ(run.Status, 2) << c.Arguments;
    // Messages are matched as substrings, so an expected message can be just the start of the full
    // text, as the discard case is.
    EXPECT_NE(run.Output.find(c.Message), std::string::npos) << c.Arguments << ": " << run.Output;
  }
}

TEST(OddsTool, ExactThreeDealFigures) {
  // drawing again never beats collecting four of a kind or a royal flush: exact play is the
  // table's
  const std::string pays = " --pays ROYALFLUSH=800,POKER=25";
  const TRun exact = Odds("table 1 --exact --threads 2" + pays);
  const TRun table = Odds("table 1 --deals 0" + pays);
  ASSERT_EQ(exact.Status, 0) << exact.Output;
  // Cuts out the text from the label to the next newline. A missing label gives an empty string,
  // and the EXPECT_NE below rejects that, so two outputs that both lack the line cannot pass as
  // equal.
  const auto line = [](const std::string& text) {
    const size_t at = text.find("return under optimal play");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
  };
  EXPECT_EQ(line(exact.Output), line(table.Output));
  EXPECT_NE(line(exact.Output), "");
  EXPECT_NE(exact.Output.find("(exact two-stage optimum)"), std::string::npos) << exact.Output;
  EXPECT_EQ(exact.Output.find("random deals"), std::string::npos) << exact.Output;
}

TEST(OddsTool, SlotMachineFigures) {
  // a pay table of one row: three sevens anywhere on the screen
  const TRun run = Odds("table 31 --spins 0 --pays SEVENALL3=5");
  // --spins 0 turns simulation off, so the output holds only the exact base return and says the
  // rest is not simulated.
  EXPECT_EQ(run.Status, 0) << run.Output;
  EXPECT_NE(run.Output.find("base return (exact): 0.8407 %"), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("not simulated"), std::string::npos);
  // This type is given by its identifier and cannot spin; the tool still exits 0 and says so
  // instead of failing.
  const TRun cannot = Odds("table LXG_SLOT_3X5POKER");
  EXPECT_EQ(cannot.Status, 0);
  EXPECT_NE(cannot.Output.find("cannot spin"), std::string::npos) << cannot.Output;
}

}  // namespace
