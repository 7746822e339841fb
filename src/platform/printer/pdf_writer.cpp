// The PDF file structure: the G4-coded page images, the text layer and its fonts.
#include "platform/printer/pdf_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/printer/ccitt_g4.h"

namespace tabian {

namespace {

constexpr int CatalogObject = 1;
constexpr int PagesObject = 2;

// A number of PDF points, to a hundredth.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string number = text;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

// A dimension in dots of the paper as PDF points of 1/72 in.
double DotPoints(int dots) { return dots * 72.0 / PaperDotsPerInch; }
std::string PaperPoints(int dots) { return Number(DotPoints(dots)); }

// Marks stand over or under the letter before them and take no room of their own.
bool TakesNoCell(char32_t letter) {
  return letter == U'\u0E31' || (letter >= U'\u0E34' && letter <= U'\u0E3A') ||
         (letter >= U'\u0E47' && letter <= U'\u0E4E');
}

// The fonts' box, in thousandths of the cell's height from the baseline: the cell from its top
// to its foot, so a selection covers the printed letters.
constexpr double Ascent = 0.75;

constexpr int LettersPerFont = 255;

// 12 dots of the paper's 720 per inch are whole pixels at 60, 150, 300 and 600 dots per inch.
constexpr int GridDots = 12;
int OnGridSize(int dots) { return (dots + GridDots - 1) / GridDots * GridDots; }

// The picture with `left` blank columns and `top` blank rows before it, out to the grid.
GlyphPicture OnGrid(const GlyphPicture& picture, int left, int top) {
  GlyphPicture grid;
  grid.width = OnGridSize(left + picture.width);
  grid.height = OnGridSize(top + picture.height);
  grid.rowBytes = (grid.width + 7) / 8;
  grid.bits.assign(static_cast<std::size_t>(grid.rowBytes) * grid.height, 0);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if ((picture.bits[static_cast<std::size_t>(y) * picture.rowBytes + x / 8] >> (7 - x % 8)) & 1)
        grid.bits[static_cast<std::size_t>(y + top) * grid.rowBytes + (x + left) / 8] |=
            static_cast<std::uint8_t>(0x80 >> ((x + left) % 8));
  return grid;
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// A letter as the UTF-16 a ToUnicode map gives.
std::string Utf16(char32_t letter) {
  if (letter < 0x10000) return Hex(static_cast<unsigned>(letter), 4);
  const char32_t v = letter - 0x10000;
  return Hex(0xD800 + static_cast<unsigned>(v >> 10), 4) + Hex(0xDC00 + (v & 0x3FF), 4);
}

bool Deflate(const std::string& text, std::vector<std::uint8_t>& out) {
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  out.resize(size);
  if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()),
                static_cast<uLong>(text.size()), Z_BEST_COMPRESSION) != Z_OK)
    return false;
  out.resize(size);
  return true;
}

}  // namespace

PdfWriter::PdfWriter(Output output) : output_(std::move(output)), offsets_(2, 0) {}

bool PdfWriter::Put(const std::uint8_t* bytes, std::size_t count) {
  if (failed_) return false;
  if (!output_(bytes, count)) {
    failed_ = true;
    return false;
  }
  written_ += count;
  return true;
}

