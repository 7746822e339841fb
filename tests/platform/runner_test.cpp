// Running CRUT.COM: only an executable file of the current directory, its argv and LPT1.
#include "platform/pc/runner.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "support/scratch_directory.h"
#include "platform/services/services.h"

namespace tabian {
namespace {

// Records what it was run with, and whether the printer had been flushed by then.
constexpr const char* RecordingProgram =
    "#!/bin/sh\n"
    "echo \"$0|$#|$1\" > ran.txt\n"
    "echo \"$LPT1\" > lpt1.txt\n"
    "if [ -e flushed ]; then echo yes > saw_flush.txt; fi\n";

class FlushMarkingPort : public PrinterPort {
 public:
  bool Open() override { return true; }
  bool Write(const std::uint8_t*, std::size_t) override { return true; }
  void Flush() override { std::ofstream("flushed") << ""; }
  std::uint8_t Status() override { return 0x90; }
  std::uint8_t Initialise() override { return 0x90; }
  std::string Destination() const override { return "/tmp/printer out.prn"; }
};

class NoKeys : public Keyboard {
 public:
  KeyPair ReadKey() override { return {}; }
  bool KeyWaiting() override { return false; }
};

class RunProgramTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    Services services;
    services.keyboard = &keys_;
    services.printer = &port_;
    InstallServices(services);
    ::setenv("LPT1", "stale", 1);
    ::setenv("TABIAN_RUNNER_TEST", "kept", 1);
  }
  void TearDown() override {
    ::unsetenv("LPT1");
    ::unsetenv("TABIAN_RUNNER_TEST");
    RemoveServices();
    ScratchDirectoryTest::TearDown();
  }
  void MakeProgram(const std::string& name, const std::string& text, mode_t mode) {
    WriteFile(name, text);
    ASSERT_EQ(::chmod(name.c_str(), mode), 0);
  }

  NoKeys keys_;
  FlushMarkingPort port_;
};

TEST_F(RunProgramTest, RunsTheProgramWithItsArgumentAndThePrinterDestination) {
  MakeProgram("CRUT.COM", RecordingProgram, 0755);
  RunProgram("CRUT.COM", "31");
  EXPECT_EQ(ReadFile("ran.txt"), "./CRUT.COM|1|31\n");
  EXPECT_EQ(ReadFile("lpt1.txt"), "/tmp/printer out.prn\n");
  EXPECT_EQ(ReadFile("saw_flush.txt"), "yes\n") << "the printer is flushed before the run";
}

TEST_F(RunProgramTest, KeepsTheRestOfTheEnvironment) {
  MakeProgram("CRUT.COM", "#!/bin/sh\necho \"$TABIAN_RUNNER_TEST\" > env.txt\nexit 3\n", 0755);
  RunProgram("CRUT.COM", "31");
  EXPECT_EQ(ReadFile("env.txt"), "kept\n");
}

TEST_F(RunProgramTest, FindsTheProgramWithoutRegardToCase) {
  MakeProgram("crut.com", RecordingProgram, 0755);
  RunProgram("CRUT.COM", "31");
  EXPECT_EQ(ReadFile("ran.txt"), "./crut.com|1|31\n");
}

TEST_F(RunProgramTest, RunsNothingWithoutAnExecutableFile) {
  RunProgram("CRUT.COM", "31");
  MakeProgram("CRUT.COM", RecordingProgram, 0644);
  RunProgram("CRUT.COM", "31");
  EXPECT_FALSE(Exists("ran.txt")) << "not executable";
  EXPECT_FALSE(Exists("flushed")) << "nothing to run, nothing flushed";

  ::unlink("CRUT.COM");
  ASSERT_EQ(::mkdir("CRUT.COM", 0777), 0);
  RunProgram("CRUT.COM", "31");
  EXPECT_FALSE(Exists("ran.txt")) << "a directory";

  // A file that cannot be executed is tried and ignored, as a failing program is.
  ::rmdir("CRUT.COM");
  MakeProgram("CRUT.COM", "not a program", 0755);
  RunProgram("CRUT.COM", "31");
  EXPECT_FALSE(Exists("ran.txt"));
}

// A program that hangs, and a child it started, are ended at the limit; one that ignores the
// request to end is made to.
TEST_F(RunProgramTest, AProgramThatRunsTooLongIsEnded) {
  using namespace std::chrono;
  struct Case {
    const char* program;
    milliseconds atMost;
  } cases[] = {
      {"#!/bin/sh\nsleep 30 &\necho $! > child.txt\nsleep 30\n", milliseconds(2000)},
      {"#!/bin/sh\ntrap '' TERM\nsleep 30\n", milliseconds(3000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    MakeProgram("CRUT.COM", c.program, 0755);
    const auto start = steady_clock::now();
    RunProgram("CRUT.COM", "31", 300);
    const auto took = duration_cast<milliseconds>(steady_clock::now() - start);
    EXPECT_GE(took, milliseconds(300));
    EXPECT_LT(took, c.atMost);
    if (Exists("child.txt")) {
      const int grandchild = std::stoi(ReadFile("child.txt"));
      // Reaped by no one here, it may linger as a zombie for a moment; it must not be running.
      bool ended = false;
      for (int tries = 0; tries < 100 && !ended; ++tries) {
        const std::string state = ReadFile("/proc/" + std::to_string(grandchild) + "/stat");
        ended = state.empty() || state.find(") Z") != std::string::npos;
        if (!ended) ::usleep(10000);
      }
      EXPECT_TRUE(ended) << "what the program started is ended with it";
      ::unlink("child.txt");
    }
  }
}

}  // namespace
}  // namespace tabian
