// The screen subsystem's own texts: the counts the printer prompt's layout depends on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "screen/counting.h"
#include "text/display_code.h"
#include "screen/screen_texts.h"

namespace tabian {
namespace {

// Guards the screen texts against edits that would break the fixed layouts around them. Cell
// counts, which are what centring uses, are pinned separately from code counts, because a text can
// hold more codes than it takes cells. Other tests convert texts to UTF-8 and back, check which
// message a disk error code selects, and check that labels end before a fixed column. A reworded
// text therefore needs its expected count changed here together with the layout that relies on it.
TEST(ScreenTexts, PrinterMessagesHaveTheirCountsAndNameTheKeys) {
  struct Case {
    const char* role;
    const CountedString& text;
    int cells;
  };
  for (const Case& c : {Case{"not ready", ScreenTexts().PrinterNotReady, 72},
                        Case{"paper out", ScreenTexts().PrinterPaperOut, 73}}) {
    EXPECT_EQ(c.text.Length(), 90) << c.role;
    EXPECT_EQ(ScreenCellCount(c.text), c.cells) << c.role;
    EXPECT_NE(c.text.Bytes().find("Enter"), std::string::npos) << c.role;
    EXPECT_NE(c.text.Bytes().find("Esc"), std::string::npos) << c.role;
    // Centred by its count, the text stays inside the bar of the 4..635 message box.
    EXPECT_GE(CentredX(c.cells), 7) << c.role;
    // The right end is the first column after the last cell, so 633 is still allowed when the
    // bar's last column is 632.
    EXPECT_LE(CentredX(c.cells) + 8 * c.cells, 633) << c.role;
  }
}

// A u8 literal may have char8_t elements, which std::string does not accept directly, so the bytes
// are copied one by one through the iterators.
std::string Utf8(std::u8string_view text) { return {text.begin(), text.end()}; }

// The wording as the source spells it comes back unchanged from the DisplayCode.
TEST(ScreenTexts, TextsRoundTripAndEveryCodeIsDrawn) {
  struct Case {
    const CountedString& text;
    std::string utf8;
  };
  for (const Case& c :
       {Case{ScreenTexts().PrinterNotReady,
             Utf8(u8"เครื่องพิมพ์ยังไม่พร้อม ตรวจดูสายและเปิดเครื่อง"
                  u8" กด Enter เพื่อลองใหม่ หรือ Esc เพื่อยกเลิก")},
        Case{ScreenTexts().PrinterPaperOut,
             Utf8(u8"เครื่องพิมพ์กระดาษหมด ใส่กระดาษแผ่นใหม่"
                  u8" แล้วกด Enter เพื่อพิมพ์ใหม่ หรือกด Esc เพื่อยกเลิก")}}) {
    EXPECT_EQ(ToUtf8(c.text), c.utf8);
    // Checking the way back as well catches a conversion that yields the right wording from
    // different codes.
    EXPECT_EQ(FromUtf8(c.utf8), c.text) << c.utf8;
    for (int i = 0; i < c.text.Length(); ++i) {
      EXPECT_NE(ClassOf(c.text[i]), CodeClass::NoGlyph) << c.utf8 << " at " << i;
      // PutText skips code 96 without advancing, so one in a message would count in its length and
      // never appear.
      EXPECT_NE(c.text[i], 96) << c.utf8 << " at " << i;
    }
  }
}

TEST(ScreenTexts, DiskErrorMessageByCode) {
  const struct {
    int code;
    int cells;
  } cases[] = {{0, 21},  {1, 16},  {2, 18},  {3, 10},  {4, 17},  {5, 27},  {6, 29},
               {7, 17},  {8, 15},  {9, 31},  {10, 13}, {11, 12}, {12, 21}, {13, 25},
               {14, 31}, {99, 31}, {255, 31}};
  // Codes 14, 99 and 255 have no text of their own and share the general message of 31 cells, as
  // code 9 does.
  for (const auto& c : cases)
    EXPECT_EQ(ScreenCellCount(DiskErrorMessage(c.code)), c.cells) << "code " << c.code;
  // Code 9 (printer out of paper) has no text of its own.
  EXPECT_EQ(DiskErrorMessage(9), DiskErrorMessage(200));
  EXPECT_NE(ToUtf8(DiskErrorMessage(4)).find("CRC"), std::string::npos);
  // A search by rfind from position 0 can match only at the start, so this requires the message to
  // begin with these words.
  EXPECT_EQ(ToUtf8(DiskErrorMessage(13)).rfind("file allocation table", 0), 0u);
}

TEST(ScreenTexts, DiskPromptCountsAndTheLabelsFitBesideTheButtons) {
  const ScreenTextCatalogue& t = ScreenTexts();
  CountedString header = t.DiskErrorHeader;
  // The drive letter is part of the counted header: the 20 cells include the C. It goes on a copy
  // because the catalogue is const.
  header.Append('C');
  const struct {
    const char* role;
    const CountedString& text;
    int cells;
  } cases[] = {
      {"disk header with drive", header, 20}, {"device line", t.DeviceErrorLine, 27},
      {"disk question", t.DiskQuestion, 29},  {"retry caption", t.RetryCaption, 5},
      {"give-up caption", t.GiveUpCaption, 5}, {"Enter caption", t.EnterCaption, 5},
      {"Esc caption", t.EscCaption, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenCellCount(c.text), c.cells) << c.role;
  // The labels beside the retry and give-up buttons end inside the panel (x = 475).
  for (const CountedString* label : {&t.RetryLabel, &t.GiveUpLabel})
    EXPECT_LE(283 + 8 * ScreenCellCount(*label), 469);
  std::vector<const CountedString*> all = {&t.DiskErrorHeader, &t.GeneralDiskError,
                                           &t.DeviceErrorLine, &t.DiskQuestion, &t.RetryLabel,
                                           &t.GiveUpLabel};
  // The loop variable must be a reference, since its address is kept and has to point into the
  // catalogue.
  for (const CountedString& text : t.DiskErrorMessages) all.push_back(&text);
  for (const CountedString* text : all) {
    const std::string utf8 = ToUtf8(*text);
    // These three bytes are U+FFFD, the replacement character, which must not appear in a
    // converted text.
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << utf8;
    EXPECT_EQ(FromUtf8(utf8), *text) << utf8;
  }
}

}  // namespace
}  // namespace tabian
