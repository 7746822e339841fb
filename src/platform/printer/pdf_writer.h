// A PDF of printed pages, written by the program itself: each glyph the job prints is one 1-bit
// image mask coded CCITT G4, written once and painted black wherever a page prints it (dot for
// dot the page the virtual printer drew), under an invisible text layer of the page's words (so
// a viewer's search, a copy and pdftotext find them). Pages are written as they come, so
// only one page is held in memory; the bytes depend on the pages alone (no clock, no
// identifier). The viewer is asked to print the pages at their size, never fitted to the paper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/printer/page_raster.h"

namespace tabian {

class PdfWriter {
 public:
  // Takes the file's bytes in order; false stops the writing.
  using Output = std::function<bool(const std::uint8_t* bytes, std::size_t count)>;
  explicit PdfWriter(Output output);

  bool AddPage(const PageBitmap& page);
  // The fonts of the text layer, the page tree, the catalogue and the cross-reference table. A
  // PDF needs at least one page: with none, nothing more is written and the answer is false.
  bool Finish();
  int Pages() const { return static_cast<int>(pageObjects_.size()); }
  bool Failed() const { return failed_; }

 private:
  // A font of the text layer: no shapes, only widths and the letter each code stands for. Each
  // holds up to 255 letters, in the order the pages first used them.
  struct TextFont {
    int object = 0;
    std::vector<char32_t> letters;  // code 1 first
  };
  bool Put(const std::string& text);
  bool Put(const std::uint8_t* bytes, std::size_t count);
  int NewObject();
  void BeginObject(int number);
  // The text operators of a page's words; the fonts they use are added to `fonts`.
  std::string TextLayer(const PageBitmap& page, std::map<int, int>& fonts);
  std::pair<int, std::uint8_t> CodeOf(char32_t letter);
  void WriteFont(const TextFont& font);
  bool WritePicture(int object, const GlyphPicture& picture);

  Output output_;
  bool failed_ = false;
  bool started_ = false;
  std::size_t written_ = 0;
  std::vector<std::size_t> offsets_;  // of objects 1, 2, ...
  std::vector<int> pageObjects_;
  std::vector<std::uint8_t> coded_;
  std::vector<TextFont> fonts_;
  std::map<char32_t, std::pair<int, std::uint8_t>> codes_;  // font index, code
  int spacingProc_ = 0, markProc_ = 0;
  // Each glyph picture written so far, by its key: its name (/G1, /G2 ...) and object.
  std::unordered_map<std::uint64_t, std::pair<int, int>> pictures_;  // the fonts' two empty glyphs: a cell wide, and none
};

}  // namespace tabian
