// The virtual printer seen from the command line: no folder until something is printed, a raw
// stream rendered with --print-file, and bad print files refused with a message.
#include <gtest/gtest.h>

#include "scenario/scenario_support.h"

namespace tabian::scenario {
namespace {

TEST(VirtualPrinter, StartAndExitWithoutPrintingMakesNoPrintoutFolder) {
  ScenarioDir dir;
  const RunResult run = RunProgram(dir, Keys("Esc Esc Esc"));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_FALSE(dir.Exists("PRINTOUT"));
}

TEST(VirtualPrinter, PrintFileRendersAStreamAndBadOnesAreRefused) {
  ScenarioDir dir;
  dir.WriteFile("JOB.PRN", "\x1b@\x1bM\x1bl\x0a Certificate\r\n\f Second\r\n\f");
  RunOptions options;
  options.clock = "";
  options.keysOption = false;
  options.headless = false;
  options.arguments = {"--print-file", "JOB.PRN", "job.pdf"};
  const RunResult good = RunProgram(dir, options);
  EXPECT_EQ(good.exitCode, 0) << good.standardError;
  const std::string pdf = dir.ReadFile("job.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);

  for (const char* in : {"NONE.PRN", "."}) {
    options.arguments = {"--print-file", in, "bad.pdf"};
    const RunResult bad = RunProgram(dir, options);
    EXPECT_NE(bad.exitCode, 0) << in;
    EXPECT_NE(bad.standardError.find(in), std::string::npos) << bad.standardError;
    EXPECT_FALSE(dir.Exists("bad.pdf")) << in;
  }
  options.arguments = {"--print-file", "JOB.PRN"};
  EXPECT_EQ(RunProgram(dir, options).exitCode, 2) << "a missing OUT is a command-line error";
}

}  // namespace
}  // namespace tabian::scenario
