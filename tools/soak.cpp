// Runs the program many times on random keys and checks what each run leaves behind:
//   soak BINARY LOGO.PIC [--runs N] [--keys K] [--seed S] [--jobs J] [--keep DIR]
// Each run starts in a fresh directory with LOGO.PIC, headless, at a random clock, in colour or
// mono, on a script of K random items (every key name with the modifiers the BIOS had pairs for,
// quoted strings, typed codes, waits). A run passes when it ends with 0 or 250 (the script used
// up) and leaves NAME.DAT whole (and SCHOOL.DAT when there), every year's pair in step (the
// index repeating the names of the data file record by record) and no temporary file. A failing
// run's directory and script are kept in DIR (default: soak-failures) and the tool ends with 1.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/formats/key_script.h"

namespace {

namespace fs = std::filesystem;

struct Settings {
  std::string binary;
  std::string logo;
  int runs = 10;
  int keys = 3000;
  unsigned seed = 1;
  int jobs = 4;
  std::string keep = "soak-failures";
};

// Every key name the script knows, with each modifier that gives a pair.
std::vector<std::string> KeyNames() {
  std::vector<std::string> bases = {"Enter", "Esc", "Tab",  "Space", "Backspace", "Up",  "Down",
                                    "Left",  "Right", "Home", "End", "PgUp",    "PgDn", "Ins",
                                    "Del"};
  // Appended rather than joined with +: GCC 12 at -O3 warns falsely about the joined forms.
  for (int f = 1; f <= 10; ++f) bases.push_back(std::string("F").append(std::to_string(f)));
  for (char c = '0'; c <= '9'; ++c) bases.push_back(std::string("KP") + c);
  for (char c = 'A'; c <= 'Z'; ++c) bases.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) bases.emplace_back(1, c);
  std::vector<std::string> names;
  for (const std::string& base : bases) {
    for (const char* modifier : {"", "Shift-", "Ctrl-", "Alt-"}) {
      const std::string name = modifier + base;
      if (tabian::KeyNamed(name)) names.push_back(name);
    }
  }
  return names;
}

std::string QuotedString(std::mt19937& random) {
  constexpr char Typed[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -=[];',./`!@#$%^&*()_+{}:<>?~|";
  std::string text = "\"";
  const int length = 1 + static_cast<int>(random() % 30);
  for (int i = 0; i < length; ++i) text += Typed[random() % (sizeof Typed - 1)];
  return text + "\"";
}

// Mostly the keys that move through the program (menu digits, Enter, the arrows, typing), a few
// of everything else, now and then a menu choice followed by a form's worth of answers; Esc is
// kept rare so that runs go deep rather than end at once.
std::string Script(std::mt19937& random, int items) {
  static const std::vector<std::string> names = KeyNames();
  static const std::vector<std::string> moving = {"1", "2", "3", "4", "Enter", "Enter", "Up",
                                                  "Down", "Left", "Right", "PgUp", "PgDn",
                                                  "Alt-F1", "Alt-F10", "F1", "Ctrl-P", "Y", "N",
                                                  "R", "A", "0", "Shift-Q"};
  std::string script;
  for (int i = 0; i < items; ++i) {
    const unsigned pick = random() % 100;
    if (pick < 45) {
      script += moving[random() % moving.size()];
    } else if (pick < 75) {
      script += names[random() % names.size()];
    } else if (pick < 87) {
      script += QuotedString(random);
    } else if (pick < 91) {
      script += "code:" + std::to_string(1 + random() % 255);
    } else if (pick < 94) {
      script += "wait:" + std::to_string(random() % 4000);
    } else if (pick < 97) {
      // A whole form's worth of answers after a menu choice, so records are added, found and
      // changed, not only begun.
      script += std::string(1, "134"[random() % 3]);
      for (int field = 0; field < 10; ++field) {
        script += ' ';
        script += QuotedString(random);
        script += " Enter";
      }
    } else {
      script += "Esc";
    }
    script += i % 16 == 15 ? '\n' : ' ';
  }
  return script;
}

std::string RandomClock(std::mt19937& random) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d",
                1980 + static_cast<int>(random() % 120), 1 + static_cast<int>(random() % 12),
                1 + static_cast<int>(random() % 28), static_cast<int>(random() % 24),
                static_cast<int>(random() % 60), static_cast<int>(random() % 60));
  return text;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What is wrong with the files a run left, or "" when nothing is.
