// The fuzz targets under the usual sanitizers: every kept corpus input, then random mutations of
// them (a fixed seed, so a failure repeats; TABIAN_FUZZ_RUNS sets how many, for a long run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace tabian::fuzz {
namespace {

using Target = int (*)(const std::uint8_t*, std::size_t);

std::vector<std::string> Corpus(const std::string& name) {
  std::vector<std::string> inputs;
  const std::filesystem::path folder =
      std::filesystem::path(TABIAN_SOURCE_DIR) / "tests/fuzz/corpus" / name;
  // A missing folder makes the iterator throw, so Replay's own check covers only a folder without
  // entries.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

int Runs(int usual) {
  const char* text = std::getenv("TABIAN_FUZZ_RUNS");
  // A set variable replaces the count of each test alike; atoi gives 0 for text that is no number,
  // and then only the corpus itself runs.
  return text != nullptr ? std::atoi(text) : usual;
}

// Flips, inserts, erases, repeats and splices bytes, as a fuzzer's first mutations do.
std::string Mutate(const std::vector<std::string>& corpus, std::mt19937& random) {
  // The corpus must not be empty, as its size is the divisor here; Replay asserts that first.
  std::string input = corpus[random() % corpus.size()];
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int e = 0; e < edits; ++e) {
    // Points at an existing byte, or at 0 in an empty input, where only the inserting cases 1, 4
    // and 5 can still act.
    const std::size_t at = input.empty() ? 0 : random() % input.size();
    switch (random() % 6) {
      case 0:
        if (!input.empty()) input[at] = static_cast<char>(random());
        break;
      case 1:
        input.insert(at, 1, static_cast<char>(random()));
        break;
      case 2:
        if (!input.empty()) input.erase(at, 1 + random() % 16);
        break;
      case 3:
        // substr makes a copy of 1 to 32 bytes, fewer near the end, which then stands twice in a
        // row.
        if (!input.empty()) input.insert(at, input.substr(at, 1 + random() % 32));
        break;
      case 4: {
        const std::string& other = corpus[random() % corpus.size()];
        if (!other.empty()) input.insert(at, other.substr(random() % other.size(), 64));
        break;
      }
      // Takes the remaining value, 5. The literal is indexed rather than searched, so its zero
      // byte can be drawn like the other seven.
      default:
        // Bytes a parser treats specially.
        input.insert(at, 1, "\"\\\n\r#:\0-"[random() % 8]);
        break;
    }
  }
  return input;
}

// The target's return value is ignored: a broken check has to end the process, as the abort in
// FuzzCsvImport does.
void Replay(const std::string& name, Target target, int randomRuns) {
  const std::vector<std::string> corpus = Corpus(name);
  ASSERT_FALSE(corpus.empty()) << "the corpus of " << name << " is kept";
  for (const std::string& input : corpus)
    target(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  // Each call seeds its own generator, so one test's run count does not shift another's mutations.
  std::mt19937 random(20261223);
  for (int run = 0; run < randomRuns; ++run) {
    const std::string input = Mutate(corpus, random);
    target(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  }
}

// The count covers mutations only; the kept inputs run before them in each test.
TEST(Fuzz, KeyScript) { Replay("key_script", FuzzKeyScript, Runs(20000)); }
TEST(Fuzz, RecordCodecs) { Replay("record_codecs", FuzzRecordCodecs, Runs(20000)); }
TEST(Fuzz, Logo) { Replay("logo", FuzzLogo, Runs(2000)); }
TEST(Fuzz, EscpPrinter) { Replay("escp_printer", FuzzEscpPrinter, Runs(2000)); }
TEST(Fuzz, CsvImport) { Replay("csv_import", FuzzCsvImport, Runs(20000)); }

}  // namespace
}  // namespace tabian::fuzz
