// Fuzz target: any bytes as LOGO.PIC, tested and drawn as start-up does.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "platform/pc/graph.h"
#include "platform/backends/headless.h"
#include "platform/pc/program_end.h"
#include "text/counted_string.h"
#include "shell/opening_screens.h"
#include "support/scratch_folder.h"

namespace tabian::fuzz {

namespace {

constexpr std::size_t LogoSize = 9008;

// One headless screen and one scratch directory for the whole run.
void Prepare() {
  static std::unique_ptr<HeadlessBackend> backend;
  if (backend) return;
  const std::filesystem::path folder = MakeScratchFolder("tabian-fuzz-");
  std::error_code error;
  if (folder.empty()) std::abort();
  std::filesystem::current_path(folder, error);
  if (error) std::abort();
  backend = std::make_unique<HeadlessBackend>(HeadlessSettings{});
  InitGraph(EgaVgaDriver, VgaMed);
}

void WriteLogo(const std::vector<std::uint8_t>& bytes) {
  std::ofstream file("LOGO.PIC", std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) std::abort();
}

}  // namespace

int FuzzLogo(const std::uint8_t* data, std::size_t size) {
  Prepare();
  std::vector<std::uint8_t> bytes(data, data + size);
  // Most inputs are made the one size the test takes, so the drawing is reached.
  if (size > 0 && (data[0] & 1) != 0) bytes.resize(LogoSize, 0);
  WriteLogo(bytes);
  try {
    const bool accepted = CheckLogoFile();
    if (accepted != (bytes.size() == LogoSize)) std::abort();
    if (accepted) ShowLogo(145, 85, CountedString::Ascii("LOGO.PIC"), 14);
  } catch (const RunTimeError& error) {
    // A header that asks for more tiles than the file holds reads past its end.
    if (error.Code() != 100) std::abort();
  }
  return 0;
}

}  // namespace tabian::fuzz

TABIAN_FUZZ_ENTRY(FuzzLogo)
