// The typeset PDF's file structure: pages of set text, then the embedded face and its text map.
#include "platform/printer/typeset_pdf.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "platform/printer/escp_printer.h"

namespace tabian {

namespace {

// Builds a PDF by hand through one byte sink, counting every byte in written_ so that the
// cross-reference table at the end can point at each object. AddPage writes a page at once and
// gathers the glyphs it used and their texts; Finish then writes the font objects, the page tree,
// the catalog and the table, all of which need the complete set of pages. Fixed object numbers let
// a page refer to the font and page tree before either is written. The first failed write stops
// all later output.
constexpr int CatalogObject = 1;
constexpr int PagesObject = 2;
constexpr int FontObject = 3;
constexpr int CidFontObject = 4;
constexpr int DescriptorObject = 5;
constexpr int FaceObject = 6;
constexpr int TextMapObject = 7;
constexpr int FirstPageObject = 8;  // each page: page, contents

// Sheet positions (1/360 in) as PDF points (1/72 in).
constexpr double PointsPerPosition = 72.0 / 360.0;

// "%.2f" guarantees a point, so stripping zeros cannot eat into whole digits: 100 becomes
// "100.00", "100.", then "100". A tiny negative such as -0.001 ends as "-0" and is written "0".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string number = text;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

std::string Hex4(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
  return text;
}

// UTF-8 as the UTF-16BE hex digits PDF text strings and text maps take.
std::string Utf16Hex(const std::string& text) {
  std::string hex;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    unsigned code = lead;
    std::size_t length = 1;
    // The lead byte's high bits give the length and its low bits begin the code; each following
    // byte adds six bits. E0 B8 81 gives 0, 38, then E01, written "0E01".
    if ((lead >> 5) == 0x6) code = lead & 0x1F, length = 2;
    else if ((lead >> 4) == 0xE) code = lead & 0x0F, length = 3;
    else if ((lead >> 3) == 0x1E) code = lead & 0x07, length = 4;
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    // Beyond FFFF a code takes a surrogate pair: 1F600 less 10000 is F600, giving D83D and DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      hex += Hex4(0xD800 + (code >> 10)) + Hex4(0xDC00 + (code & 0x3FF));
    } else {
      hex += Hex4(code);
    }
  }
  return hex;
}

// Empty means zlib failed; even empty input packs to a few bytes.
std::string Compressed(const std::string& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                Z_BEST_COMPRESSION) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

// A subset's name begins with six capitals that differ from one subset to another: here taken
// from the glyphs it holds, so the same pages give the same file.
std::string SubsetTag(const std::set<unsigned>& glyphs) {
  std::uint32_t hash = 2166136261u;
  // The set iterates in ascending order, so the hash does not depend on the order in which pages
  // used the glyphs.
  for (const unsigned glyph : glyphs) hash = (hash ^ glyph) * 16777619u;
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26) tag.push_back(static_cast<char>('A' + hash % 26));
  return tag;
}

}  // namespace

PlacedRun PlaceRun(const Typeface& face, const SetRun& run,
                   std::vector<std::pair<unsigned, std::string>>* texts) {
  ShapedRun shaped = face.Shape(run.text, run.size);
  PlacedRun placed;
  placed.size = run.size;
  placed.emphasised = run.emphasised;
  placed.text = run.text;
  double size = 1;  // the share of the body the run is set at
  // A room of 0 sets no limit. Condensing narrows only; what it cannot achieve comes off the body.
  // Were the floor 0.8, a run 200 wide in a room of 100 would be condensed to 160, then set at 100
  // / 160 = 0.625 of its body, which fits exactly.
  if (run.room > 0 && shaped.width > run.room) {
    placed.scale = std::max(MostCondensed, run.room / shaped.width);
    if (shaped.width * placed.scale > run.room) size = run.room / (shaped.width * placed.scale);
  }
  placed.size = run.size * size;
  const double width = shaped.width * placed.scale * size;
  // A left-aligned run's ink begins at its x: the first glyph's side bearing stands before it.
  const double bearing =
      shaped.glyphs.empty() ? 0 : face.InkLeft(shaped.glyphs.front().glyph, run.size) * placed.scale * size;
  const double left = run.centred ? run.x - width / 2 : run.x - bearing;
  // Condensing applies to x alone, while the smaller body applies to both axes. The glyph's y is
  // subtracted because the face measures upward and the sheet downward.
  for (const ShapedGlyph& glyph : shaped.glyphs)
    placed.glyphs.push_back(
        {glyph.glyph, left + glyph.x * placed.scale * size, run.baseline - glyph.y * size});
  if (texts) *texts = std::move(shaped.texts);
  return placed;
}

