// Reading key scripts into items, and playing them against a clock.
#include "platform/formats/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace tabian {

namespace {

// Turns the text of a key script into a queue of items and hands them out as a clock allows.
// ParseKeyScript runs one ScriptReader over the text: a plain word is looked up by KeyNamed, which
// strips a modifier prefix and asks BaseKey for the pair, and a quoted string is looked up
// character by character by KeyForCharacter. Waits are not items; they add up in the reader and
// become the delay of the next item. KeyScriptPlayer counts that delay from the moment the
// previous item was taken, so due times depend on the reader of the keys as well as on the script.
enum class Modifier { None, Shift, Ctrl, Alt };

// The US keyboard's set-1 scan codes of the printable characters, unshifted and shifted.
struct TypedKey {
  char plain;
  char shifted;
  std::uint8_t scan;
};
constexpr std::array<TypedKey, 47> TypedKeys = {{
    {'1', '!', 2},   {'2', '@', 3},   {'3', '#', 4},   {'4', '$', 5},   {'5', '%', 6},
    {'6', '^', 7},   {'7', '&', 8},   {'8', '*', 9},   {'9', '(', 10},  {'0', ')', 11},
    {'-', '_', 12},  {'=', '+', 13},  {'q', 'Q', 16},  {'w', 'W', 17},  {'e', 'E', 18},
    {'r', 'R', 19},  {'t', 'T', 20},  {'y', 'Y', 21},  {'u', 'U', 22},  {'i', 'I', 23},
    {'o', 'O', 24},  {'p', 'P', 25},  {'[', '{', 26},  {']', '}', 27},  {'a', 'A', 30},
    {'s', 'S', 31},  {'d', 'D', 32},  {'f', 'F', 33},  {'g', 'G', 34},  {'h', 'H', 35},
    {'j', 'J', 36},  {'k', 'K', 37},  {'l', 'L', 38},  {';', ':', 39},  {'\'', '"', 40},
    {'`', '~', 41},  {'\\', '|', 43}, {'z', 'Z', 44},  {'x', 'X', 45},  {'c', 'C', 46},
    {'v', 'V', 47},  {'b', 'B', 48},  {'n', 'N', 49},  {'m', 'M', 50},  {',', '<', 51},
    {'.', '>', 52},  {'/', '?', 53},
}};

constexpr std::uint8_t SpaceScan = 57;

KeyPair Pair(int ascii, int scan) {
  return {static_cast<std::uint8_t>(ascii), static_cast<std::uint8_t>(scan)};
}

// Space has no row in the table, so KeyForCharacter deals with it first. LetterKey and DigitKey
// use the result without a null check, which holds because BaseKey passes them only A-Z and 0-9,
// and each of those has a row.
const TypedKey* TypedKeyFor(char c) {
  for (const TypedKey& key : TypedKeys)
    if (key.plain == c || key.shifted == c) return &key;
  return nullptr;
}

// Enter, Esc and the like: the base pair, and what the BIOS gave with each modifier (none where
// function 0 reported nothing for the combination).
struct NamedKey {
  std::string_view name;
  KeyPair plain;
  std::optional<KeyPair> shift;
  std::optional<KeyPair> ctrl;
  std::optional<KeyPair> alt;
};

// BaseKey returns these columns as they stand, so nullopt in one makes the combination an unknown
// key name.
const std::array<NamedKey, 15>& NamedKeys() {
  static const std::array<NamedKey, 15> keys = {{
      {"Enter", Pair(13, 28), Pair(13, 28), Pair(10, 28), std::nullopt},
      {"Esc", Pair(27, 1), Pair(27, 1), std::nullopt, std::nullopt},
      {"Tab", Pair(9, 15), Pair(0, 15), std::nullopt, std::nullopt},
      {"Space", Pair(32, SpaceScan), Pair(32, SpaceScan), Pair(32, SpaceScan),
       Pair(32, SpaceScan)},
      {"Backspace", Pair(8, 14), Pair(8, 14), Pair(127, 14), std::nullopt},
      {"Up", Pair(0, 72), Pair(0, 72), std::nullopt, std::nullopt},
      {"Down", Pair(0, 80), Pair(0, 80), std::nullopt, std::nullopt},
      {"Left", Pair(0, 75), Pair(0, 75), Pair(0, 115), std::nullopt},
      {"Right", Pair(0, 77), Pair(0, 77), Pair(0, 116), std::nullopt},
      {"Home", Pair(0, 71), Pair(0, 71), Pair(0, 119), std::nullopt},
      {"End", Pair(0, 79), Pair(0, 79), Pair(0, 117), std::nullopt},
      {"PgUp", Pair(0, 73), Pair(0, 73), Pair(0, 132), std::nullopt},
      {"PgDn", Pair(0, 81), Pair(0, 81), Pair(0, 118), std::nullopt},
      {"Ins", Pair(0, 82), Pair(0, 82), std::nullopt, std::nullopt},
      {"Del", Pair(0, 83), Pair(0, 83), std::nullopt, std::nullopt},
  }};
  return keys;
}

// Keypad 0-9 with NumLock on: the scan codes of the keys they share with the cursor block.
constexpr std::array<std::uint8_t, 10> KeypadScans = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};

