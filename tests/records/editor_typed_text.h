// Texts as the field editor lets the operator type them in Thai input, for tests that must hold
// for every such text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "text/display_code.h"

namespace tabian {

// The field editor's combination rules in Thai input: the next code is refused after the last
// code when a row of the rules holds both; on an empty text the codes that cannot begin one.
inline bool EditorRefuses(int next, int last, bool empty) {
  const auto in = [](int code, std::initializer_list<std::pair<int, int>> ranges) {
    for (const auto& [from, to] : ranges)
      if (code >= from && code <= to) return true;
    return false;
  };
  if (empty) return in(next, {{92, 92}, {204, 207}, {213, 228}, {235, 235}});
  const auto afterPunctuationOr = [&](std::initializer_list<std::pair<int, int>> more) {
    return in(last, {{34, 34}, {37, 37}, {40, 41}, {44, 45}, {47, 57}, {63, 63}, {126, 126}}) ||
           in(last, more);
  };
  if (next == 205 && last == 215) return true;
  if ((next == 205 || next == 222) && in(last, {{205, 205}, {216, 216}, {222, 222}})) return true;
  if ((next == 205 || next == 222) && afterPunctuationOr({{204, 214}, {217, 228}, {235, 235}}))
    return true;
  if (next == 92 && last == 92) return true;
  if ((next == 215 || next == 216) && last == 92) return true;
  if (next == 92 && (last == 215 || last == 216)) return true;
  if (in(next, {{207, 207}, {215, 221}, {223, 223}, {235, 235}}) &&
      afterPunctuationOr({{204, 228}, {235, 235}}))
    return true;
  if (in(next, {{223, 228}}) && afterPunctuationOr({{204, 206}, {208, 214}, {222, 228}}))
    return true;
  return false;
}

// A text of at most maxLength codes typed code by code as the editor takes them: the script
// with every mark and vowel, the letters and punctuation that a spreadsheet quotes (comma,
// double quote), the filler, accented letters and codes without a letter (typed with Alt and
// the keypad).
inline std::string EditorTypedText(std::mt19937& random, int maxLength) {
  static const std::vector<int> alphabet = [] {
    std::vector<int> codes = {32, 34, 44, 45, 46, 49, 65, 92, 128, 151, 160, 234, 240};
    for (int code = 161; code <= 228; ++code) codes.push_back(code);
    codes.push_back(235);
    return codes;
  }();
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, maxLength);
  const std::size_t wanted = static_cast<std::size_t>(length(random));
  std::string codes;
  for (int tries = 0; tries < 4 * maxLength && codes.size() < wanted; ++tries) {
    const int next = alphabet[pick(random)];
    const int last = codes.empty() ? 0 : static_cast<std::uint8_t>(codes.back());
    if (EditorRefuses(next, last, codes.empty())) continue;
    codes += static_cast<char>(next);
  }
  return codes;
}

// The one change an import makes to a text the editor types: NIKHAHIT typed after a letter and
// followed by SARA AA is the SARA AM it shows.
inline std::string ImportedFormOf(const std::string& codes) {
  std::string out;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    const auto code = static_cast<std::uint8_t>(codes[k]);
    const bool afterLetter = !out.empty() && !IsMarkCode(static_cast<std::uint8_t>(out.back()));
    if (code == 222 && k + 1 < codes.size() && static_cast<std::uint8_t>(codes[k + 1]) == 206 &&
        afterLetter) {
      out += static_cast<char>(207);
      ++k;
    } else {
      out += codes[k];
    }
  }
  return out;
}

}  // namespace tabian