std::string CheckFiles(const fs::path& work) {
  const std::string names = Slurp(work / "NAME.DAT");
  if (names.size() != 216) return "NAME.DAT is " + std::to_string(names.size()) + " bytes";
  // The school screen (Alt-F9) writes SCHOOL.DAT whole or not at all.
  if (fs::exists(work / "SCHOOL.DAT")) {
    const std::string school = Slurp(work / "SCHOOL.DAT");
    if (school.size() != 243) return "SCHOOL.DAT is " + std::to_string(school.size()) + " bytes";
  }
  for (const auto& entry : fs::directory_iterator(work)) {
    const std::string name = entry.path().filename().string();
    if (name[0] == '.') return "a temporary file is left: " + name;
    const std::string extension = entry.path().extension().string();
    if (extension != ".DTA" && extension != ".dta") continue;
    fs::path indexPath = entry.path();
    indexPath.replace_extension(extension == ".DTA" ? ".IDX" : ".idx");
    if (!fs::exists(indexPath)) return name + " has no index";
    const std::string data = Slurp(entry.path());
    const std::string index = Slurp(indexPath);
    if (data.size() % 174 != 0) return name + " ends in a partial record";
    if (index.size() != data.size() / 174 * 52) {
      return name + " holds " + std::to_string(data.size() / 174) + " records, its index " +
             std::to_string(index.size()) + " bytes";
    }
    for (std::size_t k = 0; k < data.size() / 174; ++k) {
      // The index repeats the two names; the bytes behind each text are not significant.
      for (int field = 0; field < 2; ++field) {
        const std::size_t at = 174 * k + 26 * field;
        const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(data[at]), 25);
        if (data.compare(at, 1 + length, index, 52 * k + 26 * field, 1 + length) != 0)
          return name + ": index record " + std::to_string(k) + " does not repeat its names";
      }
    }
  }
  return "";
}

// One run: its directory, its script, the program, the check. "" when it passed.
// What a passing run did, for the summary: how it ended and how many records it left.
struct Outcome {
  int exitCode = 0;
  std::uintmax_t records = 0;
};

std::string RunOnce(const Settings& settings, int run, unsigned seed, Outcome& outcome) {
  std::mt19937 random(seed);
  const fs::path root = fs::temp_directory_path() / ("tabian-soak-" + std::to_string(::getpid()) +
                                                     "-" + std::to_string(run));
  fs::remove_all(root);
  const fs::path work = root / "work";
  fs::create_directories(work);
  fs::copy_file(settings.logo, work / "LOGO.PIC");
  const fs::path script = root / "keys.txt";
  std::ofstream(script) << Script(random, settings.keys);
  const bool mono = random() % 3 == 0;
  const std::string clock = RandomClock(random);

  std::vector<std::string> arguments = {settings.binary, "--headless", "--keys", script.string(),
                                        "--clock", clock};
  if (mono) arguments.push_back("--mono");
  const fs::path errors = root / "stderr.txt";
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(work.c_str()) != 0) ::_exit(126);
    if (!std::freopen(errors.c_str(), "w", stderr) || !std::freopen("/dev/null", "w", stdout))
      ::_exit(126);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
  bool hung = false;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      hung = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::string problem;
  if (hung) {
    problem = "no end after 300 s";
  } else if (!WIFEXITED(status)) {
    problem = "killed by signal " + std::to_string(WTERMSIG(status));
  } else if (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 250) {
    problem = "exit code " + std::to_string(WEXITSTATUS(status));
  } else {
    problem = CheckFiles(work);
  }
  if (problem.empty()) {
    outcome.exitCode = WEXITSTATUS(status);
    for (const auto& entry : fs::directory_iterator(work)) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".DTA" || extension == ".dta") outcome.records += entry.file_size() / 174;
    }
    fs::remove_all(root);
    return "";
  }
  const fs::path kept = fs::path(settings.keep) / ("run-" + std::to_string(run));
  fs::create_directories(kept.parent_path());
  fs::remove_all(kept);
  fs::copy(root, kept, fs::copy_options::recursive);
  fs::remove_all(root);
  return problem + " (" + (mono ? "mono, " : "colour, ") + clock + "; kept in " + kept.string() +
         ")";
}

