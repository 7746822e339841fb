// The BIOS keyboard reads over a backend's keyboard: key pairs, ReadChar's pending scan code.
#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/services/services.h"

namespace tabian {
namespace {

class QueuedKeyboard : public Keyboard {
 public:
  KeyPair ReadKey() override {
    ++reads;
    const KeyPair key = keys.front();
    keys.pop_front();
    return key;
  }
  bool KeyWaiting() override { return !keys.empty(); }

  std::deque<KeyPair> keys;
  int reads = 0;
};

class BiosKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Services services;
    services.keyboard = &keyboard_;
    InstallServices(services);
  }
  void TearDown() override { RemoveServices(); }

  QueuedKeyboard keyboard_;
};

TEST_F(BiosKeyboardTest, ReadKeyCodesStoresBothBytes) {
  keyboard_.keys = {{'a', 30}, {0, 59}, {3, 46}};
  const std::pair<int, int> expected[] = {{'a', 30}, {0, 59}, {3, 46}};
  for (const auto& [ascii, scan] : expected) {
    ReadKeyCodes();
    EXPECT_EQ(KeyAscii, ascii);
    EXPECT_EQ(KeyScan, scan);
  }
  EXPECT_FALSE(KeyWaiting());
}

TEST_F(BiosKeyboardTest, ReadCharGivesAnExtendedKeysScanCodeOnTheNextCall) {
  keyboard_.keys = {{0, 72}, {'r', 19}};
  EXPECT_EQ(ReadChar(), 0);
  EXPECT_EQ(keyboard_.reads, 1);
  // The scan code still to come counts as a waiting key, and testing does not take it.
  EXPECT_TRUE(KeyWaiting());
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadChar(), 72);
  EXPECT_EQ(keyboard_.reads, 1) << "the scan code is given without reading another key";
  EXPECT_EQ(ReadChar(), 'r');
  EXPECT_FALSE(KeyWaiting());
}

TEST_F(BiosKeyboardTest, KeyWaitingDoesNotConsume) {
  keyboard_.keys = {{13, 28}};
  EXPECT_TRUE(KeyWaiting());
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(keyboard_.reads, 0);
  SetCBreak(false);
  EXPECT_EQ(ReadChar(), 13);
}

}  // namespace
}  // namespace tabian
