// The disk-error handler: what it records, the prompt it shows, and the probe it guards.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pc/critical_error.h"
#include "platform/pc/file_steps.h"
#include "screen/counting.h"
#include "screen/disk_error.h"
#include "screen/screen_texts.h"
#include "support/screen_rig.h"

namespace tabian {
namespace {

using testing::Page;
using testing::Rig;
using testing::RigOptions;
using testing::ExpectText;
using testing::TextPixels;

// The error handler and its record are global, so each test starts with the handler installed and
// ends with it removed and no file fault armed, even when an assertion stops the test early.
class DiskErrorTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallErrorHandler(); }
  void TearDown() override {
    ClearFileFault();
    RemoveErrorHandler();
  }



  static CountedString HeaderFor(char drive) {
    CountedString header = ScreenTexts().DiskErrorHeader;
    header.Append(static_cast<std::uint8_t>(drive));
    return header;
  }

  // The state with no error on record: the kind is 2 and the drive a blank. Tests call it after a
  // prompt or probe to show that the record was used up, so a later prompt can't report an old
  // error.
  static void ExpectIdle() {
    EXPECT_FALSE(ErrorPending);
    EXPECT_EQ(NonDiskError, 2);
    EXPECT_EQ(ErrorDrive, ' ');
  }
};

TEST_F(DiskErrorTest, TheHandlerOnlyRecords) {
  Rig rig;
  ExpectIdle();
  // The three values are the non-disk flag, the drive number and the error code.
  RaiseCriticalError({true, 1, 9});
  EXPECT_TRUE(ErrorPending);
  EXPECT_EQ(NonDiskError, 1);
  EXPECT_EQ(ErrorDriveNumber, 1);
  EXPECT_EQ(ErrorCode, 9);
  EXPECT_TRUE(rig.Backend().SpeakerEvents().empty());
  // The bounds are inclusive, so 640 x 350 pixels of colour 0 is the whole screen: raising an
  // error draws nothing and, by the line before, sounds nothing.
  EXPECT_TRUE(rig.Visual().Where(0, 0, 0, 639, 349).size() == 640u * 350u);
}

TEST_F(DiskErrorTest, RemovingPutsBackTheHandlerFoundAtInstall) {
  // SetUp has already installed the handler; it must come out first so that the next install finds
  // the counting handler and keeps that one to put back.
  RemoveErrorHandler();
  int earlier = 0;
  SetCriticalErrorHandler([&](const CriticalErrorInfo&) { ++earlier; });
  InstallErrorHandler();
  RaiseCriticalError({});
  EXPECT_EQ(earlier, 0);
  EXPECT_TRUE(ErrorPending);
  RemoveErrorHandler();
  RaiseCriticalError({});
  EXPECT_EQ(earlier, 1);
  // The counting handler refers to a local variable, so it must be gone before the test returns.
  // The install after it gives TearDown a handler to remove.
  SetCriticalErrorHandler(nullptr);
  InstallErrorHandler();
}

TEST_F(DiskErrorTest, NothingRecordedMeansNoPrompt) {
  Rig rig;
  EXPECT_EQ(DiskErrorPrompt(), ' ');
  EXPECT_TRUE(rig.Reads().empty());
  EXPECT_TRUE(rig.Backend().SpeakerEvents().empty());
  ExpectIdle();
}

// Drive numbers count from 0, so 0 is A and 3 is D.
TEST_F(DiskErrorTest, PromptForADiskErrorNamesTheDriveAndTheCode) {
  const struct {
    std::uint8_t drive;
    std::uint8_t code;
    char letter;
  } cases[] = {{0, 0, 'A'}, {1, 9, 'B'}, {2, 4, 'C'}, {2, 13, 'C'}, {3, 77, 'D'}};
  for (const auto& c : cases) {
    // X is no answer and is read past, which makes two reads; the small a is accepted and returned
    // as a capital.
    Rig rig({"X \"a\""});
    RaiseCriticalError({false, c.drive, c.code});
    EXPECT_EQ(DiskErrorPrompt(), 'A');
    ASSERT_EQ(rig.Reads().size(), 2u);
    const Page& page = rig.Reads()[0];
    const CountedString& message = DiskErrorMessage(c.code);
    ExpectText(page, CentredX(20), 100, HeaderFor(c.letter), 15, "header");
    // Centring goes by screen cells, 8 pixels each: 20 cells start at 320 - 80 = 240.
    ExpectText(page, CentredX(ScreenCellCount(message)), 125, message, 11, "message");
    ExpectText(page, CentredX(29), 150, ScreenTexts().DiskQuestion, 14, "question");
    ExpectIdle();
  }
}

