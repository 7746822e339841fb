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

// A link under a name of the operator's own choosing, hard or symbolic, in the folder or beside
// it: every output is refused by the file it is, not by its name, and writes nothing through it.
TEST(OwnFiles, AnOutputLinkedToTheProgramsFilesIsRefusedByTheFileItIs) {
  ScenarioDir dir;
  // One record, born 9 มีนาคม 2556.
  dir.WriteFile("../class.csv",
                "Anan,Boon,,1021,9,\xE0\xB8\xA1\xE0\xB8\xB5\xE0\xB8\x99\xE0\xB8\xB2"
                "\xE0\xB8\x84\xE0\xB8\xA1,2556,,,1/2\r\n");
  ASSERT_EQ(RunProgram(dir, Command({"--import", "M3Y2540", "../class.csv"})).exitCode, 0);
  ASSERT_EQ(RunProgram(dir, Keys("Esc Esc Esc")).exitCode, 0);
  dir.WriteFile("../job.prn", "Certificate\r\n\f");
  struct Link {
    const char* how;
    const char* target;
    std::string name;
  };
  const std::vector<Link> links = {
      {"a hard link in the folder", "M3Y2540.DTA", "out.png"},
      {"a hard link beside it", "NAME.DAT", "../out.png"},
      {"a symbolic link beside it", "M3Y2540.IDX", "../out.png"},
  };
  for (const Link& link : links) {
    const std::string path = dir.PathOf(link.name);
    ::unlink(path.c_str());
    const std::string target = dir.PathOf(link.target);
    ASSERT_EQ(link.how[2] == 'h' ? ::link(target.c_str(), path.c_str())
                                 : ::symlink(target.c_str(), path.c_str()),
              0);
    const Snapshot before = Take(dir);
    RunOptions lpt1 = Screens({});
    lpt1.environment.push_back({"LPT1", link.name});
    const std::vector<std::pair<std::string, RunOptions>> cases = {
        {"--wav", Screens({"--wav", link.name})},
        {"--printer", Screens({"--printer", link.name})},
        {"LPT1", lpt1},
        {"--export", Command({"--export", "M3Y2540", link.name})},
        {"--print-file OUT", Command({"--print-file", "../job.prn", link.name})},
    };
    for (const auto& [what, options] : cases) {
      SCOPED_TRACE(std::string(link.how) + " to " + link.target + ", " + what);
      const RunResult run = RunProgram(dir, options, 20);
      EXPECT_EQ(run.exitCode, 2) << run.standardError;
      EXPECT_NE(run.standardError.find(link.target), std::string::npos) << run.standardError;
      EXPECT_TRUE(Take(dir) == before) << "nothing written";
    }
    // A key script's picture is refused where it is taken; the run goes on and ends as usual.
    SCOPED_TRACE(std::string(link.how) + " to " + link.target + ", a key script's shot");
    const RunResult shot = RunProgram(dir, Keys("shot:" + link.name + " Esc Esc Esc"), 20);
    EXPECT_EQ(shot.exitCode, 0) << shot.standardError;
    EXPECT_NE(shot.standardError.find("could not be written"), std::string::npos)
        << shot.standardError;
    EXPECT_TRUE(Take(dir) == before) << "nothing written";
  }
  // A sound or a picture under a link to one of the operator's files replaces the link, and
  // never writes into the file it led to.
  dir.WriteFile("../notes.txt", "keep");
  ASSERT_EQ(::link(dir.PathOf("../notes.txt").c_str(), dir.PathOf("../tune.wav").c_str()), 0);
  ASSERT_EQ(::link(dir.PathOf("../notes.txt").c_str(), dir.PathOf("../menu.png").c_str()), 0);
  RunOptions both = Keys("shot:../menu.png Esc Esc Esc");
  both.arguments = {"--wav", "../tune.wav"};
  ASSERT_EQ(RunProgram(dir, both).exitCode, 0);
  EXPECT_EQ(dir.ReadFile("../notes.txt"), "keep");
  EXPECT_EQ(dir.ReadFile("../tune.wav").substr(0, 4), "RIFF");
  EXPECT_EQ(dir.ReadFile("../menu.png").substr(1, 3), "PNG");
}

}  // namespace
}  // namespace tabian::scenario
