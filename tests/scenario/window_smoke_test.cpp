// The program in a real window under Xvfb, driven with X key events: it shows what the headless
// run of the same keys shows, and it ends on the keys. (What waiting at the menu costs is measured
// by hand with bench/idle_cpu.sh.)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "scenario/scenario_support.h"

namespace tabian::scenario {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

bool OnPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && access((folder + "/" + tool).c_str(), X_OK) == 0) return true;
  return false;
}

// Starts a program with extra environment entries, in `directory`, its output to files.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& directory, const std::string& outputFile) {
  const pid_t child = fork();
  if (child != 0) return child;
  if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(126);
  const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (output < 0) _exit(126);
  dup2(output, 1);
  dup2(output, 2);
  for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// The exit code, or nullopt when the process is still running after `timeout`.
std::optional<int> WaitForExit(pid_t child, milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (true) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (Clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(milliseconds(20));
  }
}

void Stop(pid_t child) {
  if (child <= 0) return;
  if (WaitForExit(child, milliseconds(0))) return;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// A private X server for one test, on a display number it picks itself.
class Xvfb {
 public:
  Xvfb() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      close(pipeEnds[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      const std::string fd = std::to_string(pipeEnds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipeEnds[1]);
    std::string number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeEnds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      if (!WaitForExit(server_, milliseconds(3000))) Stop(server_);
    }
  }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool Running() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }

 private:
  pid_t server_ = -1;
  std::string display_;
};

// A picture reduced to the average colour of each cell of a grid laid over `area`.
struct Cells {
  static constexpr int Columns = 80;
  static constexpr int Rows = 50;
  std::vector<std::uint32_t> colours;
};

Cells Average(const Picture& picture, int left, int top, int width, int height) {
  Cells cells;
  for (int row = 0; row < Cells::Rows; ++row) {
    for (int column = 0; column < Cells::Columns; ++column) {
      const int x1 = left + column * width / Cells::Columns;
      const int x2 = left + (column + 1) * width / Cells::Columns;
      const int y1 = top + row * height / Cells::Rows;
      const int y2 = top + (row + 1) * height / Cells::Rows;
      long long red = 0, green = 0, blue = 0, count = 0;
      for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
          const std::uint32_t pixel = picture.At(x, y);
          red += pixel >> 16 & 0xFF;
          green += pixel >> 8 & 0xFF;
          blue += pixel & 0xFF;
          ++count;
        }
      }
      if (count == 0) count = 1;
      cells.colours.push_back(static_cast<std::uint32_t>(red / count) << 16 |
                              static_cast<std::uint32_t>(green / count) << 8 |
                              static_cast<std::uint32_t>(blue / count));
    }
  }
  return cells;
}

// The page as the window shows it: the largest centred 4:3 area of the window's picture.
Cells ShownPage(const Picture& window) {
  int width = window.width;
  int height = window.height;
  if (width * 3 >= height * 4)
    width = height * 4 / 3;
  else
    height = width * 3 / 4;
  return Average(window, (window.width - width) / 2, (window.height - height) / 2, width, height);
}

// The share of cells whose colours are within a small distance on every channel.
double Agreement(const Cells& a, const Cells& b) {
  int same = 0;
  for (std::size_t i = 0; i < a.colours.size(); ++i) {
    bool close = true;
    for (int shift : {16, 8, 0}) {
      const int difference = static_cast<int>(a.colours[i] >> shift & 0xFF) -
                             static_cast<int>(b.colours[i] >> shift & 0xFF);
      if (std::abs(difference) > 40) close = false;
    }
    if (close) ++same;
  }
  return static_cast<double>(same) / static_cast<double>(a.colours.size());
}

// Cells that differ are the clock's digits and little else.
constexpr double SameScreen = 0.97;

class WindowSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import", "xprop"})
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    if (!fs::exists(std::string(TABIAN_BUILD_DIR) + "/LOGO.PIC"))
      GTEST_SKIP() << "the shipped LOGO.PIC has not been built";
    xvfb_ = std::make_unique<Xvfb>();
    if (!xvfb_->Running()) GTEST_SKIP() << "Xvfb did not start";
  }

  void TearDown() override {
    Stop(program_);
    xvfb_.reset();
  }

  std::vector<std::string> Environment() const {
    // The dummy audio driver keeps the run silent and independent of the machine's sound.
    // Leak checking is left to the headless runs: the desktop's libraries that the window opens
    // keep allocations of their own past the end, in modules already unloaded by then.
    return {"DISPLAY=" + xvfb_->Display(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
  }

  // Runs a tool on the test's display and returns what it printed.
  std::string Tool(const std::vector<std::string>& arguments) {
    const std::string output = dir_->Root() + "/tool.txt";
    const pid_t tool = Spawn(arguments, Environment(), "", output);
    const auto exit = WaitForExit(tool, milliseconds(10000));
    if (!exit) Stop(tool);
    return Slurp(output);
  }

  // The screens of a headless run with the same keys, for comparison; the script's shots are
  // named after `shots`.
  std::vector<Cells> HeadlessScreens(const std::string& keys, const std::vector<std::string>& shots) {
    ScenarioDir headless;
    RunOptions options;
    options.keys = keys;
    options.clock = LocalTimeNow();
    const RunResult run = RunProgram(headless, options);
    std::vector<Cells> screens;
    if (run.exitCode != 0) {
      ADD_FAILURE() << "the headless run ended with " << run.exitCode << ": " << run.standardError;
      return screens;
    }
    for (const std::string& shot : shots) {
      Picture picture;
      if (!LoadPng(headless.PathOf(shot + ".png"), picture)) {
        ADD_FAILURE() << "the headless run saved no " << shot << ".png";
        return {};
      }
      screens.push_back(Average(picture, 0, 0, picture.width, picture.height));
    }
    return screens;
  }

  // Starts the program in its window and waits for the window to appear.
  void StartInWindow() {
    dir_ = std::make_unique<ScenarioDir>();
    programOutput_ = dir_->Root() + "/program.txt";
    program_ = Spawn({TABIAN_BINARY}, Environment(), dir_->Work(), programOutput_);
    const auto deadline = Clock::now() + milliseconds(15000);
    while (window_.empty() && Clock::now() < deadline && Running()) {
      std::istringstream found(Tool({"xdotool", "search", "--name", "^tabian( |$)"}));
      found >> window_;
      if (window_.empty()) std::this_thread::sleep_for(milliseconds(100));
    }
    ASSERT_FALSE(window_.empty()) << "no window appeared; the program said: "
                                  << Slurp(programOutput_);
  }

  // The program's exit code once it has ended, waiting up to `timeout` for that.
  std::optional<int> ProgramExit(milliseconds timeout) {
    if (program_ > 0) {
      programExit_ = WaitForExit(program_, timeout);
      if (programExit_) program_ = -1;
    }
    return programExit_;
  }
  bool Running() { return !ProgramExit(milliseconds(0)); }

  std::optional<Cells> WindowScreen() {
    const std::string path = dir_->Root() + "/window.png";
    fs::remove(path);
    Tool({"import", "-window", window_, "png:" + path});
    Picture picture;
    if (!LoadPng(path, picture)) return std::nullopt;
    return ShownPage(picture);
  }

  // Takes screenshots until the window agrees with `expected`; the best agreement seen.
  double WaitForScreen(const Cells& expected, milliseconds timeout) {
    double best = 0.0;
    const auto deadline = Clock::now() + timeout;
    do {
      if (const auto shown = WindowScreen()) best = std::max(best, Agreement(*shown, expected));
      if (best >= SameScreen) break;
      std::this_thread::sleep_for(milliseconds(100));
    } while (Clock::now() < deadline && Running());
    return best;
  }

  void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> command{"xdotool", "key", "--window", window_};
    command.insert(command.end(), keys.begin(), keys.end());
    Tool(command);
  }

  std::unique_ptr<Xvfb> xvfb_;
  std::unique_ptr<ScenarioDir> dir_;
  std::string programOutput_;
  pid_t program_ = -1;
  std::optional<int> programExit_;
  std::string window_;
};

TEST_F(WindowSmoke, WindowShowsWhatTheHeadlessRunShowsAndEndsOnRealKeys) {
  // The headless run: the opening screen while the tune plays, the menu, the exit question.
  const std::vector<Cells> headless = HeadlessScreens(
      "shot:opening.png wait:20000 shot:menu.png Esc shot:question.png Esc",
      {"opening", "menu", "question"});
  ASSERT_EQ(headless.size(), 3u);
  ASSERT_LT(Agreement(headless[0], headless[1]), SameScreen)
      << "the comparison must tell the opening screen from the menu";
  ASSERT_LT(Agreement(headless[1], headless[2]), SameScreen)
      << "the comparison must tell the menu from the exit question";

  StartInWindow();
  EXPECT_GE(WaitForScreen(headless[0], milliseconds(15000)), SameScreen) << "the opening screen";
  EXPECT_GE(WaitForScreen(headless[1], milliseconds(60000)), SameScreen) << "the main menu";
  // By now the title names the folder the register is kept in, by its own name alone.
  const std::string title = Tool({"xdotool", "getwindowname", window_});
  const std::filesystem::path work = std::filesystem::canonical(dir_->Work());
  EXPECT_NE(title.find(" - " + work.filename().string()), std::string::npos) << title;
  EXPECT_EQ(title.find(work.parent_path().string()), std::string::npos) << title;
  // The title bar and the task bar show the program's icon.
  const std::string icon = Tool({"xprop", "-id", window_, "_NET_WM_ICON"});
  EXPECT_NE(icon.find("Icon (64 x 64)"), std::string::npos) << icon.substr(0, 200);

  Keys({"Escape"});
  EXPECT_GE(WaitForScreen(headless[2], milliseconds(10000)), SameScreen) << "the exit question";
  Keys({"Escape"});
  const auto exit = ProgramExit(milliseconds(15000));
  ASSERT_TRUE(exit.has_value()) << "the program did not end on Esc, Esc";
  EXPECT_EQ(*exit, 0) << Slurp(programOutput_);
}

}  // namespace
}  // namespace tabian::scenario
