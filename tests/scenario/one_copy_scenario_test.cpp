// Two real copies of the program in one folder: the second ends at once, with every file as it
// was, whatever the first is doing; and two copies let past the lock (the test seam) still never
// leave a year that is neither the old one nor a new one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "scenario/scenario_support.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

constexpr int FolderInUse = 3;
constexpr std::size_t PersonBytes = 174;

// Every file of the work directory, hidden ones included, with its bytes.
Snapshot Take(const ScenarioDir& dir) {
  Snapshot files;
  for (const std::string& name : dir.Names()) files[name] = dir.ReadFile(name);
  return files;
}

// The names of the files that differ between two snapshots (the bytes would fill the screen).
std::string Changed(const Snapshot& before, const Snapshot& after) {
  std::string names;
  for (const auto& [name, bytes] : before) {
    const auto found = after.find(name);
    if (found == after.end()) names += name + " (gone) ";
    else if (found->second != bytes) names += name + " (changed) ";
  }
  for (const auto& [name, bytes] : after)
    if (before.count(name) == 0) names += name + " (new) ";
  return names;
}

// Whether some process holds the folder's lock, as the system sees it.
bool FolderLocked(const ScenarioDir& dir) {
  const int descriptor = ::open(dir.PathOf("TABIAN.LCK").c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  const bool locked = ::fcntl(descriptor, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(descriptor);
  return locked;
}

bool WaitUntilLocked(const ScenarioDir& dir, const StartedProgram& program) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (FolderLocked(dir)) return true;
    if (::waitpid(program.process, nullptr, WNOHANG) == program.process) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

bool WaitForFile(const std::string& path, const StartedProgram& program) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (fs::exists(path)) {
      // Written whole a moment later.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      return true;
    }
    if (::waitpid(program.process, nullptr, WNOHANG) == program.process) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

void Kill(const StartedProgram& program) {
  ::kill(program.process, SIGKILL);
  ::waitpid(program.process, nullptr, 0);
}

// The lock of a copy that died is let go by the system a moment after it: at once on Linux, a
// little later where the program runs under wine (its server holds the file). False when it is
// still held after ten seconds.
bool WaitUntilUnlocked(const ScenarioDir& dir) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (FolderLocked(dir)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A window without a display: SDL's dummy driver, chosen on purpose; the run waits for keys
// from the keyboard once its script is used up, as at a real screen.
RunOptions InWindow(const std::string& keys) {
  RunOptions options = Keys(keys);
  options.headless = false;
  options.clock.clear();
  options.environment = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
  return options;
}

// Rows of a class list, each first name its own (`tag` and a number).
std::string ClassList(const std::string& tag, int rows) {
  std::string csv;
  for (int k = 0; k < rows; ++k)
    csv += tag + std::to_string(k) + ",Boon,,1021,9,\xE0\xB8\xA1\xE0\xB8\xB5\xE0\xB8\x99\xE0\xB8\xB2"
           "\xE0\xB8\x84\xE0\xB8\xA1,2556,,,1/2\r\n";  // 9 มีนาคม 2556
  return csv;
}

std::size_t RecordsOf(const ScenarioDir& dir) {
  return static_cast<std::size_t>(dir.SizeOf("M3Y2540.DTA")) / PersonBytes;
}

// How the copy that holds the folder has gone, or "" while it is there (held still or running).
// The test never kills it before the second copies have had their turn, so a copy gone by then
// was ended from outside (the kernel out of memory, someone's kill -9): what the second copies
// then do says nothing of the lock.
std::string HowItWent(const StartedProgram& holder) {
  siginfo_t ended{};
  if (::waitid(P_PID, static_cast<id_t>(holder.process), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
      ended.si_pid != holder.process)
    return "";
  if (ended.si_code == CLD_EXITED) return "ended by itself, exit code " + std::to_string(ended.si_status);
  return "killed by signal " + std::to_string(ended.si_status) +
         ", which the test never sends it while the second copies run: ended from outside";
}

// Every way a second copy can start is refused in one line, exit 3, every file as it was.
void ExpectEverySecondCopyRefused(const ScenarioDir& dir, const StartedProgram& holder,
                                  const std::string& doing) {
  const Snapshot before = Take(dir);
  const std::vector<std::pair<std::string, RunOptions>> seconds = {
      {"the screens, headless", Keys("Space \"1\" \"Somchai\" Enter Esc Esc Esc")},
      {"the screens in a window", InWindow("Enter")},
      {"an import", Command({"--import", "M3Y2540", "../more.csv"})},
      {"an export", Command({"--export", "M3Y2540", "../out.csv"})},
      {"an export to standard output", Command({"--export", "M3Y2540"})},
  };
  for (const auto& [what, options] : seconds) {
    SCOPED_TRACE(what + " while the first copy is " + doing);
    ASSERT_EQ(HowItWent(holder), "") << "the copy holding the folder is gone";
    const auto started = std::chrono::steady_clock::now();
    const RunResult run = RunProgram(dir, options, 30);
    ASSERT_EQ(HowItWent(holder), "") << "the copy holding the folder went while a second one ran";
    EXPECT_EQ(run.exitCode, FolderInUse) << run.standardError;
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_NE(run.standardError.find("in use by another copy"), std::string::npos)
        << run.standardError;
    EXPECT_EQ(run.standardError.find('\n'), run.standardError.size() - 1) << run.standardError;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(Changed(before, Take(dir)), "") << "a refused copy touches no file";
  }
  EXPECT_FALSE(dir.Exists("../out.csv"));
}

class OneCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.WriteFile("../class.csv", ClassList("Anan", 3));
    dir_.WriteFile("../more.csv", ClassList("More", 2));
    ASSERT_EQ(RunProgram(dir_, Command({"--import", "M3Y2540", "../class.csv"})).exitCode, 0);
  }
  ScenarioDir dir_;
};

TEST_F(OneCopy, ASecondCopyEndsAtOnceWhileTheFirstIsAtAScreen) {
  // The first copy at the record form of menu item 1, waiting for the first name: its shot
  // there says it has come so far.
  const std::string shot = dir_.Shot("first.png");
  const StartedProgram first = StartProgram(dir_, InWindow("Space \"1\" shot:" + shot));
  ASSERT_TRUE(WaitUntilLocked(dir_, first));
  ASSERT_TRUE(WaitForFile(shot, first));
  ExpectEverySecondCopyRefused(dir_, first, "at a screen");

  // The first copy dies: the lock goes with it, and the next copy starts as usual.
  Kill(first);
  EXPECT_TRUE(WaitUntilUnlocked(dir_));
  const RunResult next = RunProgram(dir_, Command({"--import", "M3Y2540", "../more.csv"}));
  EXPECT_EQ(next.exitCode, 0) << next.standardError;
  EXPECT_EQ(RecordsOf(dir_), 5u);
  EXPECT_FALSE(dir_.Exists("TABIAN.LCK")) << "an orderly end removes the lock file";
}

TEST_F(OneCopy, ASecondCopyEndsAtOnceWhileTheFirstImports) {
  dir_.WriteFile("../big.csv", ClassList("Big", 30000));
  const StartedProgram first =
      StartProgram(dir_, Command({"--import", "M3Y2540", "../big.csv"}));
  ASSERT_TRUE(WaitUntilLocked(dir_, first));
  // Held still in the middle of its work, so the second copies meet it there.
  ASSERT_EQ(::kill(first.process, SIGSTOP), 0);
  ExpectEverySecondCopyRefused(dir_, first, "importing");
  ASSERT_EQ(::kill(first.process, SIGCONT), 0);
  const RunResult done = FinishProgram(first);
  EXPECT_EQ(done.exitCode, 0) << done.standardError;
  EXPECT_EQ(RecordsOf(dir_), 30003u);
}

// The notice of a second copy in a window, kept as a reference run.
TEST_F(OneCopy, TheWindowSaysSoInThaiAndWaitsForEnter) {
  const StartedProgram first = StartProgram(dir_, InWindow("Space"));
  ASSERT_TRUE(WaitUntilLocked(dir_, first));
  RunOptions second = InWindow("shot:" + dir_.Shot("in-use.png") + " Enter");
  second.tag = "-second";
  const RunResult run = RunProgram(dir_, second, 30);
  Kill(first);
  EXPECT_EQ(run.exitCode, FolderInUse) << run.standardError;
  testing::ReferenceRun("folder-in-use").ExpectFile("in-use.png", dir_.Shot("in-use.png"));
}

// The first names of a year's records, as the index holds them.
std::vector<std::string> FirstNames(const ScenarioDir& dir) {
  const std::string index = dir.ReadFile("M3Y2540.IDX");
  std::vector<std::string> names;
  for (std::size_t at = 0; at + 52 <= index.size(); at += 52)
    names.push_back(index.substr(at + 1, static_cast<unsigned char>(index[at])));
  return names;
}

// Someone removes TABIAN.LCK while a copy sits at the record form; another copy starts and adds
// five records. The first copy's record then goes behind them when the other has gone, and is
// not written while the other still works there: no record is written over, none lost unsaid.
TEST_F(OneCopy, ALockFileRemovedUnderARunningCopyLetsNoRecordBeWrittenOver) {
  // At the form of menu item 1, the record typed only after the others have had their turn;
  // the key after it leaves the notice, if one is shown, and Esc Esc the program.
  const std::string record = "\"`Late\" Enter \"lkp\" Enter \"=\" Enter \"4417\" Enter \"12\" Enter "
                             "\",uok\" Enter \"2530\" Enter \"okp\" Enter \"'kp\" Enter \",!$\" Enter ";
  for (const bool otherStillThere : {false, true}) {
    SCOPED_TRACE(otherStillThere ? "the other copy still works there" : "the other copy has gone");
    ScenarioDir dir;
    dir.WriteFile("../class.csv", ClassList("Anan", 3));
    dir.WriteFile("../more.csv", ClassList("More", 5));
    ASSERT_EQ(RunProgram(dir, Command({"--import", "M3Y2540", "../class.csv"})).exitCode, 0);
    const std::string shot = dir.Shot("form.png");
    const StartedProgram first = StartProgram(
        dir, InWindow("Space Enter shot:" + shot + " wait:8000 " + record +
                      (otherStillThere ? "Space Esc Esc" : "Ctrl-C \"Q\" Enter Esc Esc")));
    ASSERT_TRUE(WaitForFile(shot, first));
    ASSERT_TRUE(FolderLocked(dir));
    ASSERT_EQ(::unlink(dir.PathOf("TABIAN.LCK").c_str()), 0);
    const RunResult more = RunProgram(dir, Command({"--import", "M3Y2540", "../more.csv"}));
    ASSERT_EQ(more.exitCode, 0) << more.standardError;
    StartedProgram other;
    if (otherStillThere) {
      RunOptions menu = InWindow("Space");
      menu.tag = "-other";
      other = StartProgram(dir, menu);
      ASSERT_TRUE(WaitUntilLocked(dir, other));
    }
    const RunResult done = FinishProgram(first, 60);
    if (otherStillThere) Kill(other);
    EXPECT_EQ(done.exitCode, 0) << done.standardError;
    std::vector<std::string> expected = {"Anan0", "Anan1", "Anan2", "More0", "More1",
                                         "More2", "More3", "More4"};
    if (!otherStillThere) expected.push_back("Late");
    EXPECT_EQ(FirstNames(dir), expected);
    EXPECT_EQ(RecordsOf(dir), expected.size());
  }
}

// A lock that could only be shared, or none where the year can be written, is refused with a
// line that says why and what to do; a folder where nothing can be written still opens to read.
TEST(OneCopyPermissions, ACopyThatWillWriteHoldsTheLockAloneOrDoesNotStart) {
  struct Case {
    const char* name;
    mode_t folder, files, lockFile;  // lockFile 0: none
    bool writersRefused;
    const char* says;
  } cases[] = {
      {"a read-only lock file", 0755, 0644, 0444, true, "TABIAN.LCK cannot be written"},
      {"a read-only folder with writable files", 0555, 0666, 0, true, "folder cannot be written"},
      {"a read-only folder, a read-only lock file, writable files", 0555, 0666, 0444, true,
       "TABIAN.LCK cannot be written"},
      {"a read-only folder with read-only files", 0555, 0444, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioDir dir;
    dir.WriteFile("../class.csv", ClassList("Anan", 3));
    dir.WriteFile("../more.csv", ClassList("More", 2));
    ASSERT_EQ(RunProgram(dir, Command({"--import", "M3Y2540", "../class.csv"})).exitCode, 0);
    ASSERT_EQ(RunProgram(dir, Keys("Esc Esc Esc")).exitCode, 0);
    if (c.lockFile != 0) dir.WriteFile("TABIAN.LCK", "");
    GiveToOrdinaryUser(dir);
    for (const std::string& name : dir.Names())
      ::chmod(dir.PathOf(name).c_str(), name == "TABIAN.LCK" ? c.lockFile : c.files);
    ::chmod(dir.Work().c_str(), c.folder);
    const Snapshot before = Take(dir);
    const auto asUser = [](RunOptions options) {
      options.ordinaryUser = true;
      return options;
    };
    const std::vector<std::pair<std::string, RunOptions>> writers = {
        {"the screens", asUser(Keys("Esc Esc Esc"))},
        {"an import", asUser(Command({"--import", "M3Y2540", "../more.csv"}))},
    };
    for (const auto& [what, options] : writers) {
      SCOPED_TRACE(what);
      const RunResult run = RunProgram(dir, options, 30);
      if (c.writersRefused) {
        EXPECT_EQ(run.exitCode, 1) << run.standardError;
        EXPECT_NE(run.standardError.find(c.says), std::string::npos) << run.standardError;
        EXPECT_EQ(run.standardError.find('\n'), run.standardError.size() - 1) << run.standardError;
        EXPECT_EQ(Changed(before, Take(dir)), "");
      } else {
        // What the files allow is the file layer's to say (a read-only file is refused as DOS
        // refused it), never the lock's.
        EXPECT_EQ(run.standardError.find("cannot be locked"), std::string::npos) << run.standardError;
      }
    }
    // Reading is never refused for the lock's sake.
    const RunResult exported = RunProgram(dir, asUser(Command({"--export", "M3Y2540"})), 30);
    EXPECT_EQ(exported.standardError.find("cannot be locked"), std::string::npos);
    if ((c.files & 0200) != 0) {
      EXPECT_EQ(exported.exitCode, 0) << exported.standardError;
      EXPECT_NE(exported.standardOutput.find("Anan2"), std::string::npos);
    }
    ::chmod(dir.Work().c_str(), 0755);
  }
}

// Stops a program once a new file whose name begins with `prefix` stands in the work directory
// (its temporary: the program is half way through writing), or lets it end. True when it was
// stopped; `seen` keeps the file numbers of temporaries met, so the next program's is new.
bool StopWhenWriting(const ScenarioDir& dir, const StartedProgram& program,
                     const std::string& prefix, std::set<std::uintmax_t>& seen) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const auto& entry : fs::directory_iterator(dir.Work())) {
      struct stat status;
      if (entry.path().filename().string().rfind(prefix, 0) != 0 ||
          ::lstat(entry.path().c_str(), &status) != 0 || seen.count(status.st_ino) != 0)
        continue;
      ::kill(program.process, SIGSTOP);
      seen.insert(status.st_ino);
      return true;
    }
    siginfo_t ended{};
    if (::waitid(P_PID, static_cast<id_t>(program.process), &ended, WEXITED | WNOHANG | WNOWAIT) ==
            0 &&
        ended.si_pid == program.process)
      return false;
    std::this_thread::yield();
  }
  return false;
}

