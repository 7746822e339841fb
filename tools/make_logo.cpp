// Makes LOGO.PIC (an 8-byte header and 8x8 tiles) from a PBM picture: make_logo IN.pbm OUT.PIC
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the next header token of a PBM, skipping "#" comments.
std::string NextToken(std::istream& in) {
  std::string token;
  while (in >> token) {
    if (token[0] != '#') return token;
    std::string rest;
    std::getline(in, rest);
  }
  return {};
}

bool ReadPbm(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& bits) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string magic = NextToken(in);
  width = std::stoi(NextToken(in));
  height = std::stoi(NextToken(in));
  bits.assign(static_cast<std::size_t>(width) * height, 0);
  if (magic == "P1") {
    for (auto& bit : bits) {
      char c = 0;
      do {
        if (!in.get(c)) return false;
        if (c == '#') {
          std::string rest;
          std::getline(in, rest);
          c = ' ';
        }
      } while (c != '0' && c != '1');
      bit = c == '1';
    }
    return true;
  }
  if (magic == "P4") {
    in.get();  // the single whitespace after the header
    const int rowBytes = (width + 7) / 8;
    std::vector<char> row(rowBytes);
    for (int y = 0; y < height; ++y) {
      if (!in.read(row.data(), rowBytes)) return false;
      for (int x = 0; x < width; ++x)
        bits[static_cast<std::size_t>(y) * width + x] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
    return true;
  }
  return false;
}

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
  if (!ReadPbm(argv[1], width, height, bits)) {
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
