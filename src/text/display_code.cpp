// The one table between DisplayCode bytes and Unicode letters, the screen classes, and the UTF-8
// conversions built on them.
#include "text/display_code.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

#include "text/named_codes.h"

namespace tabian {

namespace {


// The accented Latin letters stand where the PC's own code page has them, so the printer's
// graphics character table prints the same letter the screen shows.
struct Accented {
  std::uint8_t code;
  char32_t letter;
};
constexpr Accented AccentedLetters[] = {
    {128, U'\u00C7'}, {129, U'\u00FC'}, {130, U'\u00E9'}, {131, U'\u00E2'}, {132, U'\u00E4'},
    {133, U'\u00E0'}, {135, U'\u00E7'}, {136, U'\u00EA'}, {137, U'\u00EB'}, {138, U'\u00E8'},
    {139, U'\u00EF'}, {140, U'\u00EE'}, {143, U'\u00C5'}, {144, U'\u00C9'}, {147, U'\u00F4'},
    {150, U'\u00FB'}, {151, U'\u00F9'},
};

// 161 onwards: the consonants in dictionary order without the two obsolete ones (KHO KHUAT
// U+0E03 and KHO KHON U+0E05), so that 168 is CHO CHANG and 171 YO YING, the short forms of the
// sex field; then the vowels, signs and marks.
constexpr char32_t ScriptLetters[] = {
    U'\u0E01', U'\u0E02', U'\u0E04', U'\u0E06', U'\u0E07', U'\u0E08', U'\u0E09',  // 161-167
    U'\u0E0A', U'\u0E0B', U'\u0E0C', U'\u0E0D', U'\u0E0E', U'\u0E0F', U'\u0E10',  // 168-174
    U'\u0E11', U'\u0E12', U'\u0E13', U'\u0E14', U'\u0E15', U'\u0E16', U'\u0E17',  // 175-181
    U'\u0E18', U'\u0E19', U'\u0E1A', U'\u0E1B', U'\u0E1C', U'\u0E1D', U'\u0E1E',  // 182-188
    U'\u0E1F', U'\u0E20', U'\u0E21', U'\u0E22', U'\u0E23', U'\u0E25', U'\u0E27',  // 189-195
    U'\u0E28', U'\u0E29', U'\u0E2A', U'\u0E2B', U'\u0E2C', U'\u0E2D', U'\u0E2E',  // 196-202
    U'\u0E24',                                                                    // 203 RU
    U'\u0E30',                                                                    // 204 SARA A
    U'\u0E3A',                                                                    // 205 PHINTHU
    U'\u0E32', U'\u0E33',                                                         // 206 AA, 207 AM
    U'\u0E40', U'\u0E41', U'\u0E42', U'\u0E43', U'\u0E44',                        // 208-212
    U'\u0E46', U'\u0E2F',                                                         // 213, 214
    U'\u0E38', U'\u0E39',                                                         // 215, 216
    U'\u0E34', U'\u0E35', U'\u0E36', U'\u0E37', U'\u0E31',                        // 217-221
    U'\u0E4D', U'\u0E47',                                                         // 222, 223
    U'\u0E48', U'\u0E49', U'\u0E4A', U'\u0E4B', U'\u0E4C',                        // 224-228
};
static_assert(std::size(ScriptLetters) == 228 - 161 + 1);

// 235 is the one mark above left free by the classes. YAMAKKAN is the mark above that the other
// codes do not cover and that still fits the tall band 235 has (up to 9 rows, 8 columns); it
// marks a cluster in Pali and Sanskrit words, the only place the system's texts could meet it.
constexpr char32_t Yamakkan = U'\u0E4E';


struct Table {
  std::array<char32_t, 256> unicode{};  // 0 = no letter, except for code 0 itself
  std::array<bool, 256> hasLetter{};
};

const Table& TheTable() {
  static const Table table = [] {
    Table t;
    auto set = [&t](int code, char32_t letter) {
      t.unicode[code] = letter;
      t.hasLetter[code] = true;
    };
    // The control codes and DEL keep their ASCII meaning so that texts holding the printer's
    // mode codes survive a round trip.
    for (int code = 0; code < 128; ++code)
      if (code != 92 && code != 96) set(code, static_cast<char32_t>(code));
    // 92 underlines the cell before it, as a combining low line does.
    set(92, U'\u0332');
    for (const Accented& a : AccentedLetters) set(a.code, a.letter);
    set(Codes::NoBreakSpace, U'\u00A0');
    for (std::size_t i = 0; i < std::size(ScriptLetters); ++i)
      set(161 + static_cast<int>(i), ScriptLetters[i]);
    set(Codes::Yamakkan, Yamakkan);
    return t;
  }();
  return table;
}

bool IsToneMark(std::uint8_t code) { return code >= 224 && code <= 227; }

char32_t DecodeOne(std::string_view utf8, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
  } else {
    throw std::invalid_argument("FromUtf8: malformed UTF-8 at byte " + std::to_string(at));
  }
  if (at + extra >= utf8.size() && extra > 0)
    throw std::invalid_argument("FromUtf8: UTF-8 cut short at byte " + std::to_string(at));
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80)
      throw std::invalid_argument("FromUtf8: malformed UTF-8 at byte " + std::to_string(at + i));
    value = (value << 6) | (next & 0x3F);
  }
  at += 1 + extra;
  return value;
}


