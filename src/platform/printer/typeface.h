// The national typeface for the typeset style: a TrueType face loaded whole, Thai shaped with
// HarfBuzz (marks placed by the face's own positioning, SARA AM as the face wants it), and the
// subset of it a document uses.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tabian {

// One glyph of a shaped run: its position from the run's origin on the baseline, in the units
// the run was shaped at, y upwards.
struct ShapedGlyph {
  unsigned glyph = 0;
  double x = 0;
  double y = 0;
};

struct ShapedRun {
  std::vector<ShapedGlyph> glyphs;
  double width = 0;  // the advance of the whole run
  // Each glyph's text where a glyph stands for letters of its own (a letter, or a letter with
  // the marks the face draws on it), for a document's text map.
  std::vector<std::pair<unsigned, std::string>> texts;
};

struct TypefaceMetrics {
  int unitsPerEm = 1000;
  int ascender = 0;
  int descender = 0;
  int capHeight = 0;
  int box[4] = {0, 0, 0, 0};  // xMin, yMin, xMax, yMax
};

class Typeface {
 public:
  // The face in the font file at path; null with a one-line error when it cannot be read or
  // holds no face.
  static std::shared_ptr<const Typeface> Load(const std::string& path, std::string& error);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  // The text (UTF-8) shaped at body `size` (an em of `size` units).
  ShapedRun Shape(const std::string& text, double size) const;
  // How far right of its origin a glyph's ink begins, at body `size`.
  double InkLeft(unsigned glyph, double size) const;
  // A glyph's advance in 1/1000 of the em, as a PDF's width table gives it.
  int Advance(unsigned glyph) const;
  const TypefaceMetrics& Metrics() const { return metrics_; }
  // The family name the face gives itself, without spaces.
  const std::string& Name() const { return name_; }
  // The face with only `glyphs` (and .notdef) left in it, every glyph at its own number; empty
  // when the subsetter fails.
  std::string Subset(const std::set<unsigned>& glyphs) const;
  // The whole face's bytes, as loaded.
  const std::string& Bytes() const { return bytes_; }

 private:
  struct Faces;
  Typeface() = default;
  std::string bytes_;
  std::string name_;
  TypefaceMetrics metrics_;
  std::unique_ptr<Faces> faces_;
};

// Where the face is looked for: beside the program's shipped data (Windows ships it there), then
// the system's fonts folder; empty when nowhere.
std::string FindTypeface();

}  // namespace tabian
