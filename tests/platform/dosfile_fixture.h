// The record-file tests' fixture: a scratch folder, no fault armed, and the critical errors the
// file layer raises kept in raised_ rather than asked about.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/pc/critical_error.h"
#include "platform/pc/dosfile.h"
#include "platform/pc/file_steps.h"
#include "support/scratch_directory.h"

namespace tabian {

class DosFileTest : public ScratchDirectoryTest {
 protected:
  static constexpr int Size = 4;

  void SetUp() override {
    ScratchDirectoryTest::SetUp();
    ClearFileFault();
    previousHandler_ = SetCriticalErrorHandler(
        [this](const CriticalErrorInfo& info) { raised_.push_back(info); });
  }
  void TearDown() override {
    ClearFileFault();
    SetCriticalErrorHandler(previousHandler_);
    ScratchDirectoryTest::TearDown();
  }

  // Reads the record at the current position as text, or the error number in brackets.
  static std::string ReadText(RecordFile& file) {
    char bytes[Size];
    const int error = file.Read(bytes, IoMode::Reporting);
    if (error == 0) return std::string(bytes, Size);
    // Appended: GCC 12 at -O3 mistakes "[" + a temporary string for an overlapping copy.
    return std::string("[").append(std::to_string(error)).append("]");
  }

  std::vector<CriticalErrorInfo> raised_;
  CriticalErrorHandlerType previousHandler_;
};

}  // namespace tabian
