// The typeset style's PDF: each page's runs set in the typeface as real text, the face embedded
// once as a subset (a CID font, Identity-H, with a ToUnicode map), and each run marked with its
// text, so a viewer selects, finds and copies it as the Thai that was printed.
//
// Pages are written as they come; the face and the page tree follow the last. As the dot style's
// PDF, the bytes depend on the pages alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/printer/pdf_writer.h"
#include "platform/services/set_page.h"
#include "platform/printer/typeface.h"

namespace tabian {

// A run as the face sets it on the sheet: its glyphs in sheet positions (1/360 in, y down),
// the horizontal scale it was condensed to, and its body.
struct PlacedRun {
  std::vector<ShapedGlyph> glyphs;  // x, y: sheet positions of each glyph's origin
  double scale = 1;
  double size = 0;
  bool emphasised = false;
  std::string text;
};
// Where the face puts the run: condensed to its room (down to MostCondensed, then smaller).
PlacedRun PlaceRun(const Typeface& face, const SetRun& run,
                   std::vector<std::pair<unsigned, std::string>>* texts = nullptr);

class TypesetPdf {
 public:
  TypesetPdf(PdfWriter::Output output, std::shared_ptr<const Typeface> face);
  bool AddPage(const SetPage& page);
  bool Finish();
  int Pages() const { return static_cast<int>(pageObjects_.size()); }
  bool Failed() const { return failed_; }

 private:
  bool Put(const std::string& text);
  void BeginObject(int number);
  void PutStream(int number, const std::string& dictionary, const std::string& data);

  PdfWriter::Output output_;
  std::shared_ptr<const Typeface> face_;
  bool failed_ = false;
  bool started_ = false;
  std::size_t written_ = 0;
  std::map<int, std::size_t> offsets_;
  std::vector<int> pageObjects_;
  std::set<unsigned> glyphs_;
  std::map<unsigned, std::string> texts_;
};

}  // namespace tabian
