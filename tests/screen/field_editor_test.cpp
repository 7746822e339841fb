// The field editor: key sequences and the text, pixels and sounds they leave; the Thai keyboard
// checked against the Kedmanee layout as the X keyboard data lists it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "furniture_fixture.h"
#include "platform/services/services.h"
#include "text/counted_string.h"
#include "text/display_code.h"
#include "screen/field_editor.h"
#include "screen/font.h"
#include "screen/text.h"

namespace tabian::testing {
namespace {

constexpr int FieldX = 96;
constexpr int FieldY = 60;
constexpr int WideLimit = 400;
constexpr int EntryInk = 14;

std::deque<ScriptItem> Keys(const std::string& script) { return ParseKeyScript(script); }

// One call of EditField on a black screen with the keys of a script.
class Editing {
 public:
  explicit Editing(bool mono = false) : graphics_(mono) {}

  CountedString Type(int mode, const std::string& script, int x = FieldX, int xLimit = WideLimit,
                     CountedString text = CountedString::Ascii("old text"),
                     const FieldOptions& options = {}) {
    graphics_.Backend().AppendScript(Keys(script));
    SetInk(EntryInk);
    end_ = EditField(static_cast<FieldMode>(mode), x, FieldY, xLimit, text, options);
    colourAfter_ = GetColor();
    return text;
  }

  FieldEnd End() const { return end_; }

  int Beeps() const { return graphics_.Beeps(); }
  int Chirps() const { return graphics_.Chirps(); }
  int ColourAfter() const { return colourAfter_; }
  // The page at each key read the editor made.
  const std::vector<Page>& PagesAtReads() const { return graphics_.Reads(); }