bool PdfWriter::Put(const std::string& text) {
  return Put(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

int PdfWriter::NewObject() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

void PdfWriter::BeginObject(int number) {
  offsets_[number - 1] = written_;
  Put(std::to_string(number) + " 0 obj\n");
}

std::pair<int, std::uint8_t> PdfWriter::CodeOf(char32_t letter) {
  if (const auto found = codes_.find(letter); found != codes_.end()) return found->second;
  if (fonts_.empty() || fonts_.back().letters.size() >= LettersPerFont) {
    if (fonts_.empty()) {
      spacingProc_ = NewObject();
      markProc_ = NewObject();
    }
    fonts_.push_back({NewObject(), {}});
  }
  TextFont& font = fonts_.back();
  font.letters.push_back(letter);
  const std::pair<int, std::uint8_t> code{static_cast<int>(fonts_.size()) - 1,
                                          static_cast<std::uint8_t>(font.letters.size())};
  codes_.emplace(letter, code);
  return code;
}

// Each word in rendering mode 3 (neither filled nor stroked), its cells as wide as the printed
// ones, its baseline where the cell's box puts the letters' feet.
std::string PdfWriter::TextLayer(const PageBitmap& page, std::map<int, int>& fonts) {
  if (page.words.empty()) return {};
  const double pageHeight = DotPoints(page.height);
  std::string text = "BT 3 Tr\n";
  int current = -1;
  for (const PrintedWord& word : page.words) {
    const double cell = DotPoints(word.advance), height = DotPoints(word.height);
    const double baseline = pageHeight - DotPoints(word.y) - Ascent * height;
    std::string placed = Number(cell) + " 0 0 " + Number(height) + " " +
                         Number(DotPoints(word.x)) + " " + Number(baseline) + " Tm\n";
    std::string run;
    bool first = true;
    for (const char32_t letter : word.letters) {
      const auto [font, code] = CodeOf(letter);
      if (font != current) {
        if (!run.empty()) text += "<" + run + "> Tj\n", run.clear();
        text += "/T" + std::to_string(font) + " 1 Tf\n";
        current = font;
        fonts[font] = fonts_[static_cast<std::size_t>(font)].object;
      }
      if (first) text += placed, first = false;
      run += Hex(code, 2);
    }
    if (!run.empty()) text += "<" + run + "> Tj\n";
  }
  return text + "ET\n";
}

bool PdfWriter::AddPage(const PageBitmap& page) {
  if (!started_) {
    // The second line's high bytes mark the file as binary for the tools that look.
    Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    started_ = true;
  }
  const std::string width = PaperPoints(page.width), height = PaperPoints(page.height);
  // Each glyph's picture once in the file, placed wherever the pages print it.
  std::map<int, int> used;  // picture name, object
  std::string drawn = "0 g\n";
  for (const PlacedPicture& placed : page.pictures) {
    // Each picture stands on the grid of the resolutions pages are printed and shown at, blank
    // dots added before it, so a reader scales it as it scales the whole page.
    const int padLeft = ((placed.left % GridDots) + GridDots) % GridDots;
    const int padTop = ((placed.top % GridDots) + GridDots) % GridDots;
    const std::uint64_t key = placed.key * GridDots * GridDots + padLeft * GridDots + padTop;
    auto [known, fresh] = pictures_.try_emplace(key, 0, 0);
    if (fresh) {
      known->second = {static_cast<int>(pictures_.size()), NewObject()};
      if (!WritePicture(known->second.second, OnGrid(*placed.picture, padLeft, padTop)))
        return false;
    }
    const auto [name, object] = known->second;
    used[name] = object;
    const GlyphPicture& picture = *placed.picture;
    const int width = OnGridSize(padLeft + picture.width), height = OnGridSize(padTop + picture.height);
    drawn.append("q ").append(PaperPoints(width)).append(" 0 0 ").append(PaperPoints(height))
        .append(" ").append(PaperPoints(placed.left - padLeft)).append(" ")
        .append(PaperPoints(page.height - (placed.top - padTop) - height))
        .append(" cm /G").append(std::to_string(name)).append(" Do Q\n");
  }
  const int pageObject = NewObject(), contentsObject = NewObject();

  std::map<int, int> fonts;
  const std::string contents = drawn + TextLayer(page, fonts);
  std::string resources;
  for (const auto& [name, object] : used)
    resources += "/G" + std::to_string(name) + " " + std::to_string(object) + " 0 R ";
  std::string fontResources;
  for (const auto& [index, object] : fonts)
    fontResources += "/T" + std::to_string(index) + " " + std::to_string(object) + " 0 R ";

  BeginObject(pageObject);
  Put("<< /Type /Page /Parent " + std::to_string(PagesObject) + " 0 R /MediaBox [0 0 " + width +
      " " + height + "] /Resources <<" +
      (used.empty() ? std::string() : " /XObject << " + resources + ">>") +
      (fonts.empty() ? "" : " /Font << " + fontResources + ">>") + " >> /Contents " +
      std::to_string(contentsObject) + " 0 R >>\nendobj\n");

  std::vector<std::uint8_t> deflated;
  if (!Deflate(contents, deflated)) {
    failed_ = true;
    return false;
  }
  BeginObject(contentsObject);
  Put("<< /Length " + std::to_string(deflated.size()) + " /Filter /FlateDecode >>\nstream\n");
  Put(deflated.data(), deflated.size());
  Put("\nendstream\nendobj\n");
  pageObjects_.push_back(pageObject);
  return !failed_;
}

// An image mask paints where its samples are 1 with Decode [1 0]: the ink, black in the code.
bool PdfWriter::WritePicture(int object, const GlyphPicture& picture) {
  if (!CodeG4(picture.bits.data(), picture.width, picture.height, picture.rowBytes, coded_)) {
    failed_ = true;
    return false;
  }
  BeginObject(object);
  Put("<< /Type /XObject /Subtype /Image /Width " + std::to_string(picture.width) + " /Height " +
      std::to_string(picture.height) + " /ImageMask true /BitsPerComponent 1 /Decode [1 0]" +
      " /Filter /CCITTFaxDecode /DecodeParms << /K -1 /Columns " +
      std::to_string(picture.width) + " /Rows " + std::to_string(picture.height) +
      " /BlackIs1 true >> /Length " + std::to_string(coded_.size()) + " >>\nstream\n");
  Put(coded_.data(), coded_.size());
  Put("\nendstream\nendobj\n");
  return !failed_;
}

// A Type 3 font whose glyphs draw nothing: each code's width (a cell, or none for a mark) and, in
// its ToUnicode map, the letter it stands for.
void PdfWriter::WriteFont(const TextFont& font) {
  const int count = static_cast<int>(font.letters.size());
  std::string names, widths, map;
  for (int i = 0; i < count; ++i) {
    const bool mark = TakesNoCell(font.letters[static_cast<std::size_t>(i)]);
    names.append(i % 16 == 0 ? "\n" : " ").append(mark ? "/m" : "/s").append(std::to_string(i + 1));
    widths += mark ? "0 " : "1000 ";
  }
  std::string procs;
  for (int i = 0; i < count; ++i) {
    const bool mark = TakesNoCell(font.letters[static_cast<std::size_t>(i)]);
    procs += std::string(mark ? "/m" : "/s") + std::to_string(i + 1) + " " +
             std::to_string(mark ? markProc_ : spacingProc_) + " 0 R ";
  }
  for (int first = 0; first < count; first += 100) {
    const int last = std::min(count, first + 100);
    map += std::to_string(last - first) + " beginbfchar\n";
    for (int i = first; i < last; ++i)
      map.append("<").append(Hex(static_cast<unsigned>(i + 1), 2)).append("> <")
          .append(Utf16(font.letters[static_cast<std::size_t>(i)])).append(">\n");
    map += "endbfchar\n";
  }
  const std::string cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n" +
      map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  const int cmapObject = NewObject();
  BeginObject(font.object);
  Put("<< /Type /Font /Subtype /Type3 /FontBBox [0 " + Number(-(1 - Ascent) * 1000) + " 1000 " +
      Number(Ascent * 1000) + "] /FontMatrix [0.001 0 0 0.001 0 0] /CharProcs << " + procs +
      ">> /Encoding << /Type /Encoding /Differences [1" + names + "] >> /FirstChar 1 /LastChar " +
      std::to_string(count) + " /Widths [" + widths + "] /ToUnicode " +
      std::to_string(cmapObject) + " 0 R /Resources << >> >>\nendobj\n");
  BeginObject(cmapObject);
  Put("<< /Length " + std::to_string(cmap.size()) + " >>\nstream\n" + cmap +
      "endstream\nendobj\n");
}

bool PdfWriter::Finish() {
  if (failed_ || pageObjects_.empty()) return false;
  for (const TextFont& font : fonts_) WriteFont(font);
  if (!fonts_.empty()) {
    for (const auto& [object, proc] : {std::pair{spacingProc_, "1000 0 d0\n"},
                                       std::pair{markProc_, "0 0 d0\n"}}) {
      BeginObject(object);
      Put("<< /Length " + std::to_string(std::string(proc).size()) + " >>\nstream\n" + proc +
          "endstream\nendobj\n");
    }
  }
  BeginObject(PagesObject);
  std::string kids;
  for (const int object : pageObjects_) kids += std::to_string(object) + " 0 R ";
  Put("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(Pages()) +
      " >>\nendobj\n");
  // The pages are the paper's own size: a viewer that fitted them to its printer's paper would
  // move every line off the school's printed form.
  BeginObject(CatalogObject);
  Put("<< /Type /Catalog /Pages " + std::to_string(PagesObject) +
      " 0 R /ViewerPreferences << /PrintScaling /None >> >>\nendobj\n");

  const std::size_t xref = written_;
  std::string table = "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets_) {
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    table += entry;
  }
  table += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
           std::to_string(CatalogObject) + " 0 R >>\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
  return Put(table);
}

}  // namespace tabian