std::optional<KeyPair> FunctionKey(int number, Modifier modifier) {
  if (number < 1 || number > 10) return std::nullopt;
  // Indexed by the value of Modifier, so the order None, Shift, Ctrl, Alt must match in both
  // places. Alt-F3 gives 104 + 3 - 1 = 106.
  constexpr int first[] = {59, 84, 94, 104};
  return Pair(0, first[static_cast<int>(modifier)] + number - 1);
}

// The letter must be a capital, since the arithmetic counts from 'A': Ctrl-C gives 67 - 65 + 1 = 3
// with scan 46.
std::optional<KeyPair> LetterKey(char letter, Modifier modifier) {
  const std::uint8_t scan = TypedKeyFor(letter)->scan;
  switch (modifier) {
    case Modifier::None:
      return Pair(letter - 'A' + 'a', scan);
    case Modifier::Shift:
      return Pair(letter, scan);
    case Modifier::Ctrl:
      return Pair(letter - 'A' + 1, scan);
    case Modifier::Alt:
      return Pair(0, scan);
  }
  return std::nullopt;
}

std::optional<KeyPair> DigitKey(char digit, Modifier modifier) {
  const TypedKey& key = *TypedKeyFor(digit);
  switch (modifier) {
    case Modifier::None:
      return Pair(digit, key.scan);
    case Modifier::Shift:
      return Pair(key.shifted, key.scan);
    case Modifier::Ctrl:
      // Only Ctrl-2 (NUL) and Ctrl-6 (RS) have a control code on the digit row.
      if (digit == '2') return Pair(0, key.scan);
      if (digit == '6') return Pair(30, key.scan);
      return std::nullopt;
    case Modifier::Alt:
      // 1 to 9 give 120 to 128. 0 stands after 9 on the row and gives 129, where the formula would
      // make it 119.
      return Pair(0, digit == '0' ? 129 : 120 + digit - '1');
  }
  return std::nullopt;
}

