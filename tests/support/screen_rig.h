// The one screen rig of the tests: a fresh temporary directory as the current one, the headless
// backend with a key script and a clock, graphics opened in colour or mono, the visual page
// recorded at every key read, and the pixels a text sets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/headless.h"
#include "text/counted_string.h"

namespace tabian::testing {

// One visual page as the operator saw it, in the 640x350 layout's coordinates (the mono
// viewport's 40 pixels are added here).
struct Page {
  int width = 0;
  int height = 0;
  int offset = 0;
  std::vector<std::uint8_t> pixels;
  int At(int x, int y) const;
  // The pixels of colour `value` in the rectangle, as (x, y) pairs in layout coordinates.
  std::vector<std::pair<int, int>> Where(int value, int x1, int y1, int x2, int y2) const;
};

struct RigOptions {
  std::string keys;
  bool mono = false;
  std::string clock = "2026-03-05T09:05:07";  // a Thursday
};

class Rig {
 public:
  explicit Rig(const RigOptions& options = {});
  ~Rig();
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  HeadlessBackend& Backend() { return *backend_; }
  // The visual page at each key read so far (ReadKeyCodes and ReadChar).
  const std::vector<Page>& Reads() const;
  Page Visual() const;
  std::filesystem::path Directory() const { return directory_; }
  std::filesystem::path PathOf(const std::string& name) const { return directory_ / name; }
  void WriteFile(const std::string& name, const std::string& bytes) const;
  std::string ReadFile(const std::string& name) const;
  // How often the speaker played this frequency: Beep is 440 Hz, Chirp 1500 Hz.
  int Sounds(int hertz) const;
  int Beeps() const { return Sounds(440); }
  int Chirps() const { return Sounds(1500); }
  // Saves the visual page for a person to look at (scale 2), next to the test's directory.
  void Save(const std::string& name) const;

 private:
  std::filesystem::path directory_;
  std::filesystem::path previous_;
  // The installed data folder is switched off for the rig's life (put back after): its files are
  // the rig directory's alone, never the build tree's shipped logo and help.
  std::optional<std::string> previousData_;
  std::unique_ptr<HeadlessBackend> backend_;
  struct Snoop;
  std::unique_ptr<Snoop> snoop_;
};

// The pixels a text sets when drawn at (x, y), found by drawing it on the hidden page of a
// fresh surface region; layout coordinates.
std::vector<std::pair<int, int>> TextPixels(int x, int y, const CountedString& text);

// The same as a 640x350 mask of the layout, true where the text sets a pixel.
std::vector<bool> TextMask(int x, int y, const CountedString& text);

// The codes of a text as decimal numbers, for messages that show what was stored.
std::string Codes(const CountedString& text);

// The text drawn in colour `value` at (x, y): every pixel of its glyphs has that value.
void ExpectText(const Page& page, int x, int y, const CountedString& text, int value,
                const std::string& what);

// The seven-segment characters shown by the big clock with its top-left at (x, y), drawn in
// pixel value `lit`; '?' for a cell that is no digit or colon.
std::string ReadBigText(const Page& page, int x, int y, int cells, int lit);

}  // namespace tabian::testing
