// A fresh folder of the test's own in the system's temporary folder.
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace tabian {

// A new folder in the system's temporary folder, named stem + a part nobody holds (creating a
// taken name fails, so the folder is this caller's alone); empty when none could be made.
inline std::filesystem::path MakeScratchFolder(const std::string& stem) {
  std::random_device seed;
  std::mt19937_64 draw(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto candidate =
        std::filesystem::temp_directory_path() / (stem + std::to_string(draw() % 1000000007));
    std::error_code error;
    if (std::filesystem::create_directory(candidate, error)) return candidate;
  }
  return {};
}

}  // namespace tabian