// Past the lock, two copies still never share a temporary file. The first is stopped while it
// writes its temporary, the second runs until it writes its own and is stopped too, the first
// finishes, then the second finishes or dies there: the interleaving in which shared names
// swapped halves (the first put the second's empty file in the year's place). The year's data
// file is then the old one or a new one, each record whole, and the pair is in step or mended
// from the data file at the next opening.
TEST_F(OneCopy, TwoCopiesForcedPastTheLockNeverLeaveAMixedYear) {
  // A year large enough that each copy is seen writing its temporary, however fast the disk.
  dir_.WriteFile("../old.csv", ClassList("Old", 3000));
  ASSERT_EQ(RunProgram(dir_, Command({"--import", "M3Y2540", "../old.csv"})).exitCode, 0);
  const std::string old = dir_.ReadFile("M3Y2540.DTA");
  const std::string oldIndex = dir_.ReadFile("M3Y2540.IDX");
  const std::string more = ClassList("More", 4000);
  const std::string other = ClassList("Other", 4000);
  dir_.WriteFile("../more.csv", more);
  dir_.WriteFile("../other.csv", other);
  // What the operations give one after the other, from the runs themselves.
  auto outcomeOf = [&](const std::vector<RunOptions>& runs) {
    ScenarioDir alone;
    alone.WriteFile("M3Y2540.DTA", old);
    alone.WriteFile("M3Y2540.IDX", oldIndex);
    alone.WriteFile("../more.csv", more);
    alone.WriteFile("../other.csv", other);
    for (const RunOptions& run : runs) RunProgram(alone, run);
    return alone.ReadFile("M3Y2540.DTA");
  };
  const RunOptions importMore = Command({"--import", "M3Y2540", "../more.csv"});
  const RunOptions importOther = Command({"--import", "M3Y2540", "../other.csv"});
  // Item 3, the first record found, Ctrl-Q and Ctrl-C remove it; the script then runs out.
  const RunOptions remove = Keys("Space Right Right Enter \"`Anan0\" Enter Ctrl-Q Ctrl-C");
  const std::string importWrites = ".M3Y2540.DTA.";

  struct Case {
    const char* name;
    RunOptions a, b;
    std::string aWrites, bWrites;
    std::set<std::string> outcomes;
  } cases[] = {
      {"two imports", importMore, importOther, importWrites, importWrites,
       {old, outcomeOf({importMore}), outcomeOf({importOther}),
        outcomeOf({importMore, importOther}), outcomeOf({importOther, importMore})}},
      {"a removal and an import", remove, importMore, "TEMP.NME", importWrites,
       {old, outcomeOf({remove}), outcomeOf({importMore}), outcomeOf({remove, importMore})}},
  };
  for (Case& c : cases) {
    c.a.environment.push_back({"TABIAN_SKIP_FOLDER_LOCK", "1"});
    c.b.environment.push_back({"TABIAN_SKIP_FOLDER_LOCK", "1"});
    c.b.tag = "-b";
    int caught = 0;
    for (int round = 0; round < 6; ++round) {
      SCOPED_TRACE(::testing::Message() << c.name << ", round " << round);
      // A copy killed in the round before left its temporaries: no copy removes another's.
      for (const std::string& name : dir_.Names())
        if (name[0] == '.') fs::remove(dir_.PathOf(name));
      dir_.WriteFile("M3Y2540.DTA", old);
      dir_.WriteFile("M3Y2540.IDX", oldIndex);
      std::set<std::uintmax_t> seen;
      const StartedProgram a = StartProgram(dir_, c.a);
      const bool aStopped = StopWhenWriting(dir_, a, c.aWrites, seen);
      const StartedProgram b = StartProgram(dir_, c.b);
      const bool bStopped = aStopped && StopWhenWriting(dir_, b, c.bWrites, seen);
      if (aStopped) ::kill(a.process, SIGCONT);
      FinishProgram(a);
      const bool dies = round % 2 == 1;
      if (bStopped) ::kill(b.process, dies ? SIGKILL : SIGCONT);
      FinishProgram(b);
      caught += bStopped ? 1 : 0;
      EXPECT_EQ(c.outcomes.count(dir_.ReadFile("M3Y2540.DTA")), 1u)
          << dir_.SizeOf("M3Y2540.DTA") << " bytes";
      for (const std::string& name : dir_.Names()) {
        if (!dies) {
          EXPECT_NE(name[0], '.') << "a temporary is left: " << name;
        }
      }
      // The next opening mends the index where the two ran across each other.
      const RunResult opened = RunProgram(dir_, Keys("Esc Esc Esc"));
      EXPECT_EQ(opened.exitCode, 0) << opened.standardError;
      EXPECT_EQ(dir_.SizeOf("M3Y2540.IDX") / 52, dir_.SizeOf("M3Y2540.DTA") / 174);
    }
    EXPECT_GT(caught, 0) << c.name << ": never caught both half way";
  }
}

