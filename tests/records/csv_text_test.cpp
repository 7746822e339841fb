// Field texts between the DisplayCode and a spreadsheet's UTF-8: every code out and back, the
// Thai orders normalised to the field editor's, and the letters and bytes that are refused.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "records/csv_text.h"
#include "records/editor_typed_text.h"
#include "text/counted_string.h"
#include "text/display_code.h"

namespace tabian {
namespace {

std::string U8(std::u8string_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::string Codes(std::initializer_list<int> codes) {
  std::string bytes;
  for (const int code : codes) bytes += static_cast<char>(code);
  return bytes;
}

std::string Imported(const std::string& utf8) {
  std::string codes;
  CsvTextFault fault;
  EXPECT_TRUE(CodesOfCsvText(utf8, codes, fault)) << utf8 << ": " << fault.what;
  return codes;
}

// Every code goes out; every code but the control codes, which a record holds only from a file
// from elsewhere and which the printer would take as commands, comes back.
TEST(CsvText, EveryCodeGoesOutAndEveryLetterComesBack) {
  std::set<std::string> written;
  for (int code = 0; code < 256; ++code) {
    const std::string one = Codes({code});
    const std::string utf8 = CsvTextOf(CountedString::FromBytes(one));
    if (code < 32 || code == 127) {
      std::string codes;
      CsvTextFault fault;
      EXPECT_FALSE(CodesOfCsvText(utf8, codes, fault)) << code;
    } else {
      EXPECT_EQ(Imported(utf8), one) << code;
    }
    written.insert(utf8);
  }
  EXPECT_EQ(written.size(), 256u) << "two codes written as the same letter";
}

TEST(CsvText, LettersAsASpreadsheetShowsThem) {
  struct Case {
    std::string codes;
    std::string utf8;
  } cases[] = {
      {"Somchai 12", "Somchai 12"},
      // The accented Latin letters of 128-151, every one of them.
      {Codes({128, 129, 130, 131, 132, 133, 135, 136, 137}), U8(u8"Çüéâäàçêë")},
      {Codes({138, 139, 140, 143, 144, 147, 150, 151}), U8(u8"èïîÅÉôûù")},
      {Codes({168, 206, 192}), U8(u8"ชาย")},
      {Codes({199, 171, 217, 165}), U8(u8"หญิง")},
      {Codes({183, 207, 225}), U8(u8"น้ำ")},       // the tone mark before SARA AM
      {Codes({160, 65}), U8(u8"\u00A0A")},         // the filler
      {Codes({65, 92}), U8(u8"A\u0332")},          // the underline mark
      {Codes({134, 96, 240}), U8(u8"\uF786\uF760\uF7F0")},  // codes without a letter
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvTextOf(CountedString::FromBytes(c.codes)), c.utf8) << c.utf8;
    EXPECT_EQ(Imported(c.utf8), c.codes) << c.utf8;
  }
  // Printer mode codes and line breaks go out as they are (the import refuses them).
  EXPECT_EQ(CsvTextOf(CountedString::FromBytes(Codes({1, 19, 13, 10}))), "\x01\x13\r\n");
}

TEST(CsvText, SaraAmWithEveryToneMarkInEveryWrittenOrder) {
  // NO NU with SARA AM and each tone mark: as Unicode stores it (tone mark first), as the system
  // stores it (SARA AM first), and decomposed with NIKHAHIT and SARA AA on either side of the
  // tone mark.
  const char32_t tones[] = {U'\u0E48', U'\u0E49', U'\u0E4A', U'\u0E4B'};
  for (int k = 0; k < 4; ++k) {
    const std::string tone = CsvTextOf(CountedString::FromBytes(Codes({224 + k})));
    const std::string stored = Codes({183, 207, 224 + k});
    SCOPED_TRACE(static_cast<int>(tones[k]));
    EXPECT_EQ(CsvTextOf(CountedString::FromBytes(stored)), U8(u8"น") + tone + U8(u8"ำ"));
    for (const std::string& written :
         {U8(u8"น") + tone + U8(u8"ำ"), U8(u8"นำ") + tone, U8(u8"น") + tone + U8(u8"ํา"),
          U8(u8"นํ") + tone + U8(u8"า")})
      EXPECT_EQ(Imported(written), stored) << written;
  }
  // Without a tone mark too (as text copied out of a PDF has it), but not where the NIKHAHIT
  // leans on another mark or begins the text.
  EXPECT_EQ(Imported(U8(u8"ทํา")), Codes({181, 207}));
  EXPECT_EQ(Imported(U8(u8"ทำ")), Codes({181, 207}));
  EXPECT_EQ(Imported(U8(u8"ทุํา")), Codes({181, 215, 222, 206}));
  EXPECT_EQ(Imported(U8(u8"ํา")), Codes({222, 206}));
}

// As macOS and some spreadsheets write them: the base letter and a combining accent.
TEST(CsvText, LatinLettersWrittenApartAreTheOneLetter) {
  struct Case {
    std::string written;
    std::string codes;
  } cases[] = {
      {"Ce\xCC\x81line", Codes({'C', 130, 'l', 'i', 'n', 'e'})},       // e + acute
      {"A\xCC\x8A E\xCC\x81", Codes({143, ' ', 144})},               // capitals
      {"c\xCC\xA7u\xCC\x88", Codes({135, 129})},                     // cedilla, diaeresis
      {"o\xCC\x82u\xCC\x80i\xCC\x88", Codes({147, 151, 139})},
      {U8(u8"é") + "\xCC\x81", ""},  // the second accent has nothing to go with
  };
  for (const Case& c : cases) {
    std::string codes;
    CsvTextFault fault;
    EXPECT_EQ(CodesOfCsvText(c.written, codes, fault), !c.codes.empty()) << c.written;
    if (!c.codes.empty()) {
      EXPECT_EQ(codes, c.codes) << c.written;
    }
  }
}

TEST(CsvText, MarksOfOneLetterTakeTheEditorsOrder) {
  struct Case {
    std::u8string_view written;
    std::string codes;
  } cases[] = {
      {u8"ที่", Codes({181, 218, 224})},   // upper vowel, then tone mark
      {u8"ท่ี", Codes({181, 218, 224})},   // the tone mark typed first
      {u8"ปู่", Codes({185, 216, 224})},  // lower vowel, then tone mark
      {u8"ปู่", Codes({185, 216, 224})},  // the tone mark typed first
      {u8"ดิ์", Codes({178, 217, 228})},   // upper vowel, then THANTHAKHAT
      {u8"ด์ิ", Codes({178, 217, 228})},
      {u8"ก็", Codes({161, 223})},
      {u8"กุํ", Codes({161, 215, 222})},
      {u8"กุ่ ข้ี", Codes({161, 215, 224, 32, 162, 218, 225})},  // each letter on its own
      // The underline mark keeps its place, and so do the marks on either side of it.
      {u8"ก\u0332่", Codes({161, 92, 224})},
      {u8"ก่\u0332", Codes({161, 224, 92})},
  };
  for (const Case& c : cases) EXPECT_EQ(Imported(U8(c.written)), c.codes) << U8(c.written);
}

TEST(CsvText, WhatTheEditorTypesComesBackUnchanged) {
  std::mt19937 random(17);
  int marks = 0;
  int saraAms = 0;
  for (int text = 0; text < 3000; ++text) {
    const std::string codes = EditorTypedText(random, 25);
    for (const char code : codes) marks += static_cast<std::uint8_t>(code) >= 215;
    const std::string utf8 = CsvTextOf(CountedString::FromBytes(codes));
    const std::string expected = ImportedFormOf(codes);
    saraAms += expected != codes;
    ASSERT_EQ(Imported(utf8), expected) << utf8;
    // What was read in once goes out and comes back unchanged.
    ASSERT_EQ(Imported(CsvTextOf(CountedString::FromBytes(expected))), expected) << utf8;
  }
  EXPECT_GT(marks, 4000) << "the texts hold marks enough to matter";
  EXPECT_GT(saraAms, 0) << "no text typed NIKHAHIT before SARA AA";
}

TEST(CsvText, WhatWasTakenInOnceComesBackAsItIs) {
  // Marks no one types, around two SARA AMs: the order found is kept by the next round trip (the
  // first came from the fuzz target, where a sorted tone mark landed before a SARA AM).
  const std::string texts[] = {Codes({161, 207, 224, 215, 207}), Codes({161, 224, 215, 207}),
                               Codes({161, 224, 225, 207, 217}), Codes({161, 222, 224, 224, 206}),
                               Codes({161, 207, 228, 224, 207, 224})};
  for (const std::string& text : texts) {
    const std::string once = Imported(CsvTextOf(CountedString::FromBytes(text)));
    EXPECT_EQ(Imported(CsvTextOf(CountedString::FromBytes(once))), once);
  }
}

TEST(CsvText, LettersWithoutACodeAndBytesThatAreNotUtf8) {
  struct Case {
    std::string utf8;
    int letter;
    std::string what;
  } cases[] = {
      {U8(u8"กฃ"), 2, "U+0E03 (ฃ)"},           // an obsolete consonant
      {U8(u8"๑๒"), 1, "U+0E51 (๑)"},           // Thai digits
      {U8(u8"ab`"), 3, "U+0060 (`)"},
      {U8(u8"x\u0301"), 2, "U+0301"},           // an accent no letter is composed with
      {U8(u8"an\u0303"), 2, "U+00F1 (ñ)"},      // composed, a letter without a code
      {U8(u8"A😀"), 2, "U+01F600"},
      {U8(u8"\uF741"), 1, "U+F741"},            // private use for a code that has a letter
      {"A\x80", 2, "not UTF-8"},                // a lone continuation byte
      {"\xC0\x80", 1, "not UTF-8"},             // an overlong form
      {"AB\xE0\xB8", 3, "not UTF-8"},           // cut short
      {"\xED\xA0\x80", 1, "not UTF-8"},         // a surrogate
      {"\xE9t\xE9", 1, "not UTF-8"},            // Latin-1, not UTF-8
  };
  for (const Case& c : cases) {
    std::string codes;
    CsvTextFault fault;
    EXPECT_FALSE(CodesOfCsvText(c.utf8, codes, fault)) << c.utf8;
    EXPECT_EQ(fault.letter, c.letter) << c.utf8;
    EXPECT_NE(fault.what.find(c.what), std::string::npos) << fault.what;
  }
  // Control letters would reach the printer as commands: every one is refused, raw or as the
  // private-use letter of its code, and named by its number only.
  for (char32_t control = 0; control <= 0x7F; control = control == 0x1F ? 0x7F : control + 1) {
    for (const char32_t written : {control, static_cast<char32_t>(0xF700 + control)}) {
      std::string utf8 = "A";
      if (written < 0x80) {
        utf8 += static_cast<char>(written);
      } else {
        utf8 += static_cast<char>(0xE0 | (written >> 12));
        utf8 += static_cast<char>(0x80 | ((written >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (written & 0x3F));
      }
      std::string codes;
      CsvTextFault fault;
      EXPECT_FALSE(CodesOfCsvText(utf8, codes, fault)) << std::hex << static_cast<unsigned>(written);
      EXPECT_EQ(fault.letter, 2) << std::hex << static_cast<unsigned>(written);
      EXPECT_NE(fault.what.find("has no code"), std::string::npos) << fault.what;
      if (written == control) {
        EXPECT_EQ(fault.what.find('('), std::string::npos) << fault.what;
      }
    }
  }
  // A control letter is named by its number only.
  std::string codes;
  CsvTextFault fault;
  EXPECT_FALSE(CodesOfCsvText(U8(u8"\u202E"), codes, fault));
  EXPECT_EQ(fault.what.find("(\u202E"), std::string::npos) << fault.what;
}

}  // namespace
}  // namespace tabian
