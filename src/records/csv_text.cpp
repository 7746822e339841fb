// Field texts between the DisplayCode and UTF-8.
#include "records/csv_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "records/csv_encoding.h"
#include "text/display_code.h"
#include "text/named_codes.h"

namespace tabian {

namespace {

// The letters of the codes that stand for none.
constexpr char32_t LetterlessBase = 0xF700;

bool IsToneMark(std::uint8_t code) { return code >= 224 && code <= 227; }

// Where a mark stands among the marks of one letter in the field editor's order; -1 for a code
// that is not one of them (the underline mark 92 is typed freely and keeps its place).
int MarkRank(std::uint8_t code) {
  if (code == Codes::Phinthu || code == 215 || code == 216) return 0;
  if ((code >= 217 && code <= 223) || code == Codes::Yamakkan) return 1;
  if (code >= 224 && code <= 228) return 2;
  return -1;
}

// A Latin letter written as its base letter and a combining accent, and the letter they make.
struct Composition {
  char32_t base;
  char32_t accent;
  char32_t letter;
};

// The canonical compositions of the accented letters of Latin-1: the letters the DisplayCode
// has are among them, and the others are then named as the one letter they are.
std::vector<Composition> LatinCompositions() {
  // Each row: a run of letters from `first` on, with their base letters and accents (grave 0300,
  // acute 0301, circumflex 0302, tilde 0303, diaeresis 0308, ring 030A, cedilla 0327).
  struct Run {
    char32_t first;
    const char* bases;
    std::array<char32_t, 6> accents;
  };
  static const Run runs[] = {
      {0xC0, "AAAAAA", {0x300, 0x301, 0x302, 0x303, 0x308, 0x30A}},
      {0xC7, "C", {0x327}},
      {0xC8, "EEEE", {0x300, 0x301, 0x302, 0x308}},
      {0xCC, "IIII", {0x300, 0x301, 0x302, 0x308}},
      {0xD1, "N", {0x303}},
      {0xD2, "OOOOO", {0x300, 0x301, 0x302, 0x303, 0x308}},
      {0xD9, "UUUU", {0x300, 0x301, 0x302, 0x308}},
      {0xDD, "Y", {0x301}},
  };
  std::vector<Composition> compositions;
  for (const Run& run : runs) {
    for (std::size_t k = 0; run.bases[k] != '\0'; ++k) {
      const auto base = static_cast<char32_t>(run.bases[k]);
      const char32_t letter = run.first + static_cast<char32_t>(k);
      compositions.push_back({base, run.accents[k], letter});
      // The small letters stand 0x20 above the capitals, as in ASCII.
      compositions.push_back({base + 0x20, run.accents[k], letter + 0x20});
    }
  }
  compositions.push_back({U'y', 0x308, 0xFF});
  return compositions;
}

// The letters of text with every Latin base letter and accent that make one letter composed
// into it (as Unicode's composed form, NFC, has them).
std::vector<char32_t> Composed(const std::vector<char32_t>& letters) {
  static const std::vector<Composition> compositions = LatinCompositions();
  std::vector<char32_t> out;
  for (const char32_t letter : letters) {
    if (!out.empty() && letter >= 0x300 && letter <= 0x36F) {
      const auto found = std::find_if(compositions.begin(), compositions.end(),
                                      [&](const Composition& c) {
                                        return c.base == out.back() && c.accent == letter;
                                      });
      if (found != compositions.end()) {
        out.back() = found->letter;
        continue;
      }
    }
    out.push_back(letter);
  }
  return out;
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
    AppendUtf8(letter, name);
    name += ")";
  }
  return name;
}

}  // namespace

std::string CsvTextOf(const CountedString& text) {
  return ToUtf8(text, [](std::uint8_t code) -> char32_t { return LetterlessBase + code; });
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
    if (i + 2 < codes.size() && code == Codes::Nikhahit && IsToneMark(at(i + 1)) &&
        at(i + 2) == Codes::SaraAa) {
      out += static_cast<char>(Codes::SaraAm);
      out += static_cast<char>(at(i + 1));
      i += 2;
      continue;
    }
    // NIKHAHIT and SARA AA after a letter: SARA AM as text taken out of a PDF writes it.
    if (i + 1 < codes.size() && code == Codes::Nikhahit && at(i + 1) == Codes::SaraAa &&
        !out.empty() && !IsMarkCode(static_cast<std::uint8_t>(out.back()))) {
      out += static_cast<char>(Codes::SaraAm);
      ++i;
      continue;
    }
    // A tone mark before SARA AM, as Unicode stores it.
    if (IsToneMark(code) && i + 1 < codes.size() && at(i + 1) == Codes::SaraAm) {
      out += static_cast<char>(Codes::SaraAm);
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
  std::vector<char32_t> letters;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> letter = NextUtf8Letter(utf8, at);
    if (!letter) {
      fault = {static_cast<int>(Composed(letters).size()) + 1, "bytes that are not UTF-8"};
      return false;
    }
    letters.push_back(*letter);
  }
  letters = Composed(letters);
  for (std::size_t k = 0; k < letters.size(); ++k) {
    const char32_t letter = letters[k];
    std::optional<std::uint8_t> code = CodeOf(letter);
    if (!code && letter >= LetterlessBase && letter <= LetterlessBase + 255 &&
        !UnicodeOf(static_cast<std::uint8_t>(letter - LetterlessBase)))
      code = static_cast<std::uint8_t>(letter - LetterlessBase);
    // A control code in a record would reach the printer as a command (a mode code switches
    // the printing style, code 1 sends what follows to the graphics table): a letter the field
    // editor never types, however the file writes it.
    if (code && (*code < 0x20 || *code == 0x7F)) code.reset();
    if (!code) {
      fault = {static_cast<int>(k) + 1, "the letter " + LetterName(letter) + " has no code"};
      return false;
    }
    codes += static_cast<char>(*code);
  }
  PutMarksInEditorOrder(codes);
  return true;
}

}  // namespace tabian
