// Start-up and shutdown of the whole program, run headless in fresh directories.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "scenario/scenario_support.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

// One key for the tune (a key during the tune ends it), Esc for the menu, Esc to confirm.
constexpr const char* QuitAtOnce = "Esc Esc Esc";

TEST(StartUp, EmptyDirectoryGetsTheNameFileAndAnEmptyYearPair) {
  ScenarioDir dir;
  const RunResult run = RunProgram(dir, Keys(QuitAtOnce));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.SizeOf("NAME.DAT"), 216);
  EXPECT_EQ(dir.SizeOf("M3Y2540.DTA"), 0);
  EXPECT_EQ(dir.SizeOf("M3Y2540.IDX"), 0);
  const std::string names = dir.ReadFile("NAME.DAT");
  for (int k = 0; k < 6; ++k) {
    const int length = static_cast<unsigned char>(names[36 * k]);
    EXPECT_GT(length, 0) << "default name " << k + 1;
    EXPECT_LE(length, 35);
  }
}

// The whole of a first run in an empty directory: the files it makes, the tune as the speaker
// played it, and the opening screen, the menu, the exit question and the farewell screen.
TEST(StartUp, FirstRunIsTheReferenceRun) {
  ScenarioDir dir;
  RunOptions options = Keys("shot:" + dir.Shot("opening.png") + " wait:1500 Space shot:" +
                            dir.Shot("menu.png") + " wait:2000 Esc shot:" + dir.Shot("exit.png") +
                            " wait:1000 Esc wait:100 shot:" + dir.Shot("farewell.png"));
  options.arguments = {"--wav", dir.Shot("speaker.wav")};
  const RunResult run = RunProgram(dir, options);
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  const testing::ReferenceRun reference("first-run");
  for (const char* file : {"NAME.DAT", "M3Y2540.DTA", "M3Y2540.IDX"})
    reference.ExpectFile(file, dir.PathOf(file));
  for (const char* shot : {"opening.png", "menu.png", "exit.png", "farewell.png", "speaker.wav"})
    reference.ExpectFile(shot, dir.Shot(shot));
}

TEST(StartUp, ExistingFilesAreKeptByteForByte) {
  ScenarioDir dir;
  std::string names(216, '\0');
  names[0] = 1;
  names[1] = 'X';
  const std::string data(174 * 2, 'd');
  // An index in step with the data file (the same names, read as their first 25 codes) and
  // bytes behind the texts that no reader looks at.
  std::string index;
  for (int k = 0; k < 2; ++k) index += std::string(26, 'd') + "\x19" + std::string(25, 'd');
  dir.WriteFile("NAME.DAT", names);
  dir.WriteFile("M3Y2540.DTA", data);
  dir.WriteFile("M3Y2540.IDX", index);
  const RunResult run = RunProgram(dir, Keys(QuitAtOnce));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.ReadFile("NAME.DAT"), names);
  EXPECT_EQ(dir.ReadFile("M3Y2540.DTA"), data);
  EXPECT_EQ(dir.ReadFile("M3Y2540.IDX"), index);
}

TEST(StartUp, LogoOfTheWrongSizeShowsTheErrorScreenUntilEnter) {
  for (const long long size : {9007LL, 9009LL}) {
    ScenarioDir dir(false);
    dir.WriteFile("LOGO.PIC", std::string(static_cast<std::size_t>(size), '\0'));
    const RunOptions options = Keys("A Esc Space shot:" + dir.Shot("logo-error.png") + " Enter");
    const RunResult run = RunProgram(dir, options);
    EXPECT_EQ(run.exitCode, 0) << "size " << size << ": " << run.standardError;
    Picture picture;
    ASSERT_TRUE(LoadPng(dir.Shot("logo-error.png"), picture)) << "size " << size;
    // The error panel (168, 88)-(472, 215) is on the screen, not the menu's title bar.
    EXPECT_EQ(picture.At(170, 150), Ega(7)) << "size " << size;
    EXPECT_EQ(picture.At(20, 20), Ega(0)) << "size " << size;
  }
}

TEST(StartUp, MissingLogoStopsWithRunTimeError2) {
  ScenarioDir dir(false);
  const RunResult run = RunProgram(dir, Keys(QuitAtOnce));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.standardError.find("Runtime error 2"), std::string::npos) << run.standardError;
  EXPECT_NE(run.standardError.find("LOGO.PIC"), std::string::npos) << run.standardError;
}

TEST(StartUp, ShortNameFileStopsWithRunTimeError100) {
  ScenarioDir dir;
  dir.WriteFile("NAME.DAT", std::string(215, 'n'));
  const RunResult run = RunProgram(dir, Keys(QuitAtOnce));
  EXPECT_EQ(run.exitCode, 100);
  EXPECT_NE(run.standardError.find("Runtime error 100"), std::string::npos) << run.standardError;
  EXPECT_EQ(dir.SizeOf("NAME.DAT"), 215) << "the file is left as it was";
}

