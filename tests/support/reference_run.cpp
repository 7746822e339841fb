// Reference runs: stored outcomes compared byte for byte, written anew on request.
#include "support/reference_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tabian::testing {
namespace {

// Returns false only when the file cannot be opened. An empty file gives true and no bytes, so
// callers can tell an empty outcome from a missing one.
bool ReadWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Where two outcomes first differ, so a failure says more than "not equal".
std::string FirstDifference(const std::string& got, const std::string& want) {
  // For "abc" against "abd" this stops at 2. When one string is the beginning of the other, it
  // stops at the shorter one's length.
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  std::ostringstream out;
  out << "got " << got.size() << " bytes, the reference " << want.size()
      << "; they first differ at byte " << at;
  return out.str();
}

}  // namespace

ReferenceRun::ReferenceRun(std::string run) : run_(std::move(run)) {}

bool ReferenceRun::Regenerating() {
  const char* value = std::getenv("TABIAN_REGENERATE");
  // Unset, empty and "0" all mean compare. Any other value, even "false", means regenerate.
  return value != nullptr && *value != '\0' && std::string(value) != "0";
}

std::string ReferenceRun::Folder() const {
  return std::string(TABIAN_SOURCE_DIR) + "/tests/scenario/reference/" + run_;
}

void ReferenceRun::Expect(const std::string& label, const std::string& bytes) const {
  const std::string path = Folder() + "/" + label;
  // Nothing is compared in this mode, so a differing outcome simply replaces the stored one.
  if (Regenerating()) {
    std::filesystem::create_directories(Folder());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return;
  }
  std::string want;
  if (!ReadWhole(path, want)) {
    ADD_FAILURE() << "no reference " << run_ << "/" << label
                  << ": run the tests with TABIAN_REGENERATE=1 to store it, then review it";
    return;
  }
  // The comparison is made outside the macro so that a failure prints FirstDifference's summary
  // rather than two long runs of raw bytes.
  EXPECT_TRUE(bytes == want) << run_ << "/" << label << ": " << FirstDifference(bytes, want)
                             << " (after an intended change: TABIAN_REGENERATE=1)";
}

void ReferenceRun::ExpectFile(const std::string& label, const std::string& path) const {
  std::string bytes;
  // Returning before Expect keeps a missing file from being stored as an empty reference while
  // regenerating.
  if (!ReadWhole(path, bytes)) {
    ADD_FAILURE() << run_ << "/" << label << ": the run left no " << path;
    return;
  }
  Expect(label, bytes);
}

}  // namespace tabian::testing
