// The standard error muted: what is written meanwhile goes nowhere, and what comes after reaches
// the standard error again.
#include "platform/host/standard_error.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace tabian {
namespace {

TEST(StandardErrorMuted, WhatIsWrittenMeanwhileGoesNowhere) {
  char path[] = "/tmp/tabian-stderr-XXXXXX";
  const int file = ::mkstemp(path);
  ASSERT_GE(file, 0);
  const int saved = ::dup(STDERR_FILENO);
  ASSERT_GE(::dup2(file, STDERR_FILENO), 0);
  const auto say = [](const char* text) { ASSERT_GT(::write(STDERR_FILENO, text, 1), 0); };
  say("a");
  {
    host::StandardErrorMuted muted;
    say("b");
    std::fputs("c", stderr);
  }
  say("d");
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string written(8, '\0');
  written.resize(static_cast<std::size_t>(::pread(file, written.data(), written.size(), 0)));
  ::close(file);
  ::unlink(path);
  EXPECT_EQ(written, "ad");
}

}  // namespace
}  // namespace tabian
