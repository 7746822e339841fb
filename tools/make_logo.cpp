// Makes LOGO.PIC (an 8-byte header and 8x8 tiles) from a PBM picture: make_logo IN.pbm OUT.PIC
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "pbm.h"

namespace {

void PutWord(std::ostream& out, int value) {
  out.put(static_cast<char>(value & 0xFF));
  out.put(static_cast<char>((value >> 8) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_logo IN.pbm OUT.PIC\n";
    return 2;
  }
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bits;
  if (!tabian::ReadPbm(argv[1], width, height, bits)) {
    std::cerr << "make_logo: " << argv[1] << ": not a readable PBM picture\n";
    return 1;
  }
  // The program accepts a logo of exactly 9008 bytes: 45 x 25 tiles.
  if (width != 360 || height != 200) {
    std::cerr << "make_logo: the picture must be 360x200 pixels, not " << width << "x" << height
              << "\n";
    return 1;
  }
  const int columns = width / 8;
  const int rows = height / 8;
  std::ostringstream out;
  PutWord(out, 0);                 // first tile column
  PutWord(out, 0);                 // top pixel row
  PutWord(out, columns - 1);       // last tile column
  PutWord(out, (rows - 1) * 8);    // bottom pixel row (of the last tile row)
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      for (int line = 0; line < 8; ++line) {
        int byte = 0;
        for (int bit = 0; bit < 8; ++bit)
          byte = (byte << 1) |
                 bits[static_cast<std::size_t>(row * 8 + line) * width + column * 8 + bit];
        out.put(static_cast<char>(byte));
      }
  std::ofstream file(argv[2], std::ios::binary);
  file << out.str();
  return file ? 0 : 1;
}
