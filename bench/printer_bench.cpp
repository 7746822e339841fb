// The virtual printer on a job of 60 certificates: milliseconds and PDF kilobytes per page.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/printer/virtual_printer.h"

namespace {

// Sixty certificates: the reference streams of the certificate tests (two certificates each),
// taken in turn.
std::string SixtyCertificates() {
  const char* names[] = {"boy-14-class-1-signer-1", "girl-14-class-7-signer-3",
                         "man-15-class-3-signer-2", "woman-empty-year-short-class-signer-4",
                         "override-title-3-line-1-past-52"};
  std::string job;
  // Six rounds over five streams of two certificates each give 6 x 5 x 2 = 60.
  for (int round = 0; round < 6; ++round)
    for (const char* name : names) {
      std::ifstream in(std::string(TABIAN_SOURCE_DIR) + "/tests/scenario/reference/certificates/" +
                           name + ".prn",
                       std::ios::binary);
      // One unreadable stream gives up the whole job: the empty string tells the caller to skip,
      // where a shorter job would pass for a full one.
      if (!in) return {};
      job.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  return job;
}

void SixtyCertificateJob(benchmark::State& state) {
  const std::string job = SixtyCertificates();
  if (job.empty()) {
    state.SkipWithError("the certificate reference streams are missing");
    return;
  }
  // The bytes and pages are overwritten by each iteration and describe the last job, while the
  // milliseconds add up over all of them.
  std::size_t bytes = 0;
  int pages = 0;
  double milliseconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::string pdf;
    // A new printer and an empty PDF for each iteration, so that no pages or bytes carry over from
    // the job before.
    tabian::VirtualPrinter printer([&pdf](const std::uint8_t* data, std::size_t count) {
      pdf.append(reinterpret_cast<const char*>(data), count);
      return true;
    });
    printer.Feed({reinterpret_cast<const std::uint8_t*>(job.data()), job.size()});
    printer.EndJob();
    bytes = pdf.size();
    pages = printer.Pages();
    milliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["pages"] = pages;
  // The summed time is divided by the iterations, then by one job's pages: 600 ms over 10
  // iterations of 60 pages is 1 ms a page.
  state.counters["ms_per_page"] = milliseconds / static_cast<double>(state.iterations()) / pages;
  state.counters["KB_per_page"] = bytes / 1024.0 / pages;
}
BENCHMARK(SixtyCertificateJob)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
