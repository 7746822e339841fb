// The page's words: marks joined to their letters, letters to words.
#include "platform/printer/page_text.h"

#include <algorithm>
#include <cstdlib>

namespace tabian {

namespace {

bool IsThaiMark(char32_t c) {
  return c == U'\u0E31' || (c >= U'\u0E34' && c <= U'\u0E3A') || (c >= U'\u0E47' && c <= U'\u0E4E');
}
bool IsMarkBelow(char32_t c) { return c >= U'\u0E38' && c <= U'\u0E3A'; }

constexpr char32_t Nikhahit = U'\u0E4D';
constexpr char32_t SaraAa = U'\u0E32';
constexpr char32_t SaraAm = U'\u0E33';

struct Cluster {
  std::size_t glyph;
  std::u32string below, above;
};

}  // namespace

void PageText::Glyph(const PlacedGlyph& glyph) {
  if (glyph.user != nullptr && glyph.user->columns.empty()) return;  // prints nothing
  // A user-defined character stands for the letter of its code: the program's own Thai set is
  // the only one it loads.
  const int table = glyph.user != nullptr ? 0 : glyph.table;
  const std::u32string_view letters = PrinterLetters(table, glyph.code);
  if (letters.empty() || letters == U" ") return;
  const int height = (glyph.style.doubleHeight ? 4 : 2) * PrinterPins;
  glyphs_.push_back({glyph.x, glyph.y, glyph.advance, height, std::u32string(letters)});
}

std::vector<PrintedWord> PageText::Words() const {
  std::vector<std::size_t> bases, marks;
  for (std::size_t i = 0; i < glyphs_.size(); ++i)
    (IsThaiMark(glyphs_[i].letters[0]) ? marks : bases).push_back(i);
  std::stable_sort(bases.begin(), bases.end(), [this](std::size_t a, std::size_t b) {
    const Placed &p = glyphs_[a], &q = glyphs_[b];
    return p.y != q.y ? p.y < q.y : p.x < q.x;
  });
  // A letter struck twice in the same place (a line printed over itself) is one letter.
  std::vector<Cluster> clusters;
  for (const std::size_t i : bases) {
    if (!clusters.empty()) {
      const Placed &last = glyphs_[clusters.back().glyph], &here = glyphs_[i];
      if (last.x == here.x && last.y == here.y && last.letters == here.letters) continue;
    }
    clusters.push_back({i, {}, {}});
  }

  for (const std::size_t m : marks) {
    const Placed& mark = glyphs_[m];
    const bool below = std::all_of(mark.letters.begin(), mark.letters.end(), IsMarkBelow);
    const int centre = mark.x + mark.advance / 2;
    Cluster* best = nullptr;
    int bestDistance = 0;
    for (Cluster& cluster : clusters) {
      const Placed& base = glyphs_[cluster.glyph];
      if (centre < base.x || centre >= base.x + base.advance) continue;
      const int distance = below ? mark.y - base.y : base.y - mark.y;
      if (distance <= 0 || distance > 2 * base.height) continue;
      if (best == nullptr || distance < bestDistance) {
        best = &cluster;
        bestDistance = distance;
      }
    }
    // A mark with no letter under or over it is not text.
    if (best == nullptr) continue;
    std::u32string& side = below ? best->below : best->above;
    if (side.find(mark.letters) == std::u32string::npos) side += mark.letters;
  }

  std::vector<PrintedWord> words;
  const Placed* previous = nullptr;
  for (std::size_t c = 0; c < clusters.size(); ++c) {
    const Placed& base = glyphs_[clusters[c].glyph];
    const bool joins = previous != nullptr && previous->y == base.y &&
                       previous->x + previous->advance == base.x &&
                       previous->advance == base.advance && previous->height == base.height;
    if (!joins) words.push_back({base.x, base.y, base.height, base.advance, 0, {}});
    PrintedWord& word = words.back();
    std::u32string above = clusters[c].above;
    std::u32string letters = base.letters;
    // NIKHAHIT over this letter and SARA AA after it: SARA AM, after this letter's tone.
    if (c > 0 && joins && letters == std::u32string(1, SaraAa) && !word.letters.empty() &&
        word.letters.back() == Nikhahit)
      word.letters.pop_back(), letters = std::u32string(1, SaraAm);
    if (const auto at = above.find(Nikhahit); at != std::u32string::npos && at + 1 < above.size())
      above.erase(at, 1), above.push_back(Nikhahit);  // the tone first, SARA AM's part last
    word.letters += letters + clusters[c].below + above;
    ++word.cells;
    previous = &base;
  }
  return words;
}

}  // namespace tabian