std::string Hex(char32_t letter) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (int shift = 12; shift >= 0; shift -= 4) text += digits[(letter >> shift) & 0xF];
  return "U+" + text;
}

}  // namespace

CodeClass ClassOf(std::uint8_t code) {
  if (code == 32) return CodeClass::Space;
  if (code == 92) return CodeClass::Underline;
  if (code == 96) return CodeClass::NoGlyph;
  if (code >= 33 && code <= 126) return CodeClass::Spacing;
  if (code >= 128 && code <= 151) {
    for (const Accented& a : AccentedLetters)
      if (a.code == code) return CodeClass::Spacing;
    return CodeClass::Empty;
  }
  if ((code >= 161 && code <= 204) || (code >= 206 && code <= 214)) return CodeClass::Spacing;
  if (code == 205 || code == 215 || code == 216) return CodeClass::MarkBelow;
  if ((code >= 217 && code <= 228) || code == Codes::Yamakkan) return CodeClass::MarkAbove;
  return CodeClass::Empty;
}

bool IsMarkCode(std::uint8_t code) {
  const CodeClass c = ClassOf(code);
  return c == CodeClass::Underline || c == CodeClass::MarkAbove || c == CodeClass::MarkBelow;
}

bool IsAdjustedMarkCode(std::uint8_t code) {
  return code == 205 || code == 222 || (code >= 224 && code <= 228) || code == Codes::Yamakkan;
}

std::optional<char32_t> UnicodeOf(std::uint8_t code) {
  const Table& t = TheTable();
  if (!t.hasLetter[code]) return std::nullopt;
  return t.unicode[code];
}

std::optional<std::uint8_t> CodeOf(char32_t letter) {
  static const std::unordered_map<char32_t, std::uint8_t> reverse = [] {
    std::unordered_map<char32_t, std::uint8_t> map;
    const Table& t = TheTable();
    for (int code = 0; code < 256; ++code)
      if (t.hasLetter[code]) map.emplace(t.unicode[code], static_cast<std::uint8_t>(code));
    return map;
  }();
  const auto found = reverse.find(letter);
  if (found == reverse.end()) return std::nullopt;
  return found->second;
}

CountedString FromUtf8(std::string_view utf8) {
  std::string codes;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const char32_t letter = DecodeOne(utf8, at);
    const std::optional<std::uint8_t> code = CodeOf(letter);
    if (!code)
      throw std::invalid_argument("FromUtf8: no DisplayCode for " + Hex(letter) + " in \"" +
                                  std::string(utf8) + "\"");
    // The system types and stores a tone mark over SARA AM after it.
    if (*code == Codes::SaraAm && !codes.empty() &&
        IsToneMark(static_cast<std::uint8_t>(codes.back()))) {
      codes.insert(codes.size() - 1, 1, static_cast<char>(Codes::SaraAm));
      continue;
    }
    codes += static_cast<char>(*code);
  }
  return CountedString::FromBytes(codes);
}

std::string ToUtf8(const CountedString& text, char32_t (*letterless)(std::uint8_t code)) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) {
    const std::uint8_t code = text[i];
    if (code == Codes::SaraAm && i + 1 < text.Length() && IsToneMark(text[i + 1])) {
      AppendUtf8(*UnicodeOf(text[i + 1]), out);
      AppendUtf8(*UnicodeOf(Codes::SaraAm), out);
      ++i;
      continue;
    }
    const std::optional<char32_t> letter = UnicodeOf(code);
    AppendUtf8(letter ? *letter : letterless ? letterless(code) : U'\uFFFD', out);
  }
  return out;
}

CountedString FromUtf8(std::u8string_view utf8) {
  return FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

void AppendUtf8(char32_t letter, std::string& out) {
  if (letter < 0x80) {
    out += static_cast<char>(letter);
  } else if (letter < 0x800) {
    out += static_cast<char>(0xC0 | (letter >> 6));
    out += static_cast<char>(0x80 | (letter & 0x3F));
  } else if (letter < 0x10000) {
    out += static_cast<char>(0xE0 | (letter >> 12));
    out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (letter & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (letter >> 18));
    out += static_cast<char>(0x80 | ((letter >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (letter & 0x3F));
  }
}

}  // namespace tabian
