// The files the icon is written as: a PNG (the Linux desktop's), a Windows .ico holding several
// sizes, and a C++ include of the pixels the program gives its window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabian {

struct IconImage {
  int size = 0;
  // size x size, RGBA, rows from the top (as DrawIcon gives them).
  std::vector<std::uint8_t> rgba;
};

// The image as PNG bytes; nullopt when libpng refuses (then error says why).
std::optional<std::vector<std::uint8_t>> PngOfIcon(const IconImage& image, std::string& error);

// A Windows icon file of the images, in their order. Sizes below 256 are 32-bit DIBs with their
// transparency mask, which every Windows and every resource compiler reads; 256 is PNG, as
// Windows Vista and later read it (a DIB that size would be 256 KB).
std::optional<std::vector<std::uint8_t>> IcoOfIcons(const std::vector<IconImage>& images,
                                                    std::string& error);

// The pixels as a C++ include: WindowIconSize and WindowIconPixels (RGBA, rows from the top).
std::string IncludeOfIcon(const IconImage& image);

}  // namespace tabian