TEST_F(DiskErrorTest, PromptForAnotherDevice) {
  for (const bool mono : {false, true}) {
    Rig rig({"\"r\"", mono});
    RaiseCriticalError({true, 2, 2});
    EXPECT_EQ(DiskErrorPrompt(), 'R');
    rig.Save(mono ? "device-error-mono.png" : "device-error-colour.png");
    const Page& page = rig.Reads()[0];
    const ScreenTextCatalogue& texts = ScreenTexts();
    ExpectText(page, CentredX(27), 120, texts.DeviceErrorLine, mono ? 1 : 15, "device line");
    // No header and no code message.
    // (The device line's stacked marks reach up to y = 111.)
    EXPECT_TRUE(page.Where(mono ? 1 : 15, 185, 95, 455, 109).empty());
    if (!mono) {
      EXPECT_TRUE(page.Where(11, 185, 120, 455, 140).empty());
    }
    ExpectText(page, 283, 180, texts.RetryLabel, 1, "retry label");
    ExpectText(page, 283, 210, texts.GiveUpLabel, 1, "give-up label");
    if (!mono) {
      ExpectText(page, 235, 180, texts.RetryCaption, 0, "R caption");
      ExpectText(page, 235, 210, texts.GiveUpCaption, 0, "A caption");
    }
    ASSERT_FALSE(rig.Backend().SpeakerEvents().empty());
    EXPECT_EQ(rig.Backend().SpeakerEvents()[0].hertz, 440);
  }
}

TEST_F(DiskErrorTest, ProbeOnAReadOnlyDiskRetriesAfterTheOperatorSaysR) {
  Rig rig({"Esc R"});
  // Only the first write fails, so the retry after R succeeds. Esc is read and ignored, hence two
  // reads for one failure.
  ArmFileFault(FailingWrites(DiskFailure::WriteProtected, 1));
  EXPECT_TRUE(DiskReadyProbe());
  rig.Save("disk-error-colour.png");
  ASSERT_EQ(rig.Reads().size(), 2u);
  const Page& page = rig.Reads()[0];
  ExpectText(page, CentredX(20), 100, HeaderFor('C'), 15, "header");
  ExpectText(page, CentredX(21), 125, DiskErrorMessage(0), 11, "write-protected");
  EXPECT_TRUE(std::filesystem::exists(rig.Directory() / "DUMMY.FIL"));
  EXPECT_EQ(std::filesystem::file_size(rig.Directory() / "DUMMY.FIL"), 0u);
  ExpectIdle();
}

// Only disk faults lead to a prompt: a denied permission makes the probe fail at once, with no key
// read.
TEST_F(DiskErrorTest, ProbeOutcomes) {
  const struct {
    const char* what;
    DiskFailure failure;
    int faults;
    const char* keys;
    bool ready;
    std::size_t reads;
  } cases[] = {
      {"writable", DiskFailure::None, 0, "", true, 0},
      {"give up", DiskFailure::WriteProtected, 1, "A", false, 1},
      {"retry fails again, then works", DiskFailure::WriteProtected, 2, "R R", true, 2},
      {"retry fails again, give up", DiskFailure::DriveFault, 5, "R \"a\"", false, 2},
      {"not a disk fault", DiskFailure::PermissionDenied, 1, "", false, 0},
  };
  for (const auto& c : cases) {
    Rig rig({c.keys});
    // Three bytes already in the file let the size check show that a successful probe empties it.
    rig.WriteFile("DUMMY.FIL", "old");
    ArmFileFault(FailingWrites(c.failure, c.faults));
    EXPECT_EQ(DiskReadyProbe(), c.ready) << c.what;
    EXPECT_EQ(rig.Reads().size(), c.reads) << c.what;
    if (c.ready) {
      EXPECT_EQ(std::filesystem::file_size(rig.Directory() / "DUMMY.FIL"), 0u);
    }
    // The case with five faults gives up after two, so the rest are disarmed before the next round
    // writes its file.
    ClearFileFault();
    ExpectIdle();
  }
}

TEST_F(DiskErrorTest, ARetryThatFailsAgainPromptsAgainWithTheNewRecord) {
  Rig rig({"R R"});
  ArmFileFault(FailingWrites(DiskFailure::DriveFault, 2));
  EXPECT_TRUE(DiskReadyProbe());
  ASSERT_EQ(rig.Reads().size(), 2u);
  // Each prompt was drawn from its own record: the drive and an I/O error's message.
  for (const Page& page : rig.Reads()) {
    ExpectText(page, CentredX(20), 100, HeaderFor('C'), 15, "header");
    // Either of two codes will do for a drive fault; the check looks for pixels in the message
    // colour, from the message's centred left edge onwards.
    const bool ioMessage =
        !page.Where(11, CentredX(ScreenCellCount(DiskErrorMessage(10))), 125, 475, 135).empty() ||
        !page.Where(11, CentredX(ScreenCellCount(DiskErrorMessage(12))), 125, 475, 135).empty();
    EXPECT_TRUE(ioMessage);
  }
}

}  // namespace
}  // namespace tabian
