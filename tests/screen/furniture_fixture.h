// Graphics opened through the screen rig for the drawing tests, and pixel helpers.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/pc/graph.h"
#include "screen/ink.h"
#include "support/screen_rig.h"

namespace tabian::testing {

// Graphics opened in colour (640x350) or mono (720x348) for one test through the screen rig, and
// closed after.
class OpenGraphics : public Rig {
 public:
  explicit OpenGraphics(bool mono = false, const std::string& script = "")
      : Rig({script, mono}) {}
};

// The pixel value a colour is stored as: itself in colour, 1 for any non-zero colour in mono.
inline int Stored(int colour) { return MonoMode ? (colour != 0 ? 1 : 0) : colour; }

// The active page's pixels, to compare one drawing with another.
inline std::vector<std::uint8_t> Snapshot() {
  const Surface& surface = Graph();
  const std::uint8_t* data = surface.PageData(surface.ActivePage());
  return {data, data + surface.Width() * surface.Height()};
}

// "same", or the first pixel where the two drawings differ.
inline std::string Difference(const std::vector<std::uint8_t>& got,
                              const std::vector<std::uint8_t>& want) {
  if (got.size() != want.size()) return "different sizes";
  const int width = Graph().Width();
  for (std::size_t i = 0; i < got.size(); ++i)
    if (got[i] != want[i]) {
      std::ostringstream out;
      out << "first difference at (" << static_cast<int>(i) % width << ", "
          << static_cast<int>(i) / width << "): got " << int{got[i]} << ", want " << int{want[i]};
      return out.str();
    }
  return "same";
}

// The fill style in force, read by filling a corner no test draws on.
inline int FillColourNow() {
  Bar(630, 340, 631, 341);
  return GetPixel(630, 340);
}

// A solid bar of a colour behind a drawing, so the tests see which pixels it leaves alone.
inline void Backdrop(int x1, int y1, int x2, int y2, int colour) {
  SetFillStyle(SolidFill, colour);
  Bar(x1, y1, x2, y2);
}

struct Probe {
  int x;
  int y;
  int colour;  // as given to the drawing; compared as stored
};

}  // namespace tabian::testing

namespace tabian::testing {

inline void ExpectProbes(const std::vector<Probe>& probes) {
  for (const Probe& p : probes)
    EXPECT_EQ(GetPixel(p.x, p.y), Stored(p.colour)) << "at (" << p.x << ", " << p.y << ")";
}

// Stored values along a row or a column, starting at (x, y).
inline std::vector<int> Row(int x, int y, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(GetPixel(x + i, y));
  return values;
}
inline std::vector<int> Column(int x, int y, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(GetPixel(x, y + i));
  return values;
}
inline std::vector<int> StoredAll(std::vector<int> colours) {
  for (int& c : colours) c = Stored(c);
  return colours;
}

}  // namespace tabian::testing
