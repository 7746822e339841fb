// A headless run of the settings screens in a fresh directory, with the active page kept at
// every key read.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/key_script.h"
#include "platform/services.h"
#include "screen/counted_string.h"
#include "screen/ink.h"
#include "screen/text.h"

namespace tabian::testing {

// Gives a settings-screen test its own working directory, a scripted keyboard and an open graphics
// screen, and undoes them at the end of the scope. The constructor puts a recorder between the
// program and the backend's keyboard, so each key the program reads first stores a copy of the
// active page and then takes the next key of the script. Working directory, services and graphics
// are process-wide state, so rigs should not overlap.
class SettingsRig {
 public:
  explicit SettingsRig(const std::string& keys) {
    previous_ = std::filesystem::current_path();
    std::random_device random;
    // Process number and random number together keep test processes running side by side out of
    // each other's directories.
    directory_ = std::filesystem::temp_directory_path() /
                 ("tabian-print-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    std::filesystem::create_directories(directory_);
    std::filesystem::current_path(directory_);

    HeadlessSettings settings;
    settings.script = ParseKeyScript(keys);
    backend_ = std::make_unique<HeadlessBackend>(std::move(settings));
    Services services = Platform();
    // The present keyboard is kept before the recorder replaces it; in the other order the
    // recorder would forward to itself without end.
    reads_.inner = services.keyboard;
    services.keyboard = &reads_;
    InstallServices(services);
    MonoMode = false;
    InitGraph(EgaVgaDriver, VgaMed);
    SetFillStyle(SolidFill, GetColor());
  }
  ~SettingsRig() {
    if (GraphOpen()) CloseGraph();
    backend_.reset();
    // The process leaves the directory before it is deleted, and the error_code overload keeps a
    // failed removal from throwing out of the destructor.
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  // The installed services point at this object's recorder, and a copy would delete the same
  // directory a second time.
  SettingsRig(const SettingsRig&) = delete;
  SettingsRig& operator=(const SettingsRig&) = delete;

  std::filesystem::path PathOf(const std::string& name) const { return directory_ / name; }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  // A file that does not exist reads as an empty string, just like an empty one.
  std::string ReadFile(const std::string& name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    std::stringstream whole;
    whole << file.rdbuf();
    return whole.str();
  }

  int Beeps() const {
    int count = 0;
    for (const SpeakerEvent& e : backend_->SpeakerEvents()) count += e.hertz == 440;
    return count;
  }
  // The active page at each key read so far, and now.
  const std::vector<std::vector<std::uint8_t>>& PagesAtReads() const { return reads_.pages; }
  static std::vector<std::uint8_t> PageNow() { return Copy(); }

 private:
  static std::vector<std::uint8_t> Copy() {
    const Surface& surface = Graph();
    const std::uint8_t* data = surface.PageData(surface.ActivePage());
    return {data, data + surface.Width() * surface.Height()};
  }
  struct ReadRecorder : Keyboard {
    Keyboard* inner = nullptr;
    std::vector<std::vector<std::uint8_t>> pages;
    KeyPair ReadKey() override {
      // Copied before the key is fetched, so entry 0 shows the screen as it stood before the first
      // key took effect.
      pages.push_back(Copy());
      return inner->ReadKey();
    }
    bool KeyWaiting() override { return inner->KeyWaiting(); }
  };

  std::filesystem::path directory_;
  std::filesystem::path previous_;
  std::unique_ptr<HeadlessBackend> backend_;
  ReadRecorder reads_;
};

// Pages are stored row by row, one byte a pixel: (3, 2) is at 2 * 640 + 3 = 1283.
inline int PixelOf(const std::vector<std::uint8_t>& page, int x, int y) { return page[y * 640 + x]; }

// Where a text drawn at (x, y) sets pixels, found on the other page: a 640x350 mask.
inline std::vector<bool> TextMask(int x, int y, const CountedString& text) {
  const int page = Graph().ActivePage();
  // The flip works between pages 0 and 1 only. That other page is wiped before and after, and the
  // colour stays 15.
  SetActivePage(1 - page);
  ClearViewPort();
  SetColor(15);
  PutText(x, y, text);
  std::vector<bool> mask(640 * 350);
  for (int py = 0; py < 350; ++py)
    for (int px = 0; px < 640; ++px) mask[py * 640 + px] = GetPixel(px, py) != 0;
  ClearViewPort();
  SetActivePage(page);
  return mask;
}

inline std::string Codes(const CountedString& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) {
    if (i) out += ' ';
    out += std::to_string(text[i]);
  }
  return out;
}

}  // namespace tabian::testing
