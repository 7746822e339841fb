// A PDF of printed pages, written by the program itself: each page one 1-bit image mask,
// Flate-compressed, painted black over the sheet. Pages are written as they come, so only one
// page is held in memory; the bytes depend on the pages alone (no clock, no identifier).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer/page_raster.h"

namespace tabian {

class PdfWriter {
 public:
  // Takes the file's bytes in order; false stops the writing.
  using Output = std::function<bool(const std::uint8_t* bytes, std::size_t count)>;
  explicit PdfWriter(Output output);

  bool AddPage(const PageBitmap& page);
  // The page tree, the catalogue and the cross-reference table. A PDF needs at least one page:
  // with none, nothing more is written and the answer is false.
  bool Finish();
  int Pages() const { return static_cast<int>(pageObjects_.size()); }
  bool Failed() const { return failed_; }

 private:
  bool Put(const std::string& text);
  bool Put(const std::uint8_t* bytes, std::size_t count);
  void BeginObject(int number);

  Output output_;
  bool failed_ = false;
  bool started_ = false;
  std::size_t written_ = 0;
  std::vector<std::size_t> offsets_;  // of objects 1, 2, ...
  std::vector<int> pageObjects_;
  std::vector<std::uint8_t> compressed_;
};

}  // namespace tabian
