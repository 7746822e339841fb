// Reading the PBM pictures the shipped logo and the desktop icon are drawn from (plain P1 and
// raw P4), one bit a pixel, 1 for the picture colour.
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

namespace tabian {

// Reads the next header token of a PBM, skipping "#" comments.
inline std::string NextToken(std::istream& in) {
  std::string token;
  while (in >> token) {
    if (token[0] != '#') return token;
    std::string rest;
    std::getline(in, rest);
  }
  return {};
}

inline bool ReadPbm(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& bits) {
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

}  // namespace tabian
