// Makes the program's icon from the logo's picture (icon/icon_picture.h), as one of:
//   make_icon IN.pbm SIZE OUT.png        the Linux desktop's icon at one size
//   make_icon IN.pbm OUT.ico             Windows' icon: 16, 24, 32, 48 and 256 pixels
//   make_icon IN.pbm SIZE OUT.inc        the window's own icon, compiled into the program
//   make_icon IN.pbm OUT.svg             the desktop's scalable icon
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "icon/icon_files.h"
#include "icon/icon_picture.h"
#include "pbm.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (out) return true;
  std::cerr << "make_icon: " << path << " cannot be written\n";
  return false;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

// The sizes Windows asks an icon for: the small title bar and lists, the desktop at 100 % to
// 150 %, and the large views.
constexpr int WindowsSizes[] = {16, 24, 32, 48, 256};

}  // namespace

int main(int argc, char** argv) {
  const bool ico = argc == 3 && EndsWith(argv[2], ".ico");
  const bool svg = argc == 3 && EndsWith(argv[2], ".svg");
  const bool sized = argc == 4 && (EndsWith(argv[3], ".png") || EndsWith(argv[3], ".inc"));
  if (!ico && !svg && !sized) {
    std::cerr << "usage: make_icon IN.pbm SIZE OUT.png | make_icon IN.pbm OUT.ico | "
                 "make_icon IN.pbm SIZE OUT.inc | make_icon IN.pbm OUT.svg\n";
    return 2;
  }
  int width = 0, height = 0;
  std::vector<std::uint8_t> bits;
  if (!tabian::ReadPbm(argv[1], width, height, bits)) {
    std::cerr << "make_icon: " << argv[1] << ": not a readable PBM picture\n";
    return 1;
  }
  const auto drawn = [&](int size) {
    return tabian::IconImage{size, tabian::DrawIcon(bits, width, height, size)};
  };
  std::string error;
  if (svg) return WriteBytes(argv[2], tabian::IconSvg(bits, width, height)) ? 0 : 1;
  if (ico) {
    std::vector<tabian::IconImage> images;
    for (const int size : WindowsSizes) images.push_back(drawn(size));
    const auto file = tabian::IcoOfIcons(images, error);
    if (!file) {
      std::cerr << "make_icon: " << error << "\n";
      return 1;
    }
    return WriteBytes(argv[2], *file) ? 0 : 1;
  }
  const int size = std::stoi(argv[2]);
  if (size < 1 || size > 1024) {
    std::cerr << "make_icon: " << argv[2] << ": not a size from 1 to 1024\n";
    return 2;
  }
  const std::string out = argv[3];
  if (EndsWith(out, ".inc")) return WriteBytes(out, tabian::IncludeOfIcon(drawn(size))) ? 0 : 1;
  const auto png = tabian::PngOfIcon(drawn(size), error);
  if (!png) {
    std::cerr << "make_icon: " << out << " cannot be written: " << error << "\n";
    return 1;
  }
  return WriteBytes(out, *png) ? 0 : 1;
}