bool ReadSettings(int argc, char** argv, Settings& settings) {
  if (argc < 3) return false;
  settings.binary = fs::absolute(argv[1]).string();
  settings.logo = fs::absolute(argv[2]).string();
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--runs") settings.runs = std::stoi(value);
    else if (option == "--keys") settings.keys = std::stoi(value);
    else if (option == "--seed") settings.seed = static_cast<unsigned>(std::stoul(value));
    else if (option == "--jobs") settings.jobs = std::max(1, std::stoi(value));
    else if (option == "--keep") settings.keep = value;
    else return false;
  }
  return (argc - 3) % 2 == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!ReadSettings(argc, argv, settings)) {
    std::cerr << "usage: soak BINARY LOGO.PIC [--runs N] [--keys K] [--seed S] [--jobs J] "
                 "[--keep DIR]\n";
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  // Each job takes every jobs-th run; each run's seed follows from the tool's seed and its number,
  // so a failing run can be repeated alone.
  std::vector<pid_t> jobs;
  const std::string failures = (fs::temp_directory_path() /
                                ("tabian-soak-" + std::to_string(::getpid()) + ".failures"))
                                   .string();
  for (int job = 0; job < settings.jobs; ++job) {
    const pid_t child = ::fork();
    if (child == 0) {
      std::ofstream report(failures + "." + std::to_string(job));
      int failed = 0;
      for (int run = job; run < settings.runs; run += settings.jobs) {
        Outcome outcome;
        const std::string problem =
            RunOnce(settings, run, settings.seed * 1000003u + run, outcome);
        if (!problem.empty()) {
          report << "run " << run << ": " << problem << "\n";
          ++failed;
        } else {
          report << "ok " << outcome.exitCode << " " << outcome.records << "\n";
        }
      }
      report.close();
      ::_exit(failed > 0 ? 1 : 0);
    }
    jobs.push_back(child);
  }
  bool failed = false;
  int endedByExit = 0, scriptUsedUp = 0;
  std::uintmax_t records = 0;
  for (std::size_t job = 0; job < jobs.size(); ++job) {
    int status = 0;
    ::waitpid(jobs[job], &status, 0);
    failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    const std::string path = failures + "." + std::to_string(job);
    std::ifstream report(path);
    for (std::string line; std::getline(report, line);) {
      if (line.rfind("ok ", 0) != 0) {
        std::cerr << line << "\n";
        continue;
      }
      const int exitCode = std::stoi(line.substr(3));
      (exitCode == 0 ? endedByExit : scriptUsedUp) += 1;
      records += std::stoull(line.substr(line.rfind(' ') + 1));
    }
    fs::remove(path);
  }
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  std::cout << "soak: " << settings.runs << " runs of " << settings.keys << " items, seed "
            << settings.seed << ", " << seconds.count() << " s: " << (failed ? "FAILED" : "passed")
            << " (" << endedByExit << " ended by the operator, " << scriptUsedUp
            << " used the script up, " << records << " records left in all)\n";
  return failed ? 1 : 0;
}
