// A fresh temporary working directory for each test that touches files, and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tabian {

class ScratchDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    directory_ = MakeScratchFolder("tabian-test-");
    ASSERT_FALSE(directory_.empty());
    std::filesystem::current_path(directory_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  static void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static bool Exists(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(name, ignored));
  }

  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

}  // namespace tabian
