// Field texts between the DisplayCode and UTF-8.
#include "records/csv_text.h"

#include <algorithm>
#include <optional>

#include "screen/display_code.h"

namespace tabian {

namespace {

constexpr std::uint8_t PhinthuCode = 205;
constexpr std::uint8_t SaraAaCode = 206;
constexpr std::uint8_t SaraAmCode = 207;
constexpr std::uint8_t NikhahitCode = 222;
constexpr std::uint8_t YamakkanCode = 235;
// The letters of the codes that stand for none.
constexpr char32_t LetterlessBase = 0xF700;

bool IsToneMark(std::uint8_t code) { return code >= 224 && code <= 227; }

// Where a mark stands among the marks of one letter in the field editor's order; -1 for a code
// that is not one of them (the underline mark 92 is typed freely and keeps its place).
int MarkRank(std::uint8_t code) {
  if (code == PhinthuCode || code == 215 || code == 216) return 0;
  if ((code >= 217 && code <= 223) || code == YamakkanCode) return 1;
  if (code >= 224 && code <= 228) return 2;
  return -1;
}

void EncodeUtf8(char32_t letter, std::string& out) {
  if (letter < 0x80) {
    out += static_cast<char>(letter);
  } else if (letter < 0x800) {
    out += static_cast<char>(0xC0 | (letter >> 6));
    out += static_cast<char>(0x80 | (letter & 0x3F));
  } else {
    // Every letter of the table and every private-use letter lies below U+10000.
    out += static_cast<char>(0xE0 | (letter >> 12));
    out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (letter & 0x3F));
  }
}

// One letter from utf8 at `at`, which moves past it; nullopt for bytes that are not UTF-8
// (overlong forms and surrogates included).
std::optional<char32_t> DecodeUtf8(std::string_view utf8, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t value = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    value = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    value = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    value = lead & 0x07;
    least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + extra >= utf8.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return std::nullopt;
  at += 1 + extra;
  return value;
}

std::string LetterName(char32_t letter) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  for (int shift = letter > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
    hex += digits[(letter >> shift) & 0xF];
  std::string name = "U+" + hex;
  // The letter itself only where a terminal shows it as a letter, never a control.
  if (((letter > 0x20 && letter < 0x7F) || letter >= 0xA0) && !(letter >= 0x2028 && letter <= 0x202E) &&
      !(letter >= 0x2066 && letter <= 0x2069) && letter != 0xFEFF) {
    name += " (";
    EncodeUtf8(letter, name);
    name += ")";
  }
  return name;
}

}  // namespace

std::string CsvTextOf(const CountedString& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) {
    const std::uint8_t code = text[i];
    if (code == SaraAmCode && i + 1 < text.Length() && IsToneMark(text[i + 1])) {
      EncodeUtf8(*UnicodeOf(text[i + 1]), out);
      EncodeUtf8(*UnicodeOf(SaraAmCode), out);
      ++i;
      continue;
    }
    const std::optional<char32_t> letter = UnicodeOf(code);
    EncodeUtf8(letter ? *letter : LetterlessBase + code, out);
  }
  return out;
}

// Each run of marks sorted by rank; a stable sort keeps the order within one rank.
void SortMarkRuns(std::string& codes) {
  for (std::size_t from = 0; from < codes.size();) {
    if (MarkRank(static_cast<std::uint8_t>(codes[from])) < 0) {
      ++from;
      continue;
    }
    std::size_t to = from;
    while (to < codes.size() && MarkRank(static_cast<std::uint8_t>(codes[to])) >= 0) ++to;
    std::stable_sort(codes.begin() + from, codes.begin() + to, [](char a, char b) {
      return MarkRank(static_cast<std::uint8_t>(a)) < MarkRank(static_cast<std::uint8_t>(b));
    });
    from = to;
  }
}

// One pass: the marks of each letter sorted, then SARA AM put before its tone mark.
std::string OrderedOnce(std::string codes) {
  // Sorted first, so that NIKHAHIT stands before the tone mark of a decomposed SARA AM, and a
  // tone mark written before a lower vowel stands next to the SARA AM it goes over.
  SortMarkRuns(codes);
  const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(codes[i]); };
  std::string out;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::uint8_t code = at(i);
    // NIKHAHIT, tone mark, SARA AA: the SARA AM of the compatibility decomposition, with its
    // tone mark.
    if (i + 2 < codes.size() && code == NikhahitCode && IsToneMark(at(i + 1)) &&
        at(i + 2) == SaraAaCode) {
      out += static_cast<char>(SaraAmCode);
      out += static_cast<char>(at(i + 1));
      i += 2;
      continue;
    }
    // A tone mark before SARA AM, as Unicode stores it.
    if (IsToneMark(code) && i + 1 < codes.size() && at(i + 1) == SaraAmCode) {
      out += static_cast<char>(SaraAmCode);
      out += static_cast<char>(code);
      ++i;
      continue;
    }
    out += static_cast<char>(code);
  }
  return out;
}

void PutMarksInEditorOrder(std::string& codes) {
  // A tone mark moved behind SARA AM may land before other marks, and sorting those may bring
  // another tone mark next to a SARA AM: the passes go on until nothing moves. After the first,
  // a pass changes something only by moving a tone mark to the right past a SARA AM, so they end.
  for (;;) {
    std::string next = OrderedOnce(codes);
    if (next == codes) return;
    codes = std::move(next);
  }
}

bool CodesOfCsvText(std::string_view utf8, std::string& codes, CsvTextFault& fault) {
  codes.clear();
  std::size_t at = 0;
  for (int letterNumber = 1; at < utf8.size(); ++letterNumber) {
    const std::optional<char32_t> letter = DecodeUtf8(utf8, at);
    if (!letter) {
      fault = {letterNumber, "bytes that are not UTF-8"};
      return false;
    }
    std::optional<std::uint8_t> code = CodeOf(*letter);
    if (!code && *letter >= LetterlessBase && *letter <= LetterlessBase + 255 &&
        !UnicodeOf(static_cast<std::uint8_t>(*letter - LetterlessBase)))
      code = static_cast<std::uint8_t>(*letter - LetterlessBase);
    if (!code) {
      fault = {letterNumber, "the letter " + LetterName(*letter) + " has no code"};
      return false;
    }
    codes += static_cast<char>(*code);
  }
  PutMarksInEditorOrder(codes);
  return true;
}

}  // namespace tabian
