// Reference runs of the virtual printer: each certificate stream the certificate tests keep is
// printed into a PDF, the PDF is checked, and each page, rendered back by poppler, is compared with
// the picture stored beside this test. TABIAN_REGENERATE=1 stores the pictures anew after an
// intended change; look at them before committing.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/printer/virtual_printer.h"
#include "support/scratch_directory.h"
#include "support/tools_on_path.h"

namespace tabian {
namespace {

namespace fs = std::filesystem;

const fs::path Streams = fs::path(TABIAN_SOURCE_DIR) / "tests/scenario/reference/certificates";
const fs::path Pictures = fs::path(TABIAN_SOURCE_DIR) / "tests/platform/printouts";
// Pages are compared at 90 dots per inch, one bit per pixel: enough to see every glyph's place.
constexpr const char* Render = "pdftoppm -r 90 -mono -png";

struct Gray {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

bool Load(const fs::path& path, Gray& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return false;
  image.format = PNG_FORMAT_GRAY;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.resize(PNG_IMAGE_SIZE(image));
  const bool read = png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr);
  png_image_free(&image);
  return read;
}

using testing::HaveTool;

class PrintoutReferenceTest : public ScratchDirectoryTest {};

TEST_F(PrintoutReferenceTest, CertificatesPrintAsTheStoredPages) {
  if (!HaveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  const bool regenerate = std::getenv("TABIAN_REGENERATE") != nullptr;
  std::vector<fs::path> streams;
  for (const auto& entry : fs::directory_iterator(Streams))
    if (entry.path().extension() == ".prn") streams.push_back(entry.path());
  std::sort(streams.begin(), streams.end());
  ASSERT_FALSE(streams.empty());
  for (const fs::path& stream : streams) {
    const std::string name = stream.stem().string();
    SCOPED_TRACE(name);
    std::string message;
    ASSERT_EQ(PrintFileToPdf(stream.string(), name + ".pdf", message), 0) << message;
    if (HaveTool("qpdf")) {
      EXPECT_EQ(std::system(("qpdf --check " + name + ".pdf >/dev/null").c_str()), 0);
    }
    ASSERT_EQ(std::system((std::string(Render) + " " + name + ".pdf " + name).c_str()), 0);
    for (int page = 1; fs::exists(name + "-" + std::to_string(page) + ".png"); ++page) {
      const std::string rendered = name + "-" + std::to_string(page) + ".png";
      const fs::path stored = Pictures / rendered;
      if (regenerate) {
        fs::create_directories(Pictures);
        fs::copy_file(rendered, stored, fs::copy_options::overwrite_existing);
        continue;
      }
      Gray expected, actual;
      ASSERT_TRUE(Load(stored, expected)) << "no stored page " << stored;
      ASSERT_TRUE(Load(rendered, actual));
      ASSERT_EQ(actual.width, expected.width);
      ASSERT_EQ(actual.height, expected.height);
      std::size_t differ = 0;
      for (std::size_t i = 0; i < actual.pixels.size(); ++i)
        if ((actual.pixels[i] < 128) != (expected.pixels[i] < 128)) ++differ;
      // Another poppler may round a scaled edge differently, a pixel here and there; one Thai
      // letter at this size is some 40 pixels, and a dot column more on every Latin stem of a
      // page some 90.
      EXPECT_LE(differ, 8u) << rendered << ": " << differ << " pixels";
    }
  }
}

}  // namespace
}  // namespace tabian