TypesetPdf::TypesetPdf(PdfWriter::Output output, std::shared_ptr<const Typeface> face)
    : output_(std::move(output)), face_(std::move(face)) {}

bool TypesetPdf::Put(const std::string& text) {
  if (failed_) return false;
  if (!output_(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) {
    failed_ = true;
    return false;
  }
  // Counts only accepted bytes; offsets_ and startxref rest on this total, so all output must pass
  // through Put.
  written_ += text.size();
  return true;
}

void TypesetPdf::BeginObject(int number) {
  // Taken before the header is written, since the table must point at the object's first byte.
  offsets_[number] = written_;
  Put(std::to_string(number) + " 0 obj\n");
}

void TypesetPdf::PutStream(int number, const std::string& dictionary, const std::string& data) {
  // Packed before the object begins because the dictionary states the packed length ahead of the
  // data. A failure here is marked first, so nothing of the object is written.
  const std::string packed = Compressed(data);
  if (packed.empty() && !data.empty()) failed_ = true;
  BeginObject(number);
  Put("<< " + dictionary + " /Filter /FlateDecode /Length " + std::to_string(packed.size()) +
      " >>\nstream\n");
  Put(packed);
  Put("\nendstream\nendobj\n");
}

bool TypesetPdf::AddPage(const SetPage& page) {
  // The header waits for the first page, so a document without pages writes nothing. The four
  // bytes above 127 tell other tools that the file is binary.
  if (!started_) {
    Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    started_ = true;
  }
  // PDF measures y up from the bottom edge and the sheet down from the top, so each y below is
  // taken from this height. A frame's rectangle therefore starts at its bottom.
  const double height = SheetHeightDots * PointsPerPosition;
  std::string content = "0 g 0 G\n";
  for (const SetFrame& frame : page.frames) {
    content += Number(frame.weight * PointsPerPosition) + " w " +
               Number(frame.left * PointsPerPosition) + " " +
               Number(height - frame.bottom * PointsPerPosition) + " " +
               Number((frame.right - frame.left) * PointsPerPosition) + " " +
               Number((frame.bottom - frame.top) * PointsPerPosition) + " re S\n";
  }
  content += "BT\n";
  for (const SetRun& run : page.runs) {
    if (run.text.empty()) continue;
    std::vector<std::pair<unsigned, std::string>> texts;
    const PlacedRun placed = PlaceRun(*face_, run, &texts);
    // The first text seen for a glyph stays; later ones do not replace it.
    for (auto& [glyph, text] : texts) texts_.emplace(glyph, text);
    content += "/F1 " + Number(placed.size * PointsPerPosition) + " Tf " +
               Number(placed.scale * 100) + " Tz ";
    // Emphasis as the dot printer gives it, a heavier stroke: the outline drawn over the fill.
    content += placed.emphasised ? "2 Tr " + Number(placed.size * PointsPerPosition / 40) + " w\n"
                                 : "0 Tr\n";
    // FEFF marks the text as UTF-16BE. Viewers take this text for the whole run instead of piecing
    // it together from glyphs, whose order and number need not match the characters.
    content += "/Span << /ActualText <FEFF" + Utf16Hex(run.text) + "> >> BDC\n";
    // Every glyph gets an absolute matrix, so its place does not depend on the advance of the one
    // before. The code shown is the glyph number itself, as Identity-H expects.
    for (const ShapedGlyph& glyph : placed.glyphs) {
      glyphs_.insert(glyph.glyph);
      content += "1 0 0 1 " + Number(glyph.x * PointsPerPosition) + " " +
                 Number(height - glyph.y * PointsPerPosition) + " Tm <" + Hex4(glyph.glyph) +
                 "> Tj\n";
    }
    content += "EMC\n";
  }
  content += "ET\n";

  // Two numbers a page: the first takes 8 and 9, the second 10 and 11. Pages() counts
  // pageObjects_, so the page may be added there only after its number is worked out.
  const int pageObject = FirstPageObject + 2 * Pages();
  BeginObject(pageObject);
  Put("<< /Type /Page /Parent " + std::to_string(PagesObject) + " 0 R /MediaBox [0 0 " +
      Number(SheetWidthDots * PointsPerPosition) + " " + Number(height) +
      "] /Resources << /Font << /F1 " + std::to_string(FontObject) + " 0 R >> >> /Contents " +
      std::to_string(pageObject + 1) + " 0 R >>\nendobj\n");
  PutStream(pageObject + 1, "", content);
  pageObjects_.push_back(pageObject);
  return !failed_;
}

bool TypesetPdf::Finish() {
  if (failed_ || pageObjects_.empty()) return false;
  const TypefaceMetrics& m = face_->Metrics();
  // Font dictionaries measure in thousandths of the em: in a face of 2000 units, an ascender of
  // 1800 becomes 900.
  const double unit = 1000.0 / m.unitsPerEm;
  // The tag needs the final glyph set, and all three font objects below must carry the same name.
  const std::string name = SubsetTag(glyphs_) + "+" + face_->Name();

  BeginObject(FontObject);
  Put("<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
      " /Encoding /Identity-H /DescendantFonts [" + std::to_string(CidFontObject) +
      " 0 R] /ToUnicode " + std::to_string(TextMapObject) + " 0 R >>\nendobj\n");

  std::string widths;
  for (const unsigned glyph : glyphs_)
    widths += std::to_string(glyph) + " [" + std::to_string(face_->Advance(glyph)) + "] ";
  BeginObject(CidFontObject);
  Put("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
      std::to_string(DescriptorObject) + " 0 R /CIDToGIDMap /Identity /W [" + widths +
      "] >>\nendobj\n");

  BeginObject(DescriptorObject);
  Put("<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [" +
      Number(m.box[0] * unit) + " " + Number(m.box[1] * unit) + " " + Number(m.box[2] * unit) +
      " " + Number(m.box[3] * unit) + "] /ItalicAngle 0 /Ascent " + Number(m.ascender * unit) +
      " /Descent " + Number(m.descender * unit) + " /CapHeight " + Number(m.capHeight * unit) +
      " /StemV 80 /FontFile2 " + std::to_string(FaceObject) + " 0 R >>\nendobj\n");

  // The pages hold the face's own glyph numbers and CIDToGIDMap is Identity, so the subset must
  // keep those numbers.
  const std::string subset = face_->Subset(glyphs_);
  if (subset.empty()) {
    failed_ = true;
    return false;
  }
  // Length1 is the face's size before packing; PutStream adds the packed Length.
  PutStream(FaceObject, "/Length1 " + std::to_string(subset.size()), subset);

  std::string map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::pair<unsigned, std::string>> entries(texts_.begin(), texts_.end());
  // A bfchar section may hold at most 100 entries: 250 glyphs make sections of 100, 100 and 50.
  for (std::size_t at = 0; at < entries.size(); at += 100) {
    const std::size_t end = std::min(entries.size(), at + 100);
    map += std::to_string(end - at) + " beginbfchar\n";
    for (std::size_t i = at; i < end; ++i)
      map += "<" + Hex4(entries[i].first) + "> <" + Utf16Hex(entries[i].second) + ">\n";
    map += "endbfchar\n";
  }
  map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  PutStream(TextMapObject, "", map);

  BeginObject(PagesObject);
  std::string kids;
  for (const int object : pageObjects_) kids += std::to_string(object) + " 0 R ";
  Put("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(Pages()) + " >>\nendobj\n");
  // A certificate is printed onto the school's own paper: the viewer is asked not to scale it.
  BeginObject(CatalogObject);
  Put("<< /Type /Catalog /Pages " + std::to_string(PagesObject) +
      " 0 R /ViewerPreferences << /PrintScaling /None >> >>\nendobj\n");

  // The table's own offset, read before any of it is written.
  const std::size_t xref = written_;
  // One more than the highest number, as entry 0 counts: two pages end at object 11, so the size
  // is 12.
  const int size = offsets_.rbegin()->first + 1;
  std::string table = "xref\n0 " + std::to_string(size) + "\n0000000000 65535 f \n";
  // Each entry must be exactly 20 bytes, space and newline included, because readers find entries
  // by multiplication.
  for (int number = 1; number < size; ++number) {
    char entry[24];
    const auto found = offsets_.find(number);
    if (found == offsets_.end()) std::snprintf(entry, sizeof entry, "0000000000 65535 f \n");
    else std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", found->second);
    table += entry;
  }
  table += "trailer\n<< /Size " + std::to_string(size) + " /Root " +
           std::to_string(CatalogObject) + " 0 R >>\nstartxref\n" + std::to_string(xref) +
           "\n%%EOF\n";
  // Put refuses after any earlier failure, so this result covers every write in Finish.
  return Put(table);
}

}  // namespace tabian
