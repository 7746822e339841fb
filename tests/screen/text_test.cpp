// PutText: pens, skipped code 96, marks over the code before, the colour in force.
#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <vector>

#include "furniture_fixture.h"
#include "platform/pc/graph.h"
#include "text/counted_string.h"
#include "screen/font.h"
#include "screen/text.h"

namespace tabian::testing {
namespace {

// What drawing the codes one by one with DrawGlyph at the given pens leaves on a clean page.
std::vector<std::uint8_t> Expected(std::initializer_list<std::tuple<std::uint8_t, std::uint8_t, int>> glyphs,
                                   int y) {
  ClearViewPort();
  for (auto [code, prev, x] : glyphs) {
    int penX = x;
    int penY = y;
    DrawGlyph(code, prev, penX, penY);
  }
  std::vector<std::uint8_t> want = Snapshot();
  ClearViewPort();
  return want;
}

TEST(PutText, EmptyTextsDrawNothing) {
  OpenGraphics graphics;
  const std::vector<std::uint8_t> clean = Snapshot();
  PutText(100, 50, CountedString{});
  PutText(100, 50, CountedString{96});
  PutText(100, 50, CountedString{96, 96, 96});
  EXPECT_EQ(Difference(Snapshot(), clean), "same");
}

TEST(PutText, CodeNinetySixTakesNoCell) {
  OpenGraphics graphics;
  SetColor(14);
  const auto want = Expected({{65, 32, 100}, {66, 65, 108}}, 50);
  PutText(100, 50, CountedString{65, 96, 66});
  EXPECT_EQ(Difference(Snapshot(), want), "same");
  EXPECT_EQ(GetColor(), 14);
}

TEST(PutText, MarksSitOnTheCellBeforeAndEmptyCodesAdvance) {
  OpenGraphics graphics;
  // KO KAI, SARA I, MAI EK (raised after the vowel), an empty code, NO NU, SARA AM, MAI THO.
  const auto want = Expected(
      {{161, 32, 40}, {217, 161, 48}, {224, 217, 48}, {183, 1, 56}, {207, 183, 64}, {225, 207, 72}},
      80);
  PutText(40, 80, CountedString{161, 217, 224, 1, 183, 207, 225});
  EXPECT_EQ(Difference(Snapshot(), want), "same");
}

TEST(PutText, AMarkFirstIsPlacedAsAfterASpace) {
  OpenGraphics graphics;
  const auto want = Expected({{224, 32, 100}}, 50);
  PutText(100, 50, CountedString{224});
  EXPECT_EQ(Difference(Snapshot(), want), "same");
}

}  // namespace
}  // namespace tabian::testing
