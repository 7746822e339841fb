// Writing the icon's files. The .ico layout: a 6-byte header, a 16-byte entry per image, then the
// images; a DIB image is a BITMAPINFOHEADER whose height counts the colour rows and the mask rows
// together, the colour rows bottom up in BGRA, then the 1-bit mask (1 = transparent), bottom up,
// each row padded to 4 bytes.
#include "icon/icon_files.h"

#include <png.h>

#include <cstddef>
#include <cstdio>

namespace tabian {

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

constexpr int PngFromSize = 256;

std::vector<std::uint8_t> DibOfIcon(const IconImage& image) {
  const int size = image.size;
  const std::size_t maskRow = static_cast<std::size_t>((size + 31) / 32) * 4;
  std::vector<std::uint8_t> dib;
  Put32(dib, 40);        // biSize
  Put32(dib, size);      // biWidth
  Put32(dib, size * 2);  // biHeight: the colours and the mask
  Put16(dib, 1);         // biPlanes
  Put16(dib, 32);        // biBitCount
  Put32(dib, 0);         // biCompression: BI_RGB
  Put32(dib, static_cast<std::uint32_t>(size * size * 4 + maskRow * size));
  for (int i = 0; i < 4; ++i) Put32(dib, 0);  // resolution and palette: none
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      dib.insert(dib.end(), {pixel[2], pixel[1], pixel[0], pixel[3]});
    }
  }
  // The mask, for what draws without the alpha channel: wholly transparent pixels only.
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(maskRow, 0);
    for (int x = 0; x < size; ++x) {
      if (image.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] == 0)
        row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    dib.insert(dib.end(), row.begin(), row.end());
  }
  return dib;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> PngOfIcon(const IconImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.size);
  png.height = static_cast<png_uint_32>(image.size);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t length = 0;
  if (!png_image_write_to_memory(&png, nullptr, &length, 0, image.rgba.data(), 0, nullptr)) {
    error = png.message;
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(length);
  if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, image.rgba.data(), 0, nullptr)) {
    error = png.message;
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::optional<std::vector<std::uint8_t>> IcoOfIcons(const std::vector<IconImage>& images,
                                                    std::string& error) {
  std::vector<std::vector<std::uint8_t>> bodies;
  for (const IconImage& image : images) {
    if (image.size < 1 || image.size > 256) {
      error = "an icon is 1 to 256 pixels square, not " + std::to_string(image.size);
      return std::nullopt;
    }
    if (image.size >= PngFromSize) {
      auto png = PngOfIcon(image, error);
      if (!png) return std::nullopt;
      bodies.push_back(std::move(*png));
    } else {
      bodies.push_back(DibOfIcon(image));
    }
  }
  std::vector<std::uint8_t> ico;
  Put16(ico, 0);  // reserved
  Put16(ico, 1);  // an icon, not a cursor
  Put16(ico, static_cast<unsigned>(images.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // 256 is written as 0: the field is one byte.
    ico.push_back(static_cast<std::uint8_t>(images[i].size & 0xFF));
    ico.push_back(static_cast<std::uint8_t>(images[i].size & 0xFF));
    ico.push_back(0);  // no palette
    ico.push_back(0);  // reserved
    Put16(ico, 1);     // planes
    Put16(ico, 32);    // bits a pixel
    Put32(ico, static_cast<std::uint32_t>(bodies[i].size()));
    Put32(ico, offset);
    offset += static_cast<std::uint32_t>(bodies[i].size());
  }
  for (const auto& body : bodies) ico.insert(ico.end(), body.begin(), body.end());
  return ico;
}

std::string IncludeOfIcon(const IconImage& image) {
  std::string text = "// Made by make_icon from the logo's picture: the window's icon, RGBA, rows from the top.\n";
  text += "constexpr int WindowIconSize = " + std::to_string(image.size) + ";\n";
  text += "constexpr unsigned char WindowIconPixels[] = {";
  for (std::size_t i = 0; i < image.rgba.size(); ++i) {
    char byte[16];
    std::snprintf(byte, sizeof byte, "%s0x%02x,", i % 16 == 0 ? "\n    " : " ", image.rgba[i]);
    text += byte;
  }
  text += "\n};\n";
  return text;
}

}  // namespace tabian