// Two digits at most, so the value cannot overflow. A leading zero is accepted, which makes F05
// the same key as F5.
std::optional<int> SmallNumber(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Names match exactly, case included: "enter" and "a" are unknown, and a small letter can only be
// typed from a quoted string or named by its capital.
std::optional<KeyPair> BaseKey(std::string_view name, Modifier modifier) {
  for (const NamedKey& key : NamedKeys()) {
    if (key.name != name) continue;
    switch (modifier) {
      case Modifier::None:
        return key.plain;
      case Modifier::Shift:
        return key.shift;
      case Modifier::Ctrl:
        return key.ctrl;
      case Modifier::Alt:
        return key.alt;
    }
  }
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return LetterKey(name[0], modifier);
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return DigitKey(name[0], modifier);
  // A lone F was already taken as the letter above. F followed by something other than one or two
  // digits falls through to nullopt.
  if (name.size() >= 2 && name[0] == 'F') {
    if (const auto number = SmallNumber(name.substr(1))) return FunctionKey(*number, modifier);
  }
  if (name.size() == 3 && name.substr(0, 2) == "KP" && name[2] >= '0' && name[2] <= '9' &&
      modifier == Modifier::None) {
    return Pair(name[2], KeypadScans[name[2] - '0']);
  }
  return std::nullopt;
}

// A bad word as a message shows it: control and non-ASCII bytes as \xNN, so a NUL or an escape
// sequence never reaches the terminal raw, and a long one cut, so a megabyte of junk is not
// echoed whole.
std::string Shown(const std::string& word) {
  // Counts bytes of the word, not of the output: 40 control bytes are shown as 160 characters.
  constexpr std::size_t Longest = 40;
  constexpr char Hex[] = "0123456789abcdef";
  std::string shown;
  for (std::size_t i = 0; i < word.size() && i < Longest; ++i) {
    // A plain char may be negative, and c >> 4 would then index before the start of Hex.
    const auto c = static_cast<unsigned char>(word[i]);
    if (c >= 0x20 && c < 0x7f) {
      shown += static_cast<char>(c);
    } else {
      shown += "\\x";
      shown += Hex[c >> 4];
      shown += Hex[c & 15];
    }
  }
  if (word.size() > Longest) shown += "... (" + std::to_string(word.size()) + " bytes)";
  return shown;
}

// Splits a script into items and builds them, keeping count of lines.
class ScriptReader {
 public:
  explicit ScriptReader(const std::string& text) : text_(text) {}

  // Works once per reader: it moves the items out and leaves the position at the end of the text.
  // A wait after the last item has nothing to delay and adds no item.
  std::deque<ScriptItem> Read() {
    while (SkipSpaceAndComments()) {
      if (text_[at_] == '"') {
        ReadQuoted();
      } else {
        ReadWord();
      }
    }
    return std::move(items_);
  }

 private:
  bool SkipSpaceAndComments() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      // Tested before isspace, which also accepts CR and LF and would step over them without
      // counting the line.
      if (AtLineEnd()) {
        SkipLineEnd();
      } else if (c == '#') {
        while (at_ < text_.size() && !AtLineEnd()) ++at_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++at_;
      } else {
        return true;
      }
    }
    return false;
  }

  // A line ends with LF, CR LF or a CR alone (as an old Mac editor saves it).
  bool AtLineEnd() const {
    return at_ < text_.size() && (text_[at_] == '\n' || text_[at_] == '\r');
  }
  void SkipLineEnd() {
    if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
    ++at_;
    ++line_;
  }

  // A '#' ends an item even without a space before it: Enter#note is the key Enter and a comment.
  // So a shot's file name can hold neither '#' nor white space.
  bool AtItemEnd() const {
    return at_ >= text_.size() || text_[at_] == '#' ||
           std::isspace(static_cast<unsigned char>(text_[at_]));
  }

  // Every item is due after the waits written before it, counted from the item before it.
  void Add(ScriptItem item) {
    // The first item takes the whole pending wait and resets it: after wait:50, the string "ab"
    // gives 'a' a delay of 50 and 'b' a delay of 0.
    item.delay = pendingDelay_;
    item.line = line_;
    items_.push_back(std::move(item));
    pendingDelay_ = 0;
  }

  void AddKey(KeyPair key) {
    ScriptItem item;
    item.kind = ScriptItem::Kind::Key;
    item.key = key;
    Add(std::move(item));
  }

  void ReadQuoted() {
    ++at_;
    while (true) {
      if (at_ >= text_.size() || AtLineEnd())
        throw KeyScriptError(line_, "unterminated quoted string");
      char c = text_[at_++];
      if (c == '"') break;
      // A backslash before any other character is typed as itself, so "a\b" is three keys.
      if (c == '\\' && at_ < text_.size() && (text_[at_] == '"' || text_[at_] == '\\'))
        c = text_[at_++];
      const auto key = KeyForCharacter(c);
      if (!key) {
        throw KeyScriptError(line_, "no key of a US keyboard types the character code " +
                                        std::to_string(static_cast<unsigned char>(c)) +
                                        " in a quoted string");
      }
      AddKey(*key);
    }
    // The end of the text or a '#' will do as well as a space; "ab"Enter is refused.
    if (!AtItemEnd()) throw KeyScriptError(line_, "a quoted string must be followed by a space");
  }

  void ReadWord() {
    const std::size_t start = at_;
    while (!AtItemEnd()) ++at_;
    const std::string word = text_.substr(start, at_ - start);
    // With position 0, rfind looks only at the start of the word, which makes this a prefix test.
    if (word.rfind("wait:", 0) == 0) {
      AddWait(word);
    } else if (word.rfind("shot:", 0) == 0) {
      AddShot(word.substr(5));
    } else if (word.rfind("code:", 0) == 0) {
      AddCode(word);
    } else if (const auto key = KeyNamed(word)) {
      AddKey(*key);
    } else {
      throw KeyScriptError(line_, "unknown key name " + Shown(word));
    }
  }

  void AddWait(const std::string& word) {
    // For wait:000 the search for a nonzero digit gives npos, so size() - 1 limits the erase to
    // two characters and one 0 is left for stoll.
    std::string digits = word.substr(5);
    const bool allDigits =
        !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
    // Leading zeros say nothing: wait:0000000001 is one millisecond.
    if (allDigits) digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // Up to a million seconds, far beyond any run, so the sum of waits cannot overflow.
    if (!allDigits || digits.size() > 9) {
      throw KeyScriptError(line_, "bad wait " + Shown(word) +
                                      " (wait:MS takes milliseconds 0-999999999)");
    }
    // Waits in a row add up: wait:100 wait:50 makes the next item due after 150. The nine-digit
    // limit is for each wait, not for the sum.
    pendingDelay_ += std::stoll(digits);
  }

  // Alt held while the keypad digits of N are typed: on release the BIOS gives the pair (N, 0),
  // so every code can be typed, those with no key of their own among them.
  void AddCode(const std::string& word) {
    const std::string digits = word.substr(5);
    // The length is checked before stoi runs, so it cannot throw out of range. Anything that is
    // not a number becomes 0, which the range test below refuses together with a real 0.
    const bool number = !digits.empty() && digits.size() <= 3 &&
                        digits.find_first_not_of("0123456789") == std::string::npos;
    const int code = number ? std::stoi(digits) : 0;
    if (code < 1 || code > 255)
      throw KeyScriptError(line_, "bad code " + Shown(word) + " (code:N takes a code 1-255)");
    AddKey(KeyPair{static_cast<std::uint8_t>(code), 0});
  }

  void AddShot(const std::string& file) {
    constexpr std::string_view Extension = ".png";
    bool png = file.size() > Extension.size();
    // A name no longer than the extension leaves png false, so the loop never runs and the
    // subtraction cannot wrap below zero. Case is ignored in the ending: A.PNG passes, ".png"
    // alone does not.
    for (std::size_t i = 0; png && i < Extension.size(); ++i) {
      png = std::tolower(static_cast<unsigned char>(file[file.size() - Extension.size() + i])) ==
            Extension[i];
    }
    if (!png) throw KeyScriptError(line_, "bad shot " + Shown("shot:" + file) + " (shot:FILE.png)");
    ScriptItem item;
    item.kind = ScriptItem::Kind::Shot;
    item.shotFile = file;
    Add(std::move(item));
  }

  // A reference, not a copy: the text must outlive the reader.
  const std::string& text_;
  std::size_t at_ = 0;
  int line_ = 1;
  std::int64_t pendingDelay_ = 0;
  std::deque<ScriptItem> items_;
};

}  // namespace

