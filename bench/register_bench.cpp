// A full year of 32,767 records: the search's scan for a match that is the last record, and the
// removal of a record in the middle with its syncs. Run by hand from a Release build, in a
// directory on the disk to be measured (the current one).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/globals.h"
#include "records/records.h"
#include "records/register_files.h"
#include "register/find_records.h"
#include "register/remove_record.h"

namespace tabian {
namespace {

constexpr int YearRecords = 32767;

class YearDirectory {
 public:
  YearDirectory() {
    previous_ = std::filesystem::current_path();
    std::string pattern = (previous_ / "register-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    directory_ = pattern;
    std::filesystem::current_path(directory_);
    DataFileName = CountedString::Ascii("M3Y2540.DTA");
    IndexFileName = CountedString::Ascii("M3Y2540.IDX");
    DataFile.Assign("M3Y2540.DTA");
    IndexFile.Assign("M3Y2540.IDX");
  }
  ~YearDirectory() {
    DataFile.Close(IoMode::Reporting);
    IndexFile.Close(IoMode::Reporting);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }
  // Every record named "Somchai Jaidee" but the last, "Wanna Srisuk".
  static void WriteYear(int count) {
    std::ofstream data("M3Y2540.DTA", std::ios::binary), index("M3Y2540.IDX", std::ios::binary);
    for (int k = 0; k < count; ++k) {
      PersonRecord person;
      person.FirstName = CountedString::Ascii(k + 1 == count ? "Wanna" : "Somchai");
      person.LastName = CountedString::Ascii(k + 1 == count ? "Srisuk" : "Jaidee");
      person.NumberText = CountedString::Ascii(std::to_string(k));
      const PersonRecordBytes p = EncodePersonRecord(person);
      const IndexRecordBytes i = EncodeIndexRecord(MakeIndexRecord(person));
      data.write(reinterpret_cast<const char*>(p.data()), p.size());
      index.write(reinterpret_cast<const char*>(i.data()), i.size());
    }
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

// What SearchAndBrowse does from Enter to the first match shown: the two files opened, every
// record of the year tested (a part of a name against the index, a student number against the
// data file, a record number at once), the data record of the first match read. Each must stay
// under 5 ms for a full year.
void Search(benchmark::State& state, const char* text) {
  YearDirectory year;
  YearDirectory::WriteYear(YearRecords);
  const CountedString search = CountedString::Ascii(text);
  OpenYearFiles();
  DataFile.Close();
  IndexFile.Close();
  for (auto _ : state) {
    IndexFile.Reset(IndexRecordSize);
    DataFile.Reset(PersonRecordSize);
    const std::vector<int> matches = FindMatches(search);
    if (matches.size() != 1) std::abort();
    DataFile.Seek(matches.front());
    PersonRecordBytes person{};
    DataFile.Read(person.data());
    benchmark::DoNotOptimize(person);
    DataFile.Close();
    IndexFile.Close();
  }
}
BENCHMARK_CAPTURE(Search, PartOfTheLastName, "risu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, StudentNumber, "32766")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, RecordNumber, "#32767")->Unit(benchmark::kMillisecond);

void RemoveInTheMiddle(benchmark::State& state) {
  YearDirectory year;
  for (auto _ : state) {
    state.PauseTiming();
    YearDirectory::WriteYear(YearRecords);
    state.ResumeTiming();
    RemoveFromYearFiles(YearRecords / 2, IoMode::Stopping);
  }
}
BENCHMARK(RemoveInTheMiddle)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tabian

BENCHMARK_MAIN();
