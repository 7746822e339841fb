// Saving the visual page as a PNG picture with libpng.
#include "platform/formats/png.h"

#include <png.h>

#include <vector>

#include "platform/formats/file_beside.h"
#include "platform/services/surface.h"

namespace tabian {

bool SavePng(const Surface& surface, const std::string& path, int scale) {
  // Also keeps the divisions by scale below from dividing by zero.
  if (scale < 1) scale = 1;
  std::vector<std::uint32_t> shown;
  surface.RenderVisual(shown);
  const int width = surface.Width() * scale;
  const int height = surface.Height() * scale;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each source pixel becomes a scale by scale block. With scale 2 and a surface 320 wide,
      // output (5, 3) reads source (2, 1), index 322.
      const std::uint32_t colour =
          shown[static_cast<std::size_t>(y / scale) * surface.Width() + x / scale];
      std::uint8_t* out = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      // Red is in bits 16-23, green in 8-15, blue in 0-7; the top byte is dropped.
      out[0] = static_cast<std::uint8_t>(colour >> 16);
      out[1] = static_cast<std::uint8_t>(colour >> 8);
      out[2] = static_cast<std::uint8_t>(colour);
    }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // A first pass without an output buffer only measures the PNG; the row stride of 0 means tightly
  // packed rows.
  if (png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr) == 0) return false;
  std::vector<std::uint8_t> bytes(size);
  // Size goes in as the buffer's capacity and comes back as the bytes written, which is the count
  // saved below.
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr) == 0)
    return false;
  FileBeside file;
  return file.Begin(path) && file.Write(bytes.data(), size) && file.Finish();
}

}  // namespace tabian