// The message does not hold the line number; whoever reports the error adds it from Line().
KeyScriptError::KeyScriptError(int line, const std::string& message)
    : std::runtime_error(message), line_(line) {}

// An error leaves by exception and drops the items read so far, so the caller gets the whole
// script or nothing.
std::deque<ScriptItem> ParseKeyScript(const std::string& text) { return ScriptReader(text).Read(); }

std::optional<KeyPair> KeyNamed(const std::string& name) {
  constexpr std::pair<std::string_view, Modifier> prefixes[] = {
      {"Shift-", Modifier::Shift}, {"Ctrl-", Modifier::Ctrl}, {"Alt-", Modifier::Alt}};
  const std::string_view whole = name;
  for (const auto& [prefix, modifier] : prefixes) {
    if (whole.substr(0, prefix.size()) == prefix) {
      // Only one prefix is taken off: Shift-Ctrl-A reaches BaseKey as "Ctrl-A", which it does not
      // know. "Alt-" alone leaves an empty name, unknown too.
      return BaseKey(whole.substr(prefix.size()), modifier);
    }
  }
  return BaseKey(whole, Modifier::None);
}

std::optional<KeyPair> KeyForCharacter(char c) {
  if (c == ' ') return Pair(' ', SpaceScan);
  const TypedKey* key = TypedKeyFor(c);
  if (key == nullptr) return std::nullopt;
  return Pair(static_cast<unsigned char>(c), key->scan);
}

// Delays are kept as they are and count from the last take, not from this call: if that was at
// 1000, an item with delay 200 appended to an empty queue at 5000 was due at 1200.
void KeyScriptPlayer::Append(std::deque<ScriptItem> items) {
  for (ScriptItem& item : items) items_.push_back(std::move(item));
}

std::optional<std::int64_t> KeyScriptPlayer::HeadDueAt() const {
  if (items_.empty()) return std::nullopt;
  return lastTaken_ + items_.front().delay;
}

// Does not check that the key is due, and throws if a shot is at the head. DueKey, called first
// with the same `now`, settles both.
KeyPair KeyScriptPlayer::TakeKey(std::int64_t now) {
  if (items_.empty() || items_.front().kind != ScriptItem::Kind::Key)
    throw std::logic_error("the key script has no key at its head to take");
  const KeyPair key = items_.front().key;
  items_.pop_front();
  // The actual time, not the due time: a key due at 100 but taken at 130 makes an item with delay
  // 50 due at 180.
  lastTaken_ = now;
  return key;
}

}  // namespace tabian
