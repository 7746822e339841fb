// The screen subsystem's own texts: the counts the printer prompt's layout depends on.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "screen/counting.h"
#include "screen/display_code.h"
#include "screen/screen_texts.h"

namespace tabian {
namespace {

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
    EXPECT_LE(CentredX(c.cells) + 8 * c.cells, 633) << c.role;
  }
}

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
    EXPECT_EQ(Dc(c.utf8), c.text) << c.utf8;
    for (int i = 0; i < c.text.Length(); ++i) {
      EXPECT_NE(ClassOf(c.text[i]), CodeClass::NoGlyph) << c.utf8 << " at " << i;
      EXPECT_NE(c.text[i], 96) << c.utf8 << " at " << i;
    }
  }
}

}  // namespace
}  // namespace tabian
