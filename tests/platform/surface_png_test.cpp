// Screenshots: SavePng writes the visual page as the operator sees it, scaled, readable by libpng.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/formats/png.h"
#include "platform/services/surface.h"
#include "support/scratch_folder.h"

namespace tabian {
namespace {

struct ReadPicture {
  bool ok = false;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  // Packs a pixel as 0xRRGGBB, to be compared with plain constants. The coordinates are not
  // checked, so they must lie inside a picture that was read.
  std::uint32_t At(int x, int y) const {
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
};

// Reads through libpng rather than the program's own code, so the writer is checked by an
// independent reader. On a failure ok stays false, and the size is 0 x 0 if not even the header
// could be read.
ReadPicture ReadPng(const std::string& path) {
  ReadPicture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return picture;
  // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format asked for.
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  picture.ok = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
  return picture;
}

class SavePngTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = MakeScratchFolder("tabian-png-");
    ASSERT_FALSE(directory_.empty());
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed removal cannot fail the test.
    std::filesystem::remove_all(directory_, ignored);
  }
  std::string InDirectory(const std::string& name) const { return (directory_ / name).string(); }

  std::filesystem::path directory_;
};

TEST_F(SavePngTest, WritesTheVisualPageScaledInTheColoursShown) {
  struct Case {
    bool mono;
    int scale;
    int width, height;
  };
  for (const Case& c : {Case{false, 1, 640, 350}, Case{false, 2, 1280, 700},
                        Case{true, 1, 720, 348}, Case{true, 3, 2160, 1044}}) {
    Surface surface(c.mono);
    surface.PutPixel(3, 2, 12);
    surface.SetActivePage(1);
    surface.PutPixel(5, 4, 14);  // not on the page shown
    // Changed after the drawing, yet it must show in every undrawn pixel of the colour picture;
    // the mono picture keeps its black background.
    surface.SetBkColor(1);
    const std::string name = InDirectory("shot.png");
    ASSERT_TRUE(SavePng(surface, name, c.scale));
    const ReadPicture picture = ReadPng(name);
    ASSERT_TRUE(picture.ok) << "scale " << c.scale;
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    const std::uint32_t drawn = c.mono ? 0xFFFFFF : 0xFF5555;
    const std::uint32_t background = c.mono ? 0x000000 : 0x0000AA;
    const int s = c.scale;
    // The drawn pixel fills its whole s x s block and no more.
    EXPECT_EQ(picture.At(3 * s, 2 * s), drawn);
    EXPECT_EQ(picture.At(4 * s - 1, 3 * s - 1), drawn);
    EXPECT_EQ(picture.At(4 * s, 2 * s), background);
    EXPECT_EQ(picture.At(3 * s, 3 * s), background);
    EXPECT_EQ(picture.At(5 * s, 4 * s), background) << "the hidden page is not saved";
    EXPECT_EQ(picture.At(c.width - 1, c.height - 1), background);
  }
}

TEST_F(SavePngTest, ReportsAFileItCannotWrite) {
  Surface surface(false);
  // The folder in the path does not exist, so the file cannot be created, and SavePng must return
  // false.
  EXPECT_FALSE(SavePng(surface, InDirectory("no-such-directory/shot.png")));
}

}  // namespace
}  // namespace tabian
