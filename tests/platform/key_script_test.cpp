// Key scripts: key names and typed strings as BIOS pairs, items with their waits and lines, and
// the scripts that are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/formats/key_script.h"

namespace tabian {
namespace {

// Lets the tables give plain numbers and characters, ASCII first and scan code second. The casts
// are needed because braces do not allow narrowing an int to a byte.
KeyPair Key(int ascii, int scan) {
  return {static_cast<std::uint8_t>(ascii), static_cast<std::uint8_t>(scan)};
}

// Writes both bytes as numbers for failure messages, so that Key(13, 28) reads "(13, 28)".
// Streamed directly, the bytes would come out as characters, some of them unprintable.
std::string Show(const KeyPair& key) {
  // Appended: GCC 12 at -O3 mistakes "(" + a temporary string for an overlapping copy.
  return std::string("(")
      .append(std::to_string(key.ascii))
      .append(", ")
      .append(std::to_string(key.scan))
      .append(")");
}

// Drops waits and lines so that a test can compare the keys alone.
std::vector<KeyPair> KeysOf(const std::deque<ScriptItem>& items) {
  std::vector<KeyPair> keys;
  for (const ScriptItem& item : items) {
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one. An item of another kind is reported, and its key is still added.
    EXPECT_EQ(item.kind, ScriptItem::Kind::Key);
    keys.push_back(item.key);
  }
  return keys;
}

// An ASCII byte of 0 marks a key without a character, which only the scan code tells apart. A
// letter's name is its capital: "A" gives 'a' and "Shift-A" gives 'A', both with scan 30. Ctrl
// turns a letter into its place in the alphabet, 1 for A and 26 for Z. The keypad digits share
// scan codes with the cursor keys, so KP7 and Home both have 71 and differ in the ASCII byte.
TEST(KeyNamed, GivesTheBiosPairOfAUsKeyboard) {
  struct Case {
    const char* name;
    KeyPair key;
  };
  const Case cases[] = {
      {"Enter", Key(13, 28)},       {"Esc", Key(27, 1)},          {"Tab", Key(9, 15)},
      {"Space", Key(32, 57)},       {"Backspace", Key(8, 14)},    {"Up", Key(0, 72)},
      {"Down", Key(0, 80)},         {"Left", Key(0, 75)},         {"Right", Key(0, 77)},
      {"Home", Key(0, 71)},         {"End", Key(0, 79)},          {"PgUp", Key(0, 73)},
      {"PgDn", Key(0, 81)},         {"Ins", Key(0, 82)},          {"Del", Key(0, 83)},
      {"F1", Key(0, 59)},           {"F10", Key(0, 68)},          {"Shift-F2", Key(0, 85)},
      {"Ctrl-F1", Key(0, 94)},      {"Ctrl-F10", Key(0, 103)},    {"Alt-F1", Key(0, 104)},
      {"Alt-F10", Key(0, 113)},     {"A", Key('a', 30)},          {"Q", Key('q', 16)},
      {"Z", Key('z', 44)},          {"Shift-A", Key('A', 30)},    {"Ctrl-A", Key(1, 30)},
      {"Ctrl-C", Key(3, 46)},       {"Ctrl-P", Key(16, 25)},      {"Ctrl-Z", Key(26, 44)},
      {"Alt-X", Key(0, 45)},        {"Alt-A", Key(0, 30)},        {"0", Key('0', 11)},
      {"1", Key('1', 2)},           {"9", Key('9', 10)},          {"Shift-1", Key('!', 2)},
      {"Shift-0", Key(')', 11)},    {"Alt-1", Key(0, 120)},       {"Alt-9", Key(0, 128)},
      {"Alt-0", Key(0, 129)},       {"Ctrl-2", Key(0, 3)},        {"Ctrl-6", Key(30, 7)},
      {"KP0", Key('0', 82)},        {"KP1", Key('1', 79)},        {"KP4", Key('4', 75)},
      {"KP5", Key('5', 76)},        {"KP7", Key('7', 71)},        {"KP9", Key('9', 73)},
      {"Ctrl-Enter", Key(10, 28)},  {"Shift-Tab", Key(0, 15)},    {"Ctrl-Backspace", Key(127, 14)},
      {"Ctrl-Left", Key(0, 115)},   {"Ctrl-Right", Key(0, 116)},  {"Ctrl-Home", Key(0, 119)},
      {"Ctrl-End", Key(0, 117)},    {"Ctrl-PgUp", Key(0, 132)},   {"Ctrl-PgDn", Key(0, 118)},
      {"Shift-Del", Key(0, 83)},    {"Alt-Space", Key(32, 57)},
  };
  for (const Case& c : cases) {
    const auto key = KeyNamed(c.name);
    // The test must stop here when there is no pair, since the next line reads the optional.
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(*key, c.key) << c.name << " gave " << Show(*key) << ", want " << Show(c.key);
  }
}

// Names are case sensitive, so "enter", "a" and "Ctrl-c" fail where "Enter", "A" and "Ctrl-C" are
// known. Two modifiers together are refused, and a modifier is not accepted with every key:
// Shift-Tab has a pair but Alt-Tab has none.
TEST(KeyNamed, RefusesNamesAndCombinationsTheBiosHadNoPairFor) {
  for (const char* name : {"enter", "a", "F0", "F11", "KP10", "KP", "Alt-", "-A", "AB",
                           "Shift-Ctrl-A", "Alt-Up", "Ctrl-Esc", "Alt-Enter", "Alt-Tab",
                           "Ctrl-1", "Shift-KP4", "Alt-KP4", "Meta-A", "Ctrl-c", ""}) {
    EXPECT_FALSE(KeyNamed(name).has_value()) << '"' << name << '"';
  }
}

// Shift changes the ASCII byte and not the scan code: ',' and '<' are both on key 51, and '0' has
// the same pair here as under its name.
TEST(KeyForCharacter, TypesWithShiftWhereTheUsLayoutNeedsIt) {
  struct Case {
    char character;
    KeyPair key;
  };
  const Case cases[] = {
      {'l', Key('l', 38)}, {'L', Key('L', 38)}, {',', Key(',', 51)}, {'<', Key('<', 51)},
      {'=', Key('=', 13)}, {'+', Key('+', 13)}, {'\'', Key('\'', 40)}, {'"', Key('"', 40)},
      {';', Key(';', 39)}, {':', Key(':', 39)}, {'`', Key('`', 41)}, {'~', Key('~', 41)},
      {'\\', Key('\\', 43)}, {'|', Key('|', 43)}, {'/', Key('/', 53)}, {'?', Key('?', 53)},
      {'[', Key('[', 26)}, {'}', Key('}', 27)}, {'-', Key('-', 12)}, {'_', Key('_', 12)},
      {'@', Key('@', 3)}, {'^', Key('^', 7)}, {' ', Key(' ', 57)}, {'0', Key('0', 11)},
  };
  for (const Case& c : cases) {
    const auto key = KeyForCharacter(c.character);
    ASSERT_TRUE(key.has_value()) << c.character;
    EXPECT_EQ(*key, c.key) << c.character << " gave " << Show(*key);
  }
  // Every printable character has its key, giving the character itself.
  for (int c = 32; c < 127; ++c) {
    const auto key = KeyForCharacter(static_cast<char>(c));
    ASSERT_TRUE(key.has_value()) << c;
    EXPECT_EQ(key->ascii, c);
  }
  // Where char is signed, the last two are negative, so a lookup that used them directly as an
  // index would read outside its table. The braces turn the character into a number for the
  // message.
  for (char c : {'\t', '\n', '\x7f', '\x80', '\xe0'}) EXPECT_FALSE(KeyForCharacter(c)) << int{c};
}

// The raw string in the second case holds the backslashes exactly as a script file would, so \"
// does not end the quoted text and the quote before the space does.
TEST(ParseKeyScript, TypesAQuotedStringKeyByKey) {
  EXPECT_EQ(KeysOf(ParseKeyScript("\"l,=kp\"")),
            (std::vector<KeyPair>{Key('l', 38), Key(',', 51), Key('=', 13), Key('k', 37),
                                  Key('p', 25)}));
  // A comment sign inside quotes is typed; \" and \\ type a quote and a backslash.
  EXPECT_EQ(KeysOf(ParseKeyScript(R"("a# \"\\" Enter)")),
            (std::vector<KeyPair>{Key('a', 30), Key('#', 4), Key(' ', 57), Key('"', 40),
                                  Key('\\', 43), Key(13, 28)}));
  // Empty quotes are a valid script that types nothing, not an error.
  EXPECT_TRUE(ParseKeyScript("\"\"").empty());
}

// The scan code of 0 sets these apart from typed keys: code:65 gives (65, 0), while Shift-A gives
// (65, 30). Both ends of the range, 1 and 255, are accepted here.
TEST(ParseKeyScript, TypesEveryCodeWithAltAndTheKeypad) {
  // The pair the BIOS gives when Alt is let go after the keypad digits: the code, scan 0.
  EXPECT_EQ(KeysOf(ParseKeyScript("code:1 code:65 code:205 code:255 Enter")),
            (std::vector<KeyPair>{Key(1, 0), Key(65, 0), Key(205, 0), Key(255, 0),
                                  Key(13, 28)}));
}

TEST(ParseKeyScript, GivesEachItemItsWaitAndLine) {
  const auto items = ParseKeyScript(
      "Enter   # a comment: Esc is not a key here\n"
      "\n"
      "\twait:100 wait:50 Esc shot:menu.png\n"
      "wait:20 X#comment straight after\n"
      "wait:0 \"ab\" wait:7 shot:end.png wait:900\n");
  // The string "ab" makes two items, and the final wait:900 makes none because nothing follows it.
  // The count must hold before the loop, which uses the same index for both lists.
  ASSERT_EQ(items.size(), 7u);
  struct Want {
    ScriptItem::Kind kind;
    KeyPair key;
    const char* shot;
    std::int64_t delay;
    int line;
  };
  const Want want[] = {
      {ScriptItem::Kind::Key, Key(13, 28), "", 0, 1},
      {ScriptItem::Kind::Key, Key(27, 1), "", 150, 3},
      {ScriptItem::Kind::Shot, {}, "menu.png", 0, 3},
      {ScriptItem::Kind::Key, Key('x', 45), "", 20, 4},
      {ScriptItem::Kind::Key, Key('a', 30), "", 0, 5},
      {ScriptItem::Kind::Key, Key('b', 48), "", 0, 5},
      {ScriptItem::Kind::Shot, {}, "end.png", 7, 5},
  };
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].kind, want[i].kind) << i;
    // A shot has no key to check, and the empty pair in its row only fills the place.
    if (want[i].kind == ScriptItem::Kind::Key) {
      EXPECT_EQ(items[i].key, want[i].key) << i;
    }
    EXPECT_EQ(items[i].shotFile, want[i].shot) << i;
    EXPECT_EQ(items[i].delay, want[i].delay) << i;
    EXPECT_EQ(items[i].line, want[i].line) << i;
  }
}

// Reading stops at the first bad item, so "F3 F11 F12" must name F11. A string left open is
// reported on the line where its quote began, and a closing quote must be followed by a gap, which
// refuses "a"Enter. Codes outside 1 to 255 fail, and so do codes with leading zeros such as 0065.
// A wait of 1000000000 is one past the largest allowed.
TEST(ParseKeyScript, RefusesABadScriptNamingTheLineOfTheFirstBadItem) {
  struct Case {
    const char* script;
    int line;
    const char* mentioned;
  };
  const Case cases[] = {
      {"Enter\n# a comment\nEsc Bogus-Key\n", 3, "Bogus-Key"},
      {"Enter\r\nesc\r\n", 2, "esc"},
      {"\"abc", 1, "unterminated"},
      {"Esc\n\"ab\ncd\"\n", 2, "unterminated"},
      {"# \"not a string\n\"a\"Enter", 2, "quoted"},
      {"\"caf\xc3\xa9\"", 1, "quoted"},
      {"\n\nwait:", 3, "wait:"},
      {"wait:-5", 1, "wait:-5"},
      {"wait:12x", 1, "wait:12x"},
      {"wait:1000000000", 1, "wait:"},
      {"Wait:5", 1, "Wait:5"},
      {"Enter\nshot:", 2, "shot:"},
      {"shot:menu.gif", 1, "menu.gif"},
      {"shot:.png", 1, "shot:"},
      {"F1 F2\nF3 F11 F12", 2, "F11"},
      {"code:0", 1, "code:0"},
      {"Esc\ncode:256", 2, "code:256"},
      {"code:", 1, "code:"},
      {"code:2x", 1, "code:2x"},
      {"code:0065", 1, "code:0065"},
      // A CR alone ends a line too, and a CR LF is one line end.
      {"Enter\rEsc\r\rBogus", 4, "Bogus"},
      {"Enter\r\n\r\nBogus", 3, "Bogus"},
      {"\"ab\rcd\"", 1, "unterminated"},
      {"# comment\rBogus", 2, "Bogus"},
  };
  for (const Case& c : cases) {
    try {
      ParseKeyScript(c.script);
      // Reached only when nothing was thrown. Without it a script wrongly accepted would pass the
      // test unnoticed.
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const KeyScriptError& error) {
      EXPECT_EQ(error.Line(), c.line) << c.script;
      EXPECT_NE(std::string(error.what()).find(c.mentioned), std::string::npos)
          << c.script << ": " << error.what();
    }
  }
}

// A bad word reaches the terminal with its control bytes written out and cut to a readable length.
TEST(ParseKeyScript, ShowsABadWordSafely) {
  // The script is a std::string because the first case holds a zero byte, where a plain C string
  // would end. Its length of 10 is given by hand: six for "Enter ", one for the zero and three for
  // "bad".
  struct Case {
    std::string script;
    std::string shown;
  } cases[] = {
      {std::string("Enter \0bad", 10), "unknown key name \\x00bad"},
      {"wait:\x1b[2J", "bad wait wait:\\x1b[2J"},
      {"shot:\xff.gif", "bad shot shot:\\xff.gif"},
      {std::string(1 << 20, 'Q'), "unknown key name " + std::string(40, 'Q') + "... (1048576 bytes)"},
  };
  for (const Case& c : cases) {
    try {
      ParseKeyScript(c.script);
      ADD_FAILURE() << "accepted";
    } catch (const KeyScriptError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.find('\0'), std::string::npos);
      // Only the start is compared, so the message may go on after the word it shows.
      EXPECT_EQ(message.substr(0, c.shown.size()), c.shown);
      // The last script is a single word of 1048576 bytes. Its first 40 and its size are shown,
      // which keeps the message short whatever the input.
      EXPECT_LT(message.size(), 200u);
    }
  }
}

// The limit is on the value and not on the number of digits: 0999999999 has ten digits, as many as
// the refused 1000000000, and is accepted as 999999999.
TEST(ParseKeyScript, WaitsMayHaveLeadingZeros) {
  const auto items = ParseKeyScript("wait:0000000001 Enter wait:000 Esc wait:0999999999 Tab");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].delay, 1);
  EXPECT_EQ(items[1].delay, 0);
  EXPECT_EQ(items[2].delay, 999999999);
}

TEST(ParseKeyScript, TakesEmptyScriptsAndCrLfLines) {
  EXPECT_TRUE(ParseKeyScript("").empty());
  EXPECT_TRUE(ParseKeyScript("  # only a comment\n\n").empty());
  const auto items = ParseKeyScript("Enter\r\nshot:a.PNG\r\nEsc");
  ASSERT_EQ(items.size(), 3u);
  // The carriage return must not end up in the file name, and the extension is accepted in
  // capitals.
  EXPECT_EQ(items[1].shotFile, "a.PNG");
  EXPECT_EQ(items[2].line, 3);
}

}  // namespace
}  // namespace tabian