// A run-time error is said on the program's own screen, in Thai, until Enter; standard error
// and the exit code stay as scripts know them. Three of them as the clerk sees them.
TEST(StartUp, RunTimeErrorsAreNoticesInThaiOnTheScreen) {
  const struct {
    const char* shot;
    bool withLogo;
    const char* nameFile;  // NAME.DAT's content, or nullptr for none
    const char* fault;     // TABIAN_FILE_FAULT, or nullptr
    int exitCode;
    const char* report;
    bool reference;  // the English report under the notice is the same on every system
  } cases[] = {
      // NAME.DAT copied off a CD: read-only, so it cannot be opened for writing.
      {"notice-5-read-only.png", true, nullptr, "fail:1:denied", 5,
       "Runtime error 5: NAME.DAT: Permission denied", true},
      {"notice-100-short-file.png", true, "short", nullptr, 100, "Runtime error 100: NAME.DAT", true},
      {"notice-101-disk-full.png", true, nullptr, "fail:1:full", 101,
       "Runtime error 101: NAME.DAT: No space left on device", true},
      // The system's own words for a missing file differ from one system to the next.
      {"notice-2-no-logo.png", false, nullptr, nullptr, 2, "Runtime error 2: LOGO.PIC", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    ScenarioDir dir(c.withLogo);
    if (c.nameFile != nullptr) dir.WriteFile("NAME.DAT", std::string(215, 'n'));
    RunOptions options = Keys("shot:" + dir.Shot(c.shot) + " Enter");
    if (c.fault != nullptr) options.environment.push_back({"TABIAN_FILE_FAULT", c.fault});
    const RunResult run = RunProgram(dir, options);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.standardError.rfind(std::string("tabian: ") + c.report, 0), 0u)
        << run.standardError;
    EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1)
        << run.standardError;
    if (c.reference) testing::ReferenceRun("end-notices").ExpectFile(c.shot, dir.Shot(c.shot));
    Picture notice;
    ASSERT_TRUE(LoadPng(dir.Shot(c.shot), notice));
    EXPECT_EQ(notice.At(30, 100), Ega(4)) << "the notice's red field";
  }
}

TEST(StartUp, UsedUpKeyScriptEndsWith250) {
  ScenarioDir dir;
  const RunResult run = RunProgram(dir, Keys(""));
  EXPECT_EQ(run.exitCode, 250);
  EXPECT_NE(run.standardError.find("key script"), std::string::npos) << run.standardError;
}

// The directory is made read-only by a read-only bind mount in a private mount namespace, which
// needs root and unshare; elsewhere the case is skipped.
bool CanMountReadOnly() {
  return geteuid() == 0 && std::system("unshare -m true >/dev/null 2>&1") == 0;
}

RunResult RunInReadOnlyDirectory(const ScenarioDir& dir, const std::string& keys) {
  const std::string script = dir.Root() + "/keys.txt";
  FILE* out = std::fopen(script.c_str(), "w");
  std::fputs(keys.c_str(), out);
  std::fclose(out);
  const std::string command = "cd " + dir.Work() + " && unshare -m sh -c 'mount --bind . . && " +
                              "mount -o remount,bind,ro . && cd " + dir.Work() + " && exec " +
                              TABIAN_BINARY + " --headless --keys " + script + "' >" +
                              dir.Root() + "/stdout.txt 2>" + dir.Root() + "/stderr.txt";
  const int status = std::system(command.c_str());
  RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  FILE* err = std::fopen((dir.Root() + "/stderr.txt").c_str(), "r");
  char buffer[4096];
  std::size_t n = 0;
  while (err != nullptr && (n = std::fread(buffer, 1, sizeof buffer, err)) > 0)
    result.standardError.append(buffer, n);
  if (err != nullptr) std::fclose(err);
  return result;
}

TEST(StartUp, ReadOnlyDirectoryWithoutFilesStopsWithoutTouchingIt) {
  if (!CanMountReadOnly()) GTEST_SKIP() << "needs root and unshare for a read-only mount";
  ScenarioDir dir;
  const RunResult run = RunInReadOnlyDirectory(dir, QuitAtOnce);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.standardError.find("Runtime error"), std::string::npos) << run.standardError;
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"LOGO.PIC"});
}

TEST(StartUp, ReadOnlyDirectoryWithItsFilesStartsAndEnds) {
  if (!CanMountReadOnly()) GTEST_SKIP() << "needs root and unshare for a read-only mount";
  ScenarioDir dir;
  ASSERT_EQ(RunProgram(dir, Keys(QuitAtOnce)).exitCode, 0);
  const std::string names = dir.ReadFile("NAME.DAT");
  const RunResult run = RunInReadOnlyDirectory(dir, QuitAtOnce);
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.ReadFile("NAME.DAT"), names);
}

