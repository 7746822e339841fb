// Fuzz target: any bytes as LOGO.PIC, tested and drawn as start-up does.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/program_end.h"
#include "text/counted_string.h"
#include "shell/opening_screens.h"

namespace tabian::fuzz {

namespace {

constexpr std::size_t LogoSize = 9008;

// One headless screen and one scratch directory for the whole run.
void Prepare() {
  static std::unique_ptr<HeadlessBackend> backend;
  if (backend) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "tabian-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) std::abort();
  backend = std::make_unique<HeadlessBackend>(HeadlessSettings{});
  InitGraph(EgaVgaDriver, VgaMed);
}

void WriteLogo(const std::vector<std::uint8_t>& bytes) {
  const int file = ::open("LOGO.PIC", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0 || ::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    std::abort();
  ::close(file);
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
