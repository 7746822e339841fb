// Linux's error numbers in the PC's terms: the DOS number and the critical error each failure
// comes back as, whatever the step was doing.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/posix/errors.h"
#include "support/scratch_directory.h"

namespace tabian {
namespace {

using host::CriticalCode::GeneralFailure;
using host::CriticalCode::ReadFault;
using host::CriticalCode::WriteFault;
using host::Step;
constexpr int NoCritical = host::CriticalCode::None;
constexpr int ReadOnly = host::CriticalCode::WriteProtected;

class PosixErrorTest : public ScratchDirectoryTest {};

TEST_F(PosixErrorTest, EachErrorNumberGivesTheDosNumberAndCriticalErrorOfItsKind) {
  const struct {
    int code;
    Step step;
    int dosError;
    int criticalCode;
  } cases[] = {
      // A failing drive raised a critical error of the step's kind first.
      {EIO, Step::Write, 101, WriteFault},
      {EIO, Step::Read, 100, ReadFault},
      {EIO, Step::Open, 5, GeneralFailure},
      {EROFS, Step::Write, 101, ReadOnly},
      {EROFS, Step::Other, 5, ReadOnly},
      // The failures DOS answered with a number of their own raised nothing.
      {ENOENT, Step::Open, 2, NoCritical},
      {ENOTDIR, Step::Open, 3, NoCritical},
      {ENAMETOOLONG, Step::Open, 3, NoCritical},
      {EMFILE, Step::Open, 4, NoCritical},
      {ENFILE, Step::Open, 4, NoCritical},
      {ENOSPC, Step::Write, 101, NoCritical},
      {ENOSPC, Step::Open, 101, NoCritical},
      {EDQUOT, Step::Write, 101, NoCritical},
      {EFBIG, Step::Write, 101, NoCritical},
      // The rest by the step: refused, or a short read or write.
      {EACCES, Step::Open, 5, NoCritical},
      {EACCES, Step::Write, 101, NoCritical},
      {EPERM, Step::Read, 100, NoCritical},
  };
  for (const auto& c : cases) {
    const host::HostError error = host::ErrorOfCode(c.code, c.step, "F.DAT");
    EXPECT_EQ(error.dosError, c.dosError) << "errno " << c.code;
    EXPECT_EQ(error.criticalCode, c.criticalCode) << "errno " << c.code;
    EXPECT_FALSE(error.reason.empty()) << "errno " << c.code;
    EXPECT_FALSE(error.nameTaken) << "errno " << c.code;
  }
}

TEST_F(PosixErrorTest, AMissingFolderOnTheWayIsPathNotFoundAndATakenNameIsSaid) {
  std::filesystem::create_directory("THERE");
  EXPECT_EQ(host::ErrorOfCode(ENOENT, Step::Open, "THERE/F.DAT").dosError, 2);
  EXPECT_EQ(host::ErrorOfCode(ENOENT, Step::Open, "GONE/F.DAT").dosError, 3);
  EXPECT_TRUE(host::ErrorOfCode(EEXIST, Step::Other, "F.DAT").nameTaken);
}

}  // namespace
}  // namespace tabian
