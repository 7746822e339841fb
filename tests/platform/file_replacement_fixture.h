// The whole-file replacement tests' fixture: a scratch folder, no fault armed, critical errors
// let pass, and a replacement of NAME.DAT in three parts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/pc/critical_error.h"
#include "platform/pc/file_replacement.h"
#include "platform/pc/file_steps.h"
#include "support/scratch_directory.h"

namespace tabian {

inline const std::string OldContent(216, 'o');
// Three parts of 40,000 bytes: the replacement gathers writes into blocks of 64 KiB, so the
// content reaches the disk in two writes, and a fault can fall between them.
constexpr int PartBytes = 40000;
inline const std::string NewContent = std::string(2 * PartBytes, 'n') + std::string(PartBytes, 'm');

class FileReplacementTest : public ScratchDirectoryTest {
 protected:
  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    ClearFileFault();
    previousHandler_ = SetCriticalErrorHandler([](const CriticalErrorInfo&) {});
  }
  void TearDown() override {
    ClearFileFault();
    SetCriticalErrorHandler(previousHandler_);
    ScratchDirectoryTest::TearDown();
  }

  // The new content in three parts.
  static int Replace(IoMode mode = IoMode::Reporting) {
    FileReplacement replacement("NAME.DAT", PartBytes);
    if (const int error = replacement.Begin(mode); error != 0) return error;
    for (int part = 0; part < 3; ++part) {
      if (const int error = replacement.Write(NewContent.data() + PartBytes * part, mode); error != 0)
        return error;
    }
    return replacement.Commit(mode);
  }

  static int StepsOfACleanReplacement() {
    WriteFile("NAME.DAT", OldContent);
    ResetFileSteps();
    EXPECT_EQ(Replace(), 0);
    return FileStepsTaken();
  }

  CriticalErrorHandlerType previousHandler_;
};

}  // namespace tabian
