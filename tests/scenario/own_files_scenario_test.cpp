// Slips of the fingers on the command line: an output path that names one of the program's own
// files in the folder (in any letter case, by any spelling of the way there, through a link) is
// refused in one line with exit 2 and nothing changes; so is a print file printed over itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "scenario/scenario_support.h"

namespace tabian::scenario {
namespace {

using Snapshot = std::map<std::string, std::string>;

Snapshot Take(const ScenarioDir& dir) {
  Snapshot files;
  for (const std::string& name : dir.Names()) files[name] = dir.ReadFile(name);
  return files;
}

std::string Lower(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

RunOptions Screens(const std::vector<std::string>& arguments) {
  RunOptions options = Keys("Esc Esc Esc");
  options.arguments = arguments;
  return options;
}

TEST(OwnFiles, ACommandLineSlipNeverWritesOverTheProgramsFiles) {
  ScenarioDir dir;
  ASSERT_EQ(RunProgram(dir, Keys("Esc Esc Esc")).exitCode, 0);
  dir.WriteFile("HELP.VGA", std::string(1610, ' '));
  dir.WriteFile("../job.prn", "Certificate\r\n\f");
  const Snapshot before = Take(dir);

  std::vector<std::string> names = {"M3Y2540.DTA", "M3Y2540.IDX", "M3Y2541.DTA", "NAME.DAT",
                                    "LOGO.PIC",    "HELP.VGA",    "TABIAN.LCK",  "YEAR.DAT"};
  std::vector<std::pair<std::string, RunOptions>> cases;
  for (const std::string& upper : names) {
    for (const std::string& name : {upper, Lower(upper)}) {
      cases.push_back({"--print-file OUT " + name, Command({"--print-file", "../job.prn", name})});
      cases.push_back({"--printer " + name, Screens({"--printer", name})});
      cases.push_back({"--export " + name, Command({"--export", "M3Y2540", name})});
      cases.push_back({"--wav " + name, Screens({"--wav", name})});
      cases.push_back({"--showcase " + name, Command({"--showcase", name})});
      RunOptions lpt1 = Screens({});
      lpt1.environment.push_back({"LPT1", name});
      cases.push_back({"LPT1=" + name, lpt1});
    }
  }
  // The same files by other ways there: the folder's own path, dots, a link outside to one.
  ASSERT_EQ(::symlink((dir.Work() + "/NAME.DAT").c_str(), (dir.Root() + "/names.pdf").c_str()), 0);
  cases.push_back({"a path from the root", Command({"--export", "M3Y2540", dir.PathOf("NAME.DAT")})});
  const std::string folder = dir.Work().substr(dir.Work().rfind('/') + 1);
  cases.push_back({"a way round", Command({"--print-file", "../job.prn", "../" + folder + "/./LOGO.PIC"})});
  cases.push_back({"a link to one", Command({"--print-file", "../job.prn", "../names.pdf"})});
  // A print file printed over itself, under its own name or another way there.
  cases.push_back({"OUT is IN", Command({"--print-file", "../job.prn", "../job.prn"})});
  cases.push_back({"OUT is IN another way", Command({"--print-file", "../job.prn", "./../job.prn"})});

  for (const auto& [what, options] : cases) {
    SCOPED_TRACE(what);
    const RunResult run = RunProgram(dir, options, 20);
    EXPECT_EQ(run.exitCode, 2) << run.standardError;
    EXPECT_EQ(run.standardOutput, "");
    ASSERT_FALSE(run.standardError.empty());
    EXPECT_EQ(run.standardError.find('\n'), run.standardError.size() - 1) << run.standardError;
    EXPECT_EQ(Take(dir) == before, true) << "nothing written";
  }
  EXPECT_EQ(dir.ReadFile("../job.prn"), "Certificate\r\n\f");

  // The operator's own files beside them still serve.
  const RunResult good = RunProgram(dir, Command({"--print-file", "../job.prn", "job.pdf"}));
  EXPECT_EQ(good.exitCode, 0) << good.standardError;
}

}  // namespace
}  // namespace tabian::scenario
