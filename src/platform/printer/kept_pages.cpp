// A finished job's pages packed with zlib: the ink of a page is sparse, so a sheet of 1.5 MB
// keeps in some tens of kilobytes and a long print run costs little memory.
#include "platform/printer/kept_pages.h"

#include <zlib.h>

namespace tabian {

namespace {

// The fastest level already packs sparse ink well, as in the PDF.
constexpr int PackingLevel = 1;

}  // namespace

bool KeptPages::Add(const PageBitmap& page) {
  Packed packed{page.width, page.height, page.rowBytes, {}};
  uLongf size = compressBound(static_cast<uLong>(page.bits.size()));
  packed.deflated.resize(size);
  if (compress2(packed.deflated.data(), &size, page.bits.data(),
                static_cast<uLong>(page.bits.size()), PackingLevel) != Z_OK) {
    complete_ = false;
    return false;
  }
  packed.deflated.resize(size);
  packed.deflated.shrink_to_fit();
  pages_.push_back(std::move(packed));
  return true;
}

bool KeptPages::Unpack(int index, PagePicture& picture) const {
  if (index < 0 || index >= Count()) return false;
  const Packed& packed = pages_[static_cast<std::size_t>(index)];
  picture.width = packed.width;
  picture.height = packed.height;
  picture.rowBytes = packed.rowBytes;
  picture.dotsPerInch = PaperDotsPerInch;
  const std::size_t expected = static_cast<std::size_t>(packed.rowBytes) * packed.height;
  picture.bits.resize(expected);
  uLongf size = static_cast<uLongf>(expected);
  return uncompress(picture.bits.data(), &size, packed.deflated.data(),
                    static_cast<uLong>(packed.deflated.size())) == Z_OK &&
         size == expected;
}

}  // namespace tabian
