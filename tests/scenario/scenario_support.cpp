// Running the program in a scratch directory.
#include "scenario/scenario_support.h"

#include <png.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tabian::scenario {

namespace fs = std::filesystem;

namespace {

// The user ordinaryUser runs as: nobody.
constexpr uid_t OrdinaryUser = 65534;

// A file that is missing or can't be opened reads as an empty string, so a run that never wrote
// its message-box file yields empty text, not an error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ScenarioDir::ScenarioDir(bool withLogo) {
  std::string pattern = (fs::temp_directory_path() / "tabian-scenario-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern itself, so the string holds the real directory name
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  work_ = root_ + "/work";
  fs::create_directory(work_);
  if (withLogo) fs::copy_file(std::string(TABIAN_BUILD_DIR) + "/LOGO.PIC", work_ + "/LOGO.PIC");
}

ScenarioDir::~ScenarioDir() {
  std::error_code ignored;
  // A test may have taken the owner's rights off the work directory, and without them its entries
  // can't be removed. The error_code overloads keep the destructor from throwing.
  fs::permissions(work_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(root_, ignored);
}

void ScenarioDir::WriteFile(const std::string& name, const std::string& bytes) const {
  std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ScenarioDir::ReadFile(const std::string& name) const { return Slurp(PathOf(name)); }

bool ScenarioDir::Exists(const std::string& name) const { return fs::exists(PathOf(name)); }

long long ScenarioDir::SizeOf(const std::string& name) const {
  std::error_code error;
  // An empty file gives 0, which keeps it distinct from the -1 of a missing one.
  const auto size = fs::file_size(PathOf(name), error);
  return error ? -1 : static_cast<long long>(size);
}

std::vector<std::string> ScenarioDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(work_))
    names.push_back(entry.path().filename().string());
  // directory_iterator promises no order; sorting lets tests compare the result with a literal
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

RunOptions Keys(const std::string& script, bool mono) {
  RunOptions options;
  options.keys = script;
  if (mono) options.arguments.push_back("--mono");
  return options;
}

RunOptions Command(std::vector<std::string> arguments) {
  RunOptions options;
  // An empty clock and the two false flags switch off what StartProgram would otherwise put before
  // the caller's arguments.
  options.clock.clear();
  options.keysOption = false;
  options.headless = false;
  options.arguments = std::move(arguments);
  return options;
}

RunResult RunProgram(const ScenarioDir& dir, const RunOptions& options, int timeoutSeconds) {
  return FinishProgram(StartProgram(dir, options), timeoutSeconds);
}

StartedProgram StartProgram(const ScenarioDir& dir, const RunOptions& options) {
  std::vector<std::string> arguments{TABIAN_BINARY};
  if (options.headless) arguments.push_back("--headless");
  if (!options.clock.empty()) {
    arguments.push_back("--clock");
    arguments.push_back(options.clock);
  }
  if (options.keysOption) {
    const std::string script = dir.Root() + "/keys" + options.tag + ".txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the child starts.
    std::ofstream(script, std::ios::trunc) << options.keys;
    arguments.push_back("--keys");
    arguments.push_back(script);
  }
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());

  StartedProgram started;
  // Runs sharing one directory at the same time need different tags, or they overwrite each
  // other's script and outputs.
  started.outPath = dir.Root() + "/stdout" + options.tag + ".txt";
  started.errPath = dir.Root() + "/stderr" + options.tag + ".txt";
  started.boxesPath = dir.Root() + "/message-boxes" + options.tag + ".txt";
  const pid_t child = fork();
  if (child == 0) {
    // The child leaves by _exit, which runs no exit handlers and flushes no stdio buffers copied
    // from the test process. Status 126 means the set-up failed, 127 that execv did.
    if (chdir(dir.Work().c_str()) != 0) _exit(126);
    setenv("TABIAN_DATA", (dir.Root() + "/no-installed-data").c_str(), 1);
    // A desktop box would wait for a click on a developer's screen: its text is kept instead.
    setenv("TABIAN_MESSAGE_BOXES", started.boxesPath.c_str(), 1);
    // Applied after the two defaults above, so a variable named in the options wins over them.
    for (const auto& [name, value] : options.environment) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    // Opened before the change of user, who need not have write access to the scratch root.
    // Descriptors 1 and 2 stay open across execv.
    FILE* out = std::fopen(started.outPath.c_str(), "w");
    FILE* err = std::fopen(started.errPath.c_str(), "w");
    if (out == nullptr || err == nullptr) _exit(126);
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    // setuid comes last because it gives up the privilege the other two calls need.
    if (options.ordinaryUser && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(OrdinaryUser) != 0 || setuid(OrdinaryUser) != 0))
      _exit(126);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  started.process = child;
  return started;
}

void GiveToOrdinaryUser(const ScenarioDir& dir) {
  // Without root no ownership can be given away, and StartProgram doesn't switch users either.
  // mkdtemp makes the root with mode 0700, hence the chmod that lets the other user pass through
  // it.
  if (geteuid() != 0) return;
  ::chmod(dir.Root().c_str(), 0755);
  ::chown(dir.Work().c_str(), OrdinaryUser, OrdinaryUser);
  for (const std::string& name : dir.Names())
    ::lchown(dir.PathOf(name).c_str(), OrdinaryUser, OrdinaryUser);
}

RunResult FinishProgram(const StartedProgram& started, int timeoutSeconds) {
  const pid_t child = started.process;
  RunResult result;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  // With WNOHANG, 0 means still running. Any other result ends the loop, and a finished child is
  // reaped by it, so each started program is to be finished once.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Reaps the killed child. Its status is then a signal, not an exit, so exitCode keeps its
      // -1.
      waitpid(child, &status, 0);
      result.standardError = "(killed after the time-out)\n";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.standardOutput = Slurp(started.outPath);
  // Appended, so that the time-out note stays in front of what the program wrote.
  result.standardError += Slurp(started.errPath);
  result.messageBoxes = Slurp(started.boxesPath);
  return result;
}

bool LoadPng(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Set between the two read calls, this makes libpng convert whatever the file holds to three
  // bytes a pixel. A false return, as for a shot never taken, leaves picture unchanged.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  // Row stride 0 packed the rows without gaps, so pixel i starts at byte 3 * i: bytes AA 55 00
  // become 0xAA5500.
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) |
                        rgb[3 * i + 2];
  return true;
}

// Codes {65, 66} with capacity 4 give the bytes 02 41 42 00 00; the result is always capacity + 1
// bytes long. The codes must fit the capacity, since the length byte counts them before the
// resize.
std::string CountedField(const std::vector<int>& codes, int capacity) {
  std::string field(1, static_cast<char>(codes.size()));
  for (int c : codes) field += static_cast<char>(c);
  field.resize(static_cast<std::size_t>(1 + capacity), '\0');
  return field;
}

std::uint32_t Ega(int colour) {
  static const std::uint32_t palette[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // The mask keeps the index inside the table: 17 gives the same colour as 1.
  return palette[colour & 15];
}

}  // namespace tabian::scenario
