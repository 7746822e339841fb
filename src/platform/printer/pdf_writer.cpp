// The PDF file structure and the Flate compression of each page.
#include "platform/printer/pdf_writer.h"

#include <zlib.h>

#include <cstdio>

namespace tabian {

namespace {

constexpr int CatalogObject = 1;
constexpr int PagesObject = 2;
constexpr int FirstPageObject = 3;  // each page: page, contents, image

// A dimension in dots of the paper as PDF points of 1/72 in.
std::string Points(int dots) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", dots * 72.0 / PaperDotsPerInch);
  return text;
}

// The ink a page holds is sparse: the fastest level already packs it well.
constexpr int CompressionLevel = 1;

}  // namespace

PdfWriter::PdfWriter(Output output) : output_(std::move(output)) {}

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

void PdfWriter::BeginObject(int number) {
  if (offsets_.size() < static_cast<std::size_t>(number)) offsets_.resize(number, 0);
  offsets_[number - 1] = written_;
  Put(std::to_string(number) + " 0 obj\n");
}

bool PdfWriter::AddPage(const PageBitmap& page) {
  if (!started_) {
    // The second line's high bytes mark the file as binary for the tools that look.
    Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    started_ = true;
  }
  uLongf size = compressBound(static_cast<uLong>(page.bits.size()));
  compressed_.resize(size);
  if (compress2(compressed_.data(), &size, page.bits.data(), static_cast<uLong>(page.bits.size()),
                CompressionLevel) != Z_OK) {
    failed_ = true;
    return false;
  }
  const int pageObject = FirstPageObject + 3 * Pages();
  const std::string width = Points(page.width), height = Points(page.height);

  BeginObject(pageObject);
  Put("<< /Type /Page /Parent " + std::to_string(PagesObject) + " 0 R /MediaBox [0 0 " + width +
      " " + height + "] /Resources << /XObject << /Sheet " + std::to_string(pageObject + 2) +
      " 0 R >> >> /Contents " + std::to_string(pageObject + 1) + " 0 R >>\nendobj\n");

  const std::string contents = "q " + width + " 0 0 " + height + " 0 0 cm 0 g /Sheet Do Q\n";
  BeginObject(pageObject + 1);
  Put("<< /Length " + std::to_string(contents.size()) + " >>\nstream\n" + contents +
      "endstream\nendobj\n");

  // An image mask paints where its bits are 1 with Decode [1 0]: the ink.
  BeginObject(pageObject + 2);
  Put("<< /Type /XObject /Subtype /Image /Width " + std::to_string(page.width) + " /Height " +
      std::to_string(page.height) + " /ImageMask true /BitsPerComponent 1 /Decode [1 0]" +
      " /Filter /FlateDecode /Length " + std::to_string(size) + " >>\nstream\n");
  Put(compressed_.data(), size);
  Put("\nendstream\nendobj\n");
  pageObjects_.push_back(pageObject);
  return !failed_;
}

bool PdfWriter::Finish() {
  if (failed_ || pageObjects_.empty()) return false;
  BeginObject(PagesObject);
  std::string kids;
  for (const int object : pageObjects_) kids += std::to_string(object) + " 0 R ";
  Put("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(Pages()) +
      " >>\nendobj\n");
  BeginObject(CatalogObject);
  Put("<< /Type /Catalog /Pages " + std::to_string(PagesObject) + " 0 R >>\nendobj\n");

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
