// Adding and choosing a year, timed: one record pair appended and synced, and the year screen
// drawn over a directory of 5,000 files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pc/graph.h"
#include "platform/backends/headless.h"
#include "platform/formats/key_script.h"
#include "platform/services/services.h"
#include "records/globals.h"
#include "records/records.h"
#include "register/add_records.h"
#include "register/year_files.h"
#include "screen/disk_error.h"
#include "screen/ink.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory to work in for the benchmark's lifetime.
struct ScratchDirectory {
  // Taken before the constructor's body runs, so it still names the directory that was current
  // before the change.
  fs::path previous = fs::current_path();
  fs::path path;
  ScratchDirectory() {
    // mkdtemp writes the name it made over the X's, so the pattern must be a string of our own
    // that can be changed.
    std::string pattern = (fs::temp_directory_path() / "tabian-bench-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
    fs::current_path(path);
  }
  ~ScratchDirectory() {
    // Step out first, so that the process is not left standing in a directory that has been
    // removed.
    fs::current_path(previous);
    fs::remove_all(path);
  }
};

// The backend is handed back through the reference so that it outlives this call; the caller keeps
// it until graphics are closed.
void Open(const std::string& keys, std::unique_ptr<tabian::HeadlessBackend>& backend) {
  tabian::HeadlessSettings settings;
  settings.script = tabian::ParseKeyScript(keys);
  backend = std::make_unique<tabian::HeadlessBackend>(std::move(settings));
  tabian::InstallServices(tabian::Platform());
  tabian::InitGraph(tabian::EgaVgaDriver, tabian::VgaMed);
  tabian::SetFillStyle(tabian::SolidFill, tabian::GetColor());
}

void AppendRecordPairWithSync(benchmark::State& state) {
  // Declared first and so destroyed last: the directory is removed after the backend is gone.
  ScratchDirectory scratch;
  std::unique_ptr<tabian::HeadlessBackend> backend;
  Open("", backend);
  // Each unnamed stream creates an empty file and closes it at the end of its statement, before
  // the register's own file variables open it.
  std::ofstream("M3Y2540.DTA").flush();
  std::ofstream("M3Y2540.IDX").flush();
  tabian::DataFile.Assign("M3Y2540.DTA");
  tabian::IndexFile.Assign("M3Y2540.IDX");
  tabian::DataFile.Reset(tabian::PersonRecordSize);
  tabian::IndexFile.Reset(tabian::IndexRecordSize);
  tabian::PersonRecord person;
  person.FirstName = tabian::CountedString::Ascii("FIRST");
  person.LastName = tabian::CountedString::Ascii("LAST");
  const tabian::IndexRecord index = tabian::MakeIndexRecord(person);
  int n = 0;
  for (auto _ : state) {
    // n is the number of pairs already appended: 0 for the first, 1 for the next. The files keep
    // growing through the run.
    tabian::AppendRecordPair(person, index, n);
    ++n;
  }
  tabian::DataFile.Close();
  tabian::IndexFile.Close();
  tabian::CloseGraph();
}
BENCHMARK(AppendRecordPairWithSync)->Unit(benchmark::kMillisecond);

void YearScreenOverFiveThousandFiles(benchmark::State& state) {
  ScratchDirectory scratch;
  // Appended rather than joined with +: GCC 12 at -O3 warns falsely about the joined form.
  for (int k = 0; k < 5000; ++k) std::ofstream(std::string("F").append(std::to_string(k)).append(".DTA")).flush();
  std::unique_ptr<tabian::HeadlessBackend> backend;
  tabian::InstallErrorHandler();
  tabian::DataFileName = tabian::CountedString::Ascii("M3Y2540.DTA");
  tabian::IndexFileName = tabian::CountedString::Ascii("M3Y2540.IDX");
  tabian::WorkYear = tabian::CountedString::Ascii("2540");
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass needs a backend with a fresh script, since the keys are used up in leaving the
    // screen.
    Open("\"0\" Enter", backend);
    state.ResumeTiming();
    // The disk probe, the screen with its list, and "0" to leave.
    tabian::ChooseYear();
    state.PauseTiming();
    tabian::CloseGraph();
    // Freed here, untimed; otherwise the next Open would build its backend while the old one still
    // existed.
    backend.reset();
    state.ResumeTiming();
  }
  tabian::RemoveErrorHandler();
}
BENCHMARK(YearScreenOverFiveThousandFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
