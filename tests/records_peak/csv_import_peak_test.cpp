// What an import of a full year holds at its peak, counted by an operator new of this program's
// own: every string and vector the import makes goes through it, so the count is the import's
// alone and the same on every build (a resident-set figure would move with the sanitizers and
// the allocator). A program apart, so that no other test runs under the counting.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "records/register_csv.h"
#include "support/scratch_directory.h"

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

// Each block carries its size in front of it, so that a delete without one can count it off.
constexpr std::size_t Front = alignof(std::max_align_t);

void* Counted(std::size_t size) {
  void* block = std::malloc(size + Front);
  if (block == nullptr) return nullptr;
  *static_cast<std::size_t*>(block) = size;
  const std::size_t now = live.fetch_add(size) + size;
  for (std::size_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
  return static_cast<char*>(block) + Front;
}

void Uncounted(void* pointer) {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - Front;
  live.fetch_sub(*static_cast<std::size_t*>(block));
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* pointer = Counted(size)) return pointer;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void operator delete(void* pointer) noexcept { Uncounted(pointer); }
void operator delete[](void* pointer) noexcept { Uncounted(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Uncounted(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Uncounted(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { Uncounted(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { Uncounted(pointer); }

namespace tabian {
namespace {

// Rows as a class list holds them: Thai names with marks, a number, a date, two long texts; a
// little over 200 bytes a row, 6.7 MB for a full year.
std::string ClassList(int rows) {
  std::string csv = "\xEF\xBB\xBF";
  for (int k = 0; k < rows; ++k)
    csv += "สมศักดิ์" + std::to_string(k % 97) + ",ศักดิ์สิทธิ์,ชาย," + std::to_string(100000 + k) +
           ",12,ธันวาคม,2530,\"นายสมชาย, ใจดี\",นางน้ำผึ้ง ใจดี,ป.3/" + std::to_string(k % 9) +
           "\r\n";
  return csv;
}

class CsvImportPeak : public ScratchDirectoryTest {};

// A full year's records take 7.4 MB in their two files; the import holds them once, beside the
// file's own bytes, which the caller holds. Rows held as parsed fields and records as strings
// took 46 MB here.
TEST_F(CsvImportPeak, AFullYearIsHeldAsItsRecordsBytesAlone) {
  constexpr std::size_t Bound = 16u << 20;
  const std::string csv = ClassList(MaxYearRecords);
  for (const ImportStep step : {ImportStep::CheckOnly, ImportStep::Write}) {
    const std::size_t before = live.load();
    peak.store(before);
    const ImportOutcome outcome = ImportYear("M3Y2540", csv, CsvEncoding::Guess, ImportKind::Add, step);
    ASSERT_TRUE(outcome.refusals.empty()) << outcome.refusals.front().what;
    EXPECT_EQ(outcome.rows, MaxYearRecords);
    EXPECT_LT(peak.load() - before, Bound)
        << (step == ImportStep::Write ? "written" : "checked") << ": " << (peak.load() - before) / 1e6
        << " MB at the peak";
  }
}

}  // namespace
}  // namespace tabian
