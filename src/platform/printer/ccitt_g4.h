// A picture's bits (a glyph as the virtual printer drew it) as a CCITT Group 4 stream (T.6), coded
// by libtiff: the coding every PDF reader decodes (CCITTFaxDecode with K -1), some four times
// tighter than Flate on printed dots.
#pragma once

#include <cstdint>
#include <vector>

namespace tabian {

// `bits`: `height` rows of `rowBytes` bytes (no padding but the last byte's), the most significant bit leftmost, a set bit black.
// The stream has no byte alignment of rows and ends with the end-of-block code. False (and
// nothing in `out`) when libtiff fails.
bool CodeG4(const std::uint8_t* bits, int width, int height, int rowBytes,
            std::vector<std::uint8_t>& out);

}  // namespace tabian