 private:
  OpenGraphics graphics_;
  int colourAfter_ = -1;
  FieldEnd end_ = FieldEnd::Enter;
};

// What a page holds with nothing but the text drawn in the entry colour at the field's start;
// drawn on the other page, so the page the editor drew on stays as it was.
std::vector<std::uint8_t> Drawn(const CountedString& text, int x = FieldX) {
  const int editorPage = Graph().ActivePage();
  SetActivePage(1 - editorPage);
  ClearViewPort();
  SetInk(EntryInk);
  PutText(x, FieldY, text);
  auto page = Snapshot();
  SetActivePage(editorPage);
  return page;
}

struct Sequence {
  const char* what;
  int mode;
  const char* keys;
  std::vector<std::uint8_t> text;
  int beeps;
  int chirps;
};

void ExpectSequences(const std::vector<Sequence>& cases) {
  for (const Sequence& c : cases) {
    SCOPED_TRACE(c.what);
    Editing editing;
    const CountedString typed = editing.Type(c.mode, c.keys);
    CountedString expected;
    for (std::uint8_t code : c.text) expected.Append(code);
    EXPECT_EQ(Codes(typed), Codes(expected));
    EXPECT_EQ(Difference(Snapshot(), Drawn(expected)), "same");
    EXPECT_EQ(editing.Beeps(), c.beeps);
    EXPECT_EQ(editing.Chirps(), c.chirps);
  }
}

// Thai-input keys: d = KO KAI 161, k = SARA AA 206, e = SARA AM 207, b = SARA I 217,
// u = SARA II 218, 6 = SARA U 215, ^ = SARA UU 216, Y = NIKHAHIT 222, H = MAITAIKHU 223,
// j = MAI EK 224, h = MAI THO 225, @ = the digit 1, backslash = the underline 92.
TEST(EditField, EachCombinationRuleRefusesWithABeepAndKeepsTheText) {
  ExpectSequences({
      {"205 after 215", 0, "\"d6\" code:205 Enter", {161, 215}, 1, 0},
      {"205 after 205", 0, "\"d\" code:205 code:205 Enter", {161, 205}, 1, 0},
      {"222 after 216", 0, "\"d^Y\" Enter", {161, 216}, 1, 0},
      {"222 after 222", 0, "\"dYY\" Enter", {161, 222}, 1, 0},
      {"222 after a digit", 0, "\"@Y\" Enter", {49}, 1, 0},
      {"205 after 206", 0, "\"dk\" code:205 Enter", {161, 206}, 1, 0},
      {"222 after 217", 0, "\"dbY\" Enter", {161, 217}, 1, 0},
      {"92 after 92", 0, "\"d\\\\\\\\\" Enter", {161, 92}, 1, 0},
      {"215 after 92", 0, "\"d\\\\6\" Enter", {161, 92}, 1, 0},
      {"92 after 216", 0, "\"d^\\\\\" Enter", {161, 216}, 1, 0},
      {"217 after 206", 0, "\"dkb\" Enter", {161, 206}, 1, 0},
      {"207 after 215", 0, "\"d6e\" Enter", {161, 215}, 1, 0},
      {"235 after 228", 0, "\"dN\" code:235 Enter", {161, 228}, 1, 0},
      {"215 after a digit", 0, "\"@6\" Enter", {49}, 1, 0},
      {"224 after 206", 0, "\"dkj\" Enter", {161, 206}, 1, 0},
      {"225 after 224", 0, "\"djh\" Enter", {161, 224}, 1, 0},
      {"224 after 222", 0, "\"dYj\" Enter", {161, 222}, 1, 0},
      {"218 after 217", 0, "\"dbu\" Enter", {161, 217}, 1, 0},
      // What the rules let through.
      {"217 after 161", 0, "\"db\" Enter", {161, 217}, 0, 0},
      {"224 after 207", 0, "\"dej\" Enter", {161, 207, 224}, 0, 0},
      {"225 after 216", 0, "\"z^h\" Enter", {186, 216, 225}, 0, 0},
      {"223 after 161", 0, "\"dH\" Enter", {161, 223}, 0, 0},
      {"222 after 161", 0, "\"dY\" Enter", {161, 222}, 0, 0},
      // Plain input keeps only the rule against a doubled underline.
      {"plain: 92 after 92", 0, "\"`a\\\\\\\\\" Enter", {'a', 92}, 2, 0},
      {"plain: 224 after 206", 0, "\"`a\" code:206 code:224 Enter", {'a', 206, 224}, 1, 0},
  });
}

TEST(EditField, CodesThatLeanOnTheirNeighbourCannotBeginATextInEitherInput) {
  std::vector<int> refused = {92, 235};
  for (int code = 204; code <= 207; ++code) refused.push_back(code);
  for (int code = 213; code <= 228; ++code) refused.push_back(code);
  for (const bool thai : {true, false})
    for (const int code : refused) {
      SCOPED_TRACE("code " + std::to_string(code) + (thai ? ", Thai input" : ", plain input"));
      Editing editing;
      const std::string keys = std::string(thai ? "" : "\"`\" ") + "code:" + std::to_string(code) +
                               " Enter";
      EXPECT_EQ(Codes(editing.Type(0, keys)), "");
      EXPECT_EQ(editing.Beeps(), thai ? 1 : 2);
      EXPECT_EQ(Difference(Snapshot(), Drawn(CountedString())), "same");
    }
  // The leading vowels, RU and the consonants may begin a text.
  ExpectSequences({{"leading vowel", 0, "\"gd\" Enter", {208, 161}, 0, 0},
                   {"RU", 0, "\"A\" Enter", {203}, 0, 0}});
}

TEST(EditField, BackspaceErasesTheLastCodeAndMovesThePenOnlyForASpacingCode) {
  ExpectSequences({
      // The consonant typed after the erase lands in the cell the erased vowel had.
      {"after a spacing code", 0, "\"dk\" Backspace \"l\" Enter", {161, 198}, 0, 0},
      // The new mark lands over the same consonant: the pen stayed.
      {"after a mark", 0, "\"db\" Backspace \"u\" Enter", {161, 218}, 0, 0},
      {"after a mark below", 0, "\"d6\" Backspace \"^\" Enter", {161, 216}, 0, 0},
      {"back to empty", 0, "\"dk\" Backspace Backspace Enter", {}, 0, 0},
      {"on an empty text", 0, "Backspace Enter", {}, 1, 0},
      {"in mode 3", 3, "\"12\" Backspace \"3\" Enter", {'1', '3'}, 0, 0},
      {"empty, mode 3", 3, "Backspace Enter", {}, 1, 0},
  });
}

TEST(EditField, ToneMarkOverAnUpperVowelIsRaisedAndErasedAtItsRaisedPlace) {
  Editing editing;
  // KO KAI, SARA I, MAI EK: the tone mark stands 5 rows above where it stands over a consonant.
  EXPECT_EQ(Codes(editing.Type(0, "\"dbj\" Enter")), "161 217 224");
  const auto typed = Snapshot();
  ClearViewPort();
  SetInk(EntryInk);
  PutText(FieldX, FieldY, CountedString{161, 217});
  int x = FieldX + 8;
  int y = FieldY - 5;
  DrawGlyph(224, 32, x, y);
  EXPECT_EQ(Difference(typed, Snapshot()), "same");
  EXPECT_NE(typed, Drawn(CountedString{161, 217})) << "the tone mark drew nothing";

  // Erased cleanly: nothing of it is left, and the vowel under it is whole.
  Editing erasing;
  EXPECT_EQ(Codes(erasing.Type(0, "\"dbj\" Backspace Enter")), "161 217");
  EXPECT_EQ(Difference(Snapshot(), Drawn(CountedString{161, 217})), "same");
  // Over SARA AM it stands over the consonant before, and is erased there too.
  Editing overAm;
  EXPECT_EQ(Codes(overAm.Type(0, "\"oej\" Backspace Enter")), "183 207");
  EXPECT_EQ(Difference(Snapshot(), Drawn(CountedString{183, 207})), "same");
}

// SARA U and SARA UU under a tail are drawn from their low pictures; Backspace takes those away.
TEST(EditField, MarkBelowATailIsErasedWhereItWasDrawn) {
  // P = YO YING 171, { = THO THAN 174, E = DO CHADA 172; 6 = SARA U, ^ = SARA UU.
  const struct {
    const char* keys;
    CountedString left;
  } cases[] = {
      {"\"P6\"", {171}}, {"\"P^\"", {171}}, {"\"{6\"", {174}}, {"\"dE^\"", {161, 172}},
  };
  for (const auto& c : cases) {
    Editing editing;
    EXPECT_EQ(Codes(editing.Type(0, std::string(c.keys) + " Backspace Enter")), Codes(c.left));
    EXPECT_EQ(Difference(Snapshot(), Drawn(c.left)), "same") << c.keys;
  }
}

// Today's Thai keyboards type a tone mark before SARA AM; the text keeps 207 before the tone mark,
// as the old order gives it, and the screen shows the same word.
TEST(EditField, SaraAmAfterAToneMarkGoesBeforeItInTheText) {
  // o = NO NU 183, 8 = KHO KHWAI 163, h = MAI THO 225.
  ExpectSequences({
      {"today's order", 0, "\"ohe\" Enter", {183, 207, 225}, 0, 0},
      {"the old order", 0, "\"oeh\" Enter", {183, 207, 225}, 0, 0},
      {"MAI EK, inside a word", 0, "\"8je8\" Enter", {163, 207, 224, 163}, 0, 0},
      {"then Backspace takes the tone mark", 0, "\"ohe\" Backspace Enter", {183, 207}, 0, 0},
      {"twice Backspace", 0, "\"ohe\" Backspace Backspace Enter", {183}, 0, 0},
      // The rules for SARA AM itself still hold: never after a vowel below, nor after THANTHAKHAT.
      {"after SARA U and a tone mark", 0, "\"d6je\" Enter", {161, 215, 224}, 1, 0},
      {"after THANTHAKHAT", 0, "\"dNe\" Enter", {161, 228}, 1, 0},
      {"SARA AM twice", 0, "\"ohee\" Enter", {183, 207, 225}, 1, 0},
  });
  // A full field refuses the SARA AM and keeps the tone mark over its consonant.
  Editing full;
  EXPECT_EQ(Codes(full.Type(0, "\"dohe\" Enter", FieldX, FieldX + 16)), "161 183 225");
  EXPECT_EQ(full.Beeps(), 1);
  EXPECT_EQ(Difference(Snapshot(), Drawn(CountedString{161, 183, 225})), "same");
}

// Keys as above, and m = THO THAHAN 181, , = MO MA 191, y = MAI HAN-AKAT 221, 7 = SARA UE 219,
// T = THO THONG 182, N = THANTHAKHAT 228.
TEST(EditField, AVowelTypedAfterTheToneMarkOfItsLetterIsStoredBeforeIt) {
  ExpectSequences({
      {"MAI EK then MAI HAN-AKAT", 0, "\",jy8\" Enter", {191, 221, 224, 163}, 0, 0},
      {"MAI EK then SARA II", 0, "\"gmju\" Enter", {208, 181, 218, 224}, 0, 0},
      {"MAI THO then SARA UE", 0, "\"dh7\" Enter", {161, 219, 225}, 0, 0},
      {"a vowel below", 0, "\"dj6\" Enter", {161, 215, 224}, 0, 0},
      {"THANTHAKHAT then SARA I", 0, "\"TNb\" Enter", {182, 217, 228}, 0, 0},
      {"Backspace then takes the tone mark", 0, "\"djb\" Backspace Enter", {161, 217}, 0, 0},
      // What still cannot stand: a second vowel on a letter that has one, MAITAIKHU with a
      // tone mark, a vowel on SARA AA.
      {"a second upper vowel", 0, "\"dbju\" Enter", {161, 217, 224}, 1, 0},
      {"MAITAIKHU after a tone mark", 0, "\"djH\" Enter", {161, 224}, 1, 0},
      {"a vowel after SARA AA and a tone mark", 0, "\"dkjb\" Enter", {161, 206}, 2, 0},
      // Plain input takes codes as they come.
      {"plain input", 0, "\"`\" code:161 code:224 code:217 Enter", {161, 224, 217}, 1, 0},
  });
}

// A watcher that writes down what it hears.
class Heard : public FieldWatcher {
 public:
  void Refused(FieldRefusal refusal) override { said.push_back(static_cast<int>(refusal)); }
  void InputSwitched(bool thai) override { said.push_back(thai ? 10 : 11); }
  std::vector<int> said;
};

TEST(EditField, EachRefusalIsToldWithItsReasonAndAFullFieldRefusesALetterWithItsMarks) {
  constexpr int Begin = static_cast<int>(FieldRefusal::CannotBegin);
  constexpr int NoLetter = static_cast<int>(FieldRefusal::NoLetterUnder);
  constexpr int Taken = static_cast<int>(FieldRefusal::MarkTaken);
  constexpr int Full = static_cast<int>(FieldRefusal::FieldFull);
  const int TwoCells = FieldX + 16;
  const struct {
    const char* what;
    int mode;
    const char* keys;
    int xLimit;
    std::vector<std::uint8_t> text;
    std::vector<int> said;
  } cases[] = {
      {"a vowel first", 0, "\"b\" Enter", WideLimit, {}, {Begin}},
      {"a mark after a digit", 0, "\"@b\" Enter", WideLimit, {49}, {NoLetter}},
      {"an upper vowel on SARA AA", 0, "\"dkb\" Enter", WideLimit, {161, 206}, {NoLetter}},
      {"a tone mark on a tone mark", 0, "\"djh\" Enter", WideLimit, {161, 224}, {Taken}},
      {"a vowel on a vowel", 0, "\"dbu\" Enter", WideLimit, {161, 217}, {Taken}},
      {"a letter past the limit", 0, "\"d8o\" Enter", TwoCells, {161, 163}, {Full}},
      // "รณ์" with room for one letter only: the THANTHAKHAT of the refused NO NEN is refused too,
      // where it used to land on the letter before.
      {"the refused letter's mark", 0, "\"iIN\" Enter", FieldX + 8, {193}, {Full, Full}},
      {"its vowel and tone mark", 0, "\"d8obj\" Enter", TwoCells, {161, 163}, {Full, Full, Full}},
      {"marks after Backspace land again", 0, "\"d8o\" Backspace \"N\" Enter", TwoCells,
       {161, 228}, {Full}},
      {"a digit past the limit", 3, "\"123\" Enter", FieldX + 16, {49, 50}, {Full}},
      {"the input switch", 0, "\"``\" Enter", WideLimit, {}, {11, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editing editing;
    Heard heard;
    const CountedString typed = editing.Type(c.mode, c.keys, FieldX, c.xLimit, {}, {.watcher = &heard});
    CountedString expected;
    for (std::uint8_t code : c.text) expected.Append(code);
    EXPECT_EQ(Codes(typed), Codes(expected));
    EXPECT_EQ(heard.said, c.said);
    EXPECT_EQ(Difference(Snapshot(), Drawn(expected)), "same");
  }
}

TEST(EditField, EscOnAnEmptyTextAndUpOrShiftTabLeaveTheFieldOnlyWhenAskedFor) {
  const struct {
    const char* what;
    int mode;
    const char* keys;
    FieldOptions options;
    FieldEnd end;
    const char* text;
    int chirps;
  } cases[] = {
      {"Esc, asked for", 0, "Esc", {.escapeWhenEmpty = true}, FieldEnd::Escape, "", 0},
      {"Esc in plain input", 0, "\"`\" Esc", {.escapeWhenEmpty = true}, FieldEnd::Escape, "", 0},
      {"Esc after a letter", 0, "\"d\" Esc Enter", {.escapeWhenEmpty = true}, FieldEnd::Enter, "161", 1},
      {"Esc not asked for", 0, "Esc Enter", {}, FieldEnd::Enter, "", 1},
      {"Esc in mode 2", 2, "Esc", {.escapeWhenEmpty = true}, FieldEnd::Escape, "", 0},
      {"Up, asked for", 0, "\"dk\" Up", {.back = true}, FieldEnd::Back, "161 206", 0},
      {"Shift-Tab", 0, "\"d\" Shift-Tab", {.back = true}, FieldEnd::Back, "161", 0},
      {"Up in mode 3", 3, "\"12\" Up", {.back = true}, FieldEnd::Back, "49 50", 0},
      {"Up not asked for", 3, "\"12\" Up Enter", {}, FieldEnd::Enter, "49 50", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Editing editing;
    const CountedString typed = editing.Type(c.mode, c.keys, FieldX, WideLimit, {}, c.options);
    EXPECT_EQ(editing.End(), c.end);
    EXPECT_EQ(Codes(typed), c.text);
    EXPECT_EQ(editing.Chirps(), c.chirps);
  }
}

TEST(EditField, ACodePastTheLimitBeepsAndIsRemoved) {
  // A two-digit day field: 165 + 2 cells = 181.
  Editing day;
  EXPECT_EQ(Codes(day.Type(3, "\"123\" Enter", 165, 181)), "49 50");
  EXPECT_EQ(day.Beeps(), 1);
  EXPECT_EQ(Difference(Snapshot(), Drawn(CountedString::Ascii("12"), 165)), "same");
  // The cursor waits after the second digit, not over the refused third.
  const auto& pages = day.PagesAtReads();
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[3].At(181 + 4, FieldY + 11), EntryInk);

  // Marks take no cell: two consonants with a mark each fill a two-cell field, a third is refused.
  Editing marks;
  EXPECT_EQ(Codes(marks.Type(0, "\"dbdjl\" Enter", FieldX, FieldX + 16)), "161 217 161 224");
  EXPECT_EQ(marks.Beeps(), 1);
  EXPECT_EQ(Difference(Snapshot(), Drawn(CountedString{161, 217, 161, 224})), "same");
}

TEST(EditField, RestrictedModesTakeOnlyTheirKeysAndChirpOnceForEachOther) {
  ExpectSequences({
      {"mode 2", 2, "\"aZ9\" Up Del F1 Left Alt-X \"-.\" Esc Tab Space \"`\" Enter",
       {'a', 'Z', '9'}, 0, 11},
      {"mode 3", 3, "\"1-.\" \"aZ\" Up F10 Esc Tab Space \"\\\\`\" Enter", {'1', '-', '.'}, 0,
       9},
      // No Thai keyboard in the restricted modes: "d" stays "d", "3" stays "3".
      {"mode 2 keeps ASCII", 2, "\"dQ\" Enter", {'d', 'Q'}, 0, 0},
      {"mode 3 keeps ASCII", 3, "\"3\" Enter", {'3'}, 0, 0},
  });
}

TEST(EditField, TwoByteKeysAndControlKeysChirpOnceInTextMode) {
  ExpectSequences({
      {"Thai input refuses every Alt letter", 0, "Alt-X Alt-B Alt-Q F1 Up Esc Tab Enter", {}, 0,
       7},
      {"plain input: Alt+X and Alt+B", 0, "\"`\" \"d\" Alt-X Alt-B Enter", {'d', 128, 151}, 1, 0},
      {"plain input: other Alt letters and F1", 0, "\"`\" \"d\" Alt-L F1 Esc Tab Enter", {'d'}, 1,
       4},
  });
}

TEST(EditField, AltKeypadCodesAreTakenUnchangedInBothInputs) {
  ExpectSequences({
      {"Thai input, PHINTHU", 0, "\"d\" code:205 Enter", {161, 205}, 0, 0},
      {"Thai input, consonant and accented letter", 0, "code:161 code:150 Enter", {161, 150}, 0,
       0},
      {"plain input", 0, "\"`\" code:200 code:130 Enter", {200, 130}, 1, 0},
  });
}

TEST(EditField, TheInputSwitchBeepsFlipsTheCursorAndNeverEntersTheText) {
  Editing editing;
  EXPECT_EQ(Codes(editing.Type(0, "\"d`d`d\" Enter")), "161 100 161");
  EXPECT_EQ(editing.Beeps(), 2);
  // The cursor at each read: a block in Thai input, an underline in plain input, one cell on.
  const auto& pages = editing.PagesAtReads();
  ASSERT_EQ(pages.size(), 6u);
  const struct {
    int read;
    int cell;
    bool block;
  } cursors[] = {{0, 0, true}, {1, 1, true}, {2, 1, false}, {3, 2, false}, {4, 2, true},
                 {5, 3, true}};
  for (const auto& c : cursors) {
    const int x = FieldX + 8 * c.cell + 4;
    const auto pixel = [&](int row) { return pages[c.read].At(x, FieldY + row); };
    EXPECT_EQ(pixel(11), EntryInk) << "read " << c.read;
    EXPECT_EQ(pixel(10), EntryInk) << "read " << c.read;
    EXPECT_EQ(pixel(9), c.block ? EntryInk : 0) << "read " << c.read;
    EXPECT_EQ(pixel(3), c.block ? EntryInk : 0) << "read " << c.read;
  }
  EXPECT_EQ(editing.ColourAfter(), EntryInk);
}

TEST(EditField, EnterAtOnceGivesAnEmptyTextWhateverItHeld) {
  Editing editing;
  EXPECT_EQ(Codes(editing.Type(0, "Enter", FieldX, WideLimit, CountedString::Ascii("kept?"))), "");
  EXPECT_EQ(editing.Beeps() + editing.Chirps(), 0);
  EXPECT_EQ(Difference(Snapshot(), Drawn(CountedString())), "same");
}

// Words a clerk types, each as a Thai typist of old typed it (the tone mark over SARA AM after it).
TEST(EditField, ThaiWordsTypeWithoutARefusal) {
  const struct {
    const char* keys;
    const char* word;
  } words[] = {
      {"oeh", "น้ำ"},           {"z^h.sPj", "ผู้ใหญ่"},       {"l;ylfu", "สวัสดี"},
      {"gfHd q", "เด็ก ๆ"},     {"di6'gmrO", "กรุงเทพฯ"},    {"L7dKk", "ศึกษา"},
      {"Fi'giupo", "โรงเรียน"},  {"z^hveo;pdki", "ผู้อำนวยการ"}, {"0y's;yf", "จังหวัด"},
      {"-vocdjo", "ขอนแก่น"},   {"d6,4kryoTN", "กุมภาพันธ์"}, {"rAL0bdkpo", "พฤศจิกายน"},
      {"8ej", "ค่ำ"},            {"Iy{", "ณัฐ"},               {"Eudk", "ฎีกา"},
      {"Shv'", "ฆ้อง"},          {"g<jk", "เฒ่า"},             {"06>k", "จุฬา"},
      {"odV^d", "นกฮูก"},        {":hkp", "ซ้าย"},             {"ahk /o", "ฟ้า ฝน"},
      {"F9Ut", "โต๊ะ"},          {"Pujx6jo", "ญี่ปุ่น"},        {"A1Ku", "ฤาษี"},
      {"sPb'", "หญิง"},          {"Gko", "ฌาน"},               {"Cyo", "ฉัน"},
      {"5nv", "ถือ"},            {"xDbmbo", "ปฏิทิน"},          {",IR]", "มณฑล"},
      {"0Jk", "จ๋า"},            {"lbj'", "สิ่ง"},              {"gmL[k]", "เทศบาล"},
  };
  for (const auto& w : words) {
    SCOPED_TRACE(w.word);
    Editing editing;
    CountedString want = FromUtf8(w.word);
    EXPECT_EQ(Codes(editing.Type(0, std::string("\"") + w.keys + "\" Enter")), Codes(want));
    EXPECT_EQ(editing.Beeps(), 0);
  }
}

TEST(EditField, EntryColourIsLeftSetAndUsedForEveryGlyph) {
  for (const bool mono : {false, true}) {
    Editing editing(mono);
    editing.Type(0, "\"dk\" Backspace \"l\" Enter");
    EXPECT_EQ(editing.ColourAfter(), mono ? 15 : EntryInk);
    for (std::uint8_t pixel : Snapshot()) EXPECT_TRUE(pixel == 0 || pixel == Stored(EntryInk));
  }
}

TEST(Cursor, BlockAndUnderlineCoverColumnsOneToSevenOfTheirRows) {
  OpenGraphics graphics;
  SetColor(9);
  Cursor(40, 20, true);
  Cursor(80, 20, false);
  for (int row = 0; row < 16; ++row)
    for (int column = -1; column <= 8; ++column) {
      const bool inColumns = column >= 1 && column <= 7;
      EXPECT_EQ(GetPixel(40 + column, 20 + row), inColumns && row >= 3 && row <= 11 ? 9 : 0)
          << "block " << column << ", " << row;
      EXPECT_EQ(GetPixel(80 + column, 20 + row), inColumns && row >= 10 && row <= 11 ? 9 : 0)
          << "underline " << column << ", " << row;
    }
}

// The twenty rows that give ASCII digits and punctuation.
const std::map<char, char> FixedRows = {
    {'!', '.'}, {'"', '.'}, {'#', '2'}, {'$', '3'}, {'%', '4'}, {'(', '6'}, {')', '7'},
    {'*', '5'}, {'+', '9'}, {'2', '/'}, {'3', '-'}, {'@', '1'}, {'B', '%'}, {'M', '?'},
    {'Q', '0'}, {'W', '"'}, {'X', ')'}, {'Z', '('}, {'_', '8'}, {'}', ','}};

std::uint8_t Translated(int code) {
  std::uint8_t value = static_cast<std::uint8_t>(code);
  TranslateKey(value);
  return value;
}

TEST(TranslateKey, FixedRowsAndCodesOutsideTheTable) {
  for (const auto& [key, result] : FixedRows) EXPECT_EQ(Translated(key), result) << key;
  for (int code = 0; code < 256; ++code) {
    const bool inTable = code >= 33 && code <= 126 && code != 92 && code != 96 && code != 124 &&
                         code != 126;
    if (!inTable) {
      EXPECT_EQ(Translated(code), code);
    } else if (!FixedRows.contains(static_cast<char>(code))) {
      const int result = Translated(code);
      EXPECT_TRUE((result >= 161 && result <= 228) || result == 235)
          << "key " << code << " gives " << result;
    }
  }
}

// The keysyms of the Thai letters in Unicode order from U+0E01; "" for the unassigned points.
const char* const ThaiKeysyms[] = {
    "Thai_kokai",       "Thai_khokhai",     "Thai_khokhuat",     "Thai_khokhwai",
    "Thai_khokhon",     "Thai_khorakhang",  "Thai_ngongu",       "Thai_chochan",
    "Thai_choching",    "Thai_chochang",    "Thai_soso",         "Thai_chochoe",
    "Thai_yoying",      "Thai_dochada",     "Thai_topatak",      "Thai_thothan",
    "Thai_thonangmontho", "Thai_thophuthao", "Thai_nonen",       "Thai_dodek",
    "Thai_totao",       "Thai_thothung",    "Thai_thothahan",    "Thai_thothong",
    "Thai_nonu",        "Thai_bobaimai",    "Thai_popla",        "Thai_phophung",
    "Thai_fofa",        "Thai_phophan",     "Thai_fofan",        "Thai_phosamphao",
    "Thai_moma",        "Thai_yoyak",       "Thai_rorua",        "Thai_ru",
    "Thai_loling",      "Thai_lu",          "Thai_wowaen",       "Thai_sosala",
    "Thai_sorusi",      "Thai_sosua",       "Thai_hohip",        "Thai_lochula",
    "Thai_oang",        "Thai_honokhuk",    "Thai_paiyannoi",    "Thai_saraa",
    "Thai_maihanakat",  "Thai_saraaa",      "Thai_saraam",       "Thai_sarai",
    "Thai_saraii",      "Thai_saraue",      "Thai_sarauee",      "Thai_sarau",
    "Thai_sarauu",      "Thai_phinthu",     "",                  "",
    "",                 "",                 "Thai_baht",         "Thai_sarae",
    "Thai_saraae",      "Thai_sarao",       "Thai_saraaimaimuan", "Thai_saraaimaimalai",
    "Thai_lakkhangyao", "Thai_maiyamok",    "Thai_maitaikhu",    "Thai_maiek",
    "Thai_maitho",      "Thai_maitri",      "Thai_maichattawa",  "Thai_thanthakhat",
    "Thai_nikhahit",    "",                 "",                  "Thai_leksun",
    "Thai_leknung",     "Thai_leksong",     "Thai_leksam",       "Thai_leksi",
    "Thai_lekha",       "Thai_lekhok",      "Thai_lekchet",      "Thai_lekpaet",
    "Thai_lekkao",
};

std::optional<char32_t> LetterOfKeysym(const std::string& name) {
  static const std::map<std::string, char32_t> ascii = {
      {"underscore", U'_'}, {"percent", U'%'},    {"plus", U'+'},       {"slash", U'/'},
      {"minus", U'-'},      {"quotedbl", U'"'},   {"comma", U','},      {"period", U'.'},
      {"parenleft", U'('},  {"parenright", U')'}, {"question", U'?'}};
  if (const auto found = ascii.find(name); found != ascii.end()) return found->second;
  for (std::size_t i = 0; i < std::size(ThaiKeysyms); ++i)
    if (name == ThaiKeysyms[i]) return static_cast<char32_t>(0x0E01 + i);
  return std::nullopt;
}

// The keys of a US keyboard by their X key names: the character unshifted, then shifted.
const std::map<std::string, std::string> UsKeys = {
    {"TLDE", "`~"}, {"AE01", "1!"}, {"AE02", "2@"}, {"AE03", "3#"}, {"AE04", "4$"},
    {"AE05", "5%"}, {"AE06", "6^"}, {"AE07", "7&"}, {"AE08", "8*"}, {"AE09", "9("},
    {"AE10", "0)"}, {"AE11", "-_"}, {"AE12", "=+"}, {"AD01", "qQ"}, {"AD02", "wW"},
    {"AD03", "eE"}, {"AD04", "rR"}, {"AD05", "tT"}, {"AD06", "yY"}, {"AD07", "uU"},
    {"AD08", "iI"}, {"AD09", "oO"}, {"AD10", "pP"}, {"AD11", "[{"}, {"AD12", "]}"},
    {"AC01", "aA"}, {"AC02", "sS"}, {"AC03", "dD"}, {"AC04", "fF"}, {"AC05", "gG"},
    {"AC06", "hH"}, {"AC07", "jJ"}, {"AC08", "kK"}, {"AC09", "lL"}, {"AC10", ";:"},
    {"AC11", "'\""}, {"AB01", "zZ"}, {"AB02", "xX"}, {"AB03", "cC"}, {"AB04", "vV"},
    {"AB05", "bB"}, {"AB06", "nN"}, {"AB07", "mM"}, {"AB08", ",<"}, {"AB09", ".>"},
    {"AB10", "/?"}, {"BKSL", "\\|"}};

// Kedmanee characters the DisplayCode lacks, and the letter their keys give instead.
const std::map<char32_t, char32_t> NearestLetter = {
    {U'\u0E45', U'\u0E32'},  // LAKKHANGYAO -> SARA AA
    {U'\u0E3F', U'\u0E1A'},  // BAHT SIGN -> BO BAIMAI
    {U'\u0E26', U'\u0E24'},  // LU -> RU
};

TEST(TranslateKey, FollowsTheKedmaneeLayoutOfTheXKeyboardData) {
  std::ifstream file("/usr/share/X11/xkb/symbols/th");
  if (!file) GTEST_SKIP() << "the X keyboard data's Thai symbols are not installed";
  std::stringstream whole;
  whole << file.rdbuf();
  const std::string text = whole.str();
  const std::size_t start = text.find("xkb_symbols \"basic\"");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = text.find("\n};", start);
  const std::string basic = text.substr(start, end - start);

  static const std::regex keyLine(R"(key\s*<(\w+)>\s*\{\s*\[\s*(\w+)\s*,\s*(\w+)\s*\])");
  std::set<char> free;
  std::set<char> fixed;
  for (auto it = std::sregex_iterator(basic.begin(), basic.end(), keyLine);
       it != std::sregex_iterator(); ++it) {
    const std::string keyName = (*it)[1].str();
    if (keyName == "TLDE" || keyName == "BKSL") continue;
    ASSERT_TRUE(UsKeys.contains(keyName)) << keyName;
    for (int level = 0; level < 2; ++level) {
      const char key = UsKeys.at(keyName)[level];
      const std::string keysym = (*it)[2 + level].str();
      SCOPED_TRACE(std::string("key ") + key + " (" + keysym + ")");
      if (FixedRows.contains(key)) {
        fixed.insert(key);
        EXPECT_EQ(Translated(key), FixedRows.at(key));
        continue;
      }
      std::optional<char32_t> letter = LetterOfKeysym(keysym);
      ASSERT_TRUE(letter) << "a keysym the test does not know";
      if (NearestLetter.contains(*letter)) letter = NearestLetter.at(*letter);
      const std::optional<std::uint8_t> code = CodeOf(*letter);
      ASSERT_TRUE(code) << "a letter without a code and without a nearest letter";
      EXPECT_EQ(int{Translated(key)}, int{*code});
      free.insert(key);
    }
  }
  EXPECT_EQ(free.size(), 70u);
  EXPECT_EQ(fixed.size(), 20u);
  // Exactly the fixed rows give ASCII.
  for (int code = 33; code <= 126; ++code)
    if (Translated(code) < 128 && Translated(code) != code) {
      EXPECT_TRUE(FixedRows.contains(static_cast<char>(code))) << code;
    }
}

}  // namespace
}  // namespace tabian::testing