// What cut-off runs leave of the program's own making (a removal's temporaries, unfinished
// printouts, an export's hidden file) goes once a copy holds the folder alone; files the program
// does not make stay.
TEST_F(OneCopy, LeftoversOfACutOffRunAreClearedByTheNextCopy) {
  dir_.WriteFile("../old.csv", ClassList("Old", 3000));
  ASSERT_EQ(RunProgram(dir_, Command({"--import", "M3Y2540", "../old.csv"})).exitCode, 0);
  const std::string year = dir_.ReadFile("M3Y2540.DTA");
  // A removal killed while it copies the year into TEMP.NME.
  std::set<std::uintmax_t> seen;
  const StartedProgram removal =
      StartProgram(dir_, Keys("Space Right Right Enter \"`Old0\" Enter Ctrl-Q Ctrl-C"));
  ASSERT_TRUE(StopWhenWriting(dir_, removal, "TEMP.NME", seen));
  Kill(removal);
  ASSERT_TRUE(dir_.Exists("TEMP.NME"));
  // And what other runs left.
  dir_.WriteFile("TEMP.DTA", "an index copy");
  fs::create_directory(dir_.PathOf("PRINTOUT"));
  dir_.WriteFile("PRINTOUT/2026-03-05_09-00-00-a1B2c3.partial", "%PDF-1.4 Anan");
  dir_.WriteFile("PRINTOUT/mine.partial", "the operator's");
  dir_.WriteFile("PRINTOUT/2026-03-05_09-00-00.pdf", "%PDF-1.4 done");
  dir_.WriteFile("../.out.csv.Zz9y8X", "half an export");
  dir_.WriteFile("../.out.csv.keep", "the operator's");

  const RunResult next = RunProgram(dir_, Keys("Esc Esc Esc"));
  ASSERT_EQ(next.exitCode, 0) << next.standardError;
  EXPECT_FALSE(dir_.Exists("TEMP.NME"));
  EXPECT_FALSE(dir_.Exists("TEMP.DTA"));
  EXPECT_FALSE(dir_.Exists("PRINTOUT/2026-03-05_09-00-00-a1B2c3.partial"));
  EXPECT_EQ(dir_.ReadFile("PRINTOUT/mine.partial"), "the operator's");
  EXPECT_EQ(dir_.ReadFile("PRINTOUT/2026-03-05_09-00-00.pdf"), "%PDF-1.4 done");
  EXPECT_EQ(dir_.ReadFile("M3Y2540.DTA"), year) << "the cut-off removal changed nothing";

  ASSERT_EQ(RunProgram(dir_, Command({"--export", "M3Y2540", "../out.csv"})).exitCode, 0);
  EXPECT_FALSE(dir_.Exists("../.out.csv.Zz9y8X"));
  EXPECT_EQ(dir_.ReadFile("../.out.csv.keep"), "the operator's");
}

}  // namespace
}  // namespace tabian::scenario
