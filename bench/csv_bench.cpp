// Importing a spreadsheet of 32,000 rows into an empty year and exporting it again, in a scratch
// directory: the whole of each command but reading and writing the CSV file itself.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "records/register_csv.h"

namespace {

namespace fs = std::filesystem;

// Rows as a class list holds them: Thai names with marks, a number, a date, two long texts.
std::string ClassList(int rows) {
  std::string csv = "\xEF\xBB\xBF";
  for (int k = 0; k < rows; ++k)
    csv += "สมศักดิ์" + std::to_string(k % 97) + ",ศักดิ์สิทธิ์,ชาย," + std::to_string(100000 + k) +
           ",12,ธันวาคม,2530,\"นายสมชาย, ใจดี\",นางน้ำผึ้ง ใจดี,ป.3/" + std::to_string(k % 9) +
           "\r\n";
  return csv;
}

class ScratchDirectory {
 public:
  ScratchDirectory() : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "tabian-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = pattern;
    fs::current_path(path_);
  }
  ~ScratchDirectory() {
    fs::current_path(previous_);
    fs::remove_all(path_);
  }

 private:
  fs::path previous_;
  fs::path path_;
};

void Import32000Rows(benchmark::State& state) {
  const ScratchDirectory scratch;
  const std::string csv = ClassList(32000);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove("M3Y2541.DTA");
    fs::remove("M3Y2541.IDX");
    state.ResumeTiming();
    const tabian::ImportOutcome outcome = tabian::ImportYear("M3Y2541", csv);
    if (outcome.rows != 32000) state.SkipWithError("the rows were not added");
  }
  state.counters["MB"] = csv.size() / 1e6;
}
BENCHMARK(Import32000Rows)->Unit(benchmark::kMillisecond);

void Export32000Records(benchmark::State& state) {
  const ScratchDirectory scratch;
  tabian::ImportYear("M3Y2541", ClassList(32000));
  for (auto _ : state) {
    // As --export writes it: piece by piece, the year never held whole.
    std::size_t bytes = 0;
    std::string message;
    int records = 0;
    tabian::ExportYear(
        "M3Y2541", [&bytes](std::string_view piece) { bytes += piece.size(); return true; },
        records, message);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(Export32000Records)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