TEST(CommandLine, BadOptionsNameTheOptionAndTouchNothing) {
  struct Case {
    std::vector<std::string> arguments;
    std::string named;
  };
  const Case cases[] = {{{"--frobnicate"}, "--frobnicate"},
                        {{"--keys"}, "--keys"},
                        {{"--clock", "2026-13-01T00:00:00"}, "--clock: no such day"},
                        {{"--clock", "1979-12-31T09:00:00"}, "from 1980 to 2099"},
                        {{"1", "2"}, "2"}};
  for (const auto& [arguments, named] : cases) {
    ScenarioDir dir;
    RunOptions options;
    options.keysOption = false;
    options.clock.clear();
    options.arguments = arguments;
    const RunResult run = RunProgram(dir, options);
    EXPECT_EQ(run.exitCode, 2) << arguments[0];
    // One line that names the slip and where to read more, never the whole usage.
    EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1)
        << run.standardError;
    EXPECT_NE(run.standardError.find(named), std::string::npos) << run.standardError;
    EXPECT_NE(run.standardError.find("; see tabian --help"), std::string::npos)
        << run.standardError;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"LOGO.PIC"}) << arguments[0];
  }
}

TEST(CommandLine, BadKeyScriptIsRefusedWithItsLineNumber) {
  ScenarioDir dir;
  const RunResult run = RunProgram(dir, Keys("Enter\n# a comment\nEsc Bogus-Key\n"));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.standardError.find("line 3"), std::string::npos) << run.standardError;
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"LOGO.PIC"});
}

// Paths the operator gives that cannot serve: one line that names the path, exit 2, nothing
// written in the directory.
TEST(CommandLine, UnusablePathsAreRefusedInOneLine) {
  ScenarioDir dir;
  const std::string root = dir.Root();
  ASSERT_EQ(::mkfifo((root + "/fifo").c_str(), 0666), 0);
  dir.WriteFile("../plain", "x");
  dir.WriteFile("../huge.keys", std::string(5 * 1024 * 1024, ' '));
  const std::vector<std::string> cases[] = {
      {"--keys", root},
      {"--keys", "/dev/zero"},
      {"--keys", root + "/fifo"},
      {"--keys", root + "/huge.keys"},
      {"--keys", root + "/missing.keys"},
      {"--showcase", root + "/plain/pictures"},
      {"--wav", root + "/missing/tune.wav"},
      {"--wav", root},
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(arguments[0] + " " + arguments[1]);
    RunOptions options;
    options.keysOption = false;
    options.arguments = arguments;
    const RunResult run = RunProgram(dir, options, 20);
    EXPECT_EQ(run.exitCode, 2);
    ASSERT_FALSE(run.standardError.empty());
    EXPECT_EQ(run.standardError.find('\n'), run.standardError.size() - 1) << run.standardError;
    EXPECT_NE(run.standardError.find(arguments[1]), std::string::npos) << run.standardError;
    EXPECT_EQ(run.standardError.find("internal error"), std::string::npos);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"LOGO.PIC"});
  }
  EXPECT_FALSE(dir.Exists("../missing"));
}

// A sound file that takes its opening but not its bytes (a full disk) fails the run at its end.
TEST(CommandLine, ASoundFileThatCannotBeWrittenFailsTheRun) {
  ScenarioDir dir;
  RunOptions options = Keys(QuitAtOnce);
  options.arguments = {"--wav", "/dev/full"};
  const RunResult run = RunProgram(dir, options);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.standardError.find("/dev/full"), std::string::npos) << run.standardError;
}

// Started for a window where there is none: one line saying so, exit 2, at once; never a window
// drawn off screen that waits for keys nobody can give.
TEST(StartUp, NoWindowSystemIsSaidAtOnce) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    const char* says;
  } cases[] = {
      {"no display named",
       {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
       "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"a display nobody serves",
       {{"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
       "no window system could be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScenarioDir dir;
    RunOptions options = Keys("Esc Esc Esc");
    options.headless = false;
    options.clock.clear();
    options.environment = c.environment;
    const auto started = std::chrono::steady_clock::now();
    const RunResult run = RunProgram(dir, options, 20);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(run.exitCode, 2) << run.standardError;
    // The program's own line is the last (SDL may say something of its own before it).
    const std::size_t ours = run.standardError.rfind("tabian: ");
    ASSERT_NE(ours, std::string::npos) << run.standardError;
    EXPECT_NE(run.standardError.find(c.says, ours), std::string::npos) << run.standardError;
    EXPECT_EQ(run.standardError.find('\n', ours), run.standardError.size() - 1)
        << run.standardError;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"LOGO.PIC"});
  }
}

}  // namespace
}  // namespace tabian::scenario
