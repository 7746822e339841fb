// The page's words as the text layer gives them: marks joined to the letter they stand over or
// under, in the order Thai is typed, words where the printed cells run side by side.
#include "platform/printer/page_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/printer/page_raster.h"

namespace tabian {
namespace {

// The page's words, each as UTF-8, separated by one space; lines by " | ".
std::string Words(const std::string& stream) {
  std::vector<PrintedWord> words;
  PageRaster raster([&words](const PageBitmap& page) {
    if (words.empty()) words = page.words;
  });
  EscpPrinter printer(raster);
  printer.Feed({reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()});
  printer.EndJob();
  std::string text;
  int lineY = -1;
  for (const PrintedWord& word : words) {
    if (!text.empty()) text += word.y == lineY ? " " : " | ";
    lineY = word.y;
    for (const char32_t c : word.letters) {
      if (c < 0x80) {
        text += static_cast<char>(c);
      } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
  }
  return text;
}

// A text line as the line output prints it: the marks above, the letters, the marks below.
std::string Line(const std::string& upper, const std::string& base, const std::string& lower) {
  return upper + "\r\n" + base + "\r\n" + lower + "\r\n";
}

const std::string Body = "\x1bl\x0a\x1b" "3\x13\x1bx\x01\x1bM";

TEST(PageTextTest, MarksJoinTheirLettersInTypingOrder) {
  struct Case {
    const char* what;
    std::string stream;
    const char* words;
  };
  const Case cases[] = {
      {"a tone over SARA AM (its NIKHAHIT over the letter), a vowel with a tone, a mark below",
       Body + Line("\xe6 \xf3  ", "\xa1\xce\xb5 \xb2", "    \xd7"), "ก่ำที่ ดุ"},
      {"YO YING without its tail over the lowered SARA U, THO THAN over the lowered SARA UU",
       Body + Line("", "\xcd\xae", "\xe5\xcf"), "ญุฐู"},
      {"ASCII and a letter struck twice in its place",
       Body + "Room 12\rRoom 12\r\n", "Room 12"},
      {"a mark with no letter under it is no text",
       Body + Line("\xe0", " \xa1", ""), "ก"},
      {"lines from the top, each from the left",
       Body + Line("", "\xa1", "") + Line("", "\xa2 \xa3", ""), "ก | ข ค"},
      {"a double-height heading: its marks two rows of its own above",
       "\x1bl\x0a\x1b" "3\x24\x1bx\x01\x1bM\x1bw1" + Line(" \xe0", "\xb9\xb5", ""), "ปท่"},
      {"a change of width ends a word",
       Body + Line("", "\xa1\x0e\xa2\x14", ""), "ก ข"},
  };
  for (const Case& c : cases) EXPECT_EQ(Words(c.stream), c.words) << c.what;
}

}  // namespace
}  // namespace tabian
