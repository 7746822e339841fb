// The pages of a finished job, kept for a print service that draws them on its printer itself
// (the Windows spooler): each packed as it is printed, unpacked one at a time when it is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/print_service.h"
#include "platform/printer/page_raster.h"

namespace tabian {

class KeptPages {
 public:
  // False when the page could not be packed; the job then lacks it, and Complete() says so.
  bool Add(const PageBitmap& page);
  int Count() const { return static_cast<int>(pages_.size()); }
  // Every page printed was kept.
  bool Complete() const { return complete_; }
  // Page `index` as the virtual printer printed it, at its paper's resolution.
  bool Unpack(int index, PagePicture& picture) const;

 private:
  struct Packed {
    int width = 0;
    int height = 0;
    int rowBytes = 0;
    std::vector<std::uint8_t> deflated;
  };
  std::vector<Packed> pages_;
  bool complete_ = true;
};

}  // namespace tabian
