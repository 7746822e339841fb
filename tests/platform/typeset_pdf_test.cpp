// The typeset PDF: one embedded subset of the face with its text map, real text that reads back
// as the Thai set, condensing that never overruns a run's room, and the virtual printer's jobs of
// set pages beside its jobs of printer bytes.
#include "platform/printer/typeset_pdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/printer/typeset_raster.h"
#include "platform/printer/virtual_printer.h"
#include "support/scratch_directory.h"
#include "support/tools_on_path.h"

namespace tabian {
namespace {

using testing::HaveTool;

// An empty path from FindTypeface becomes a null face, which NEED_FACE turns into a skip. The
// load's error text is dropped.
std::shared_ptr<const Typeface> Face() {
  std::string error;
  const std::string path = FindTypeface();
  return path.empty() ? nullptr : Typeface::Load(path, error);
}

// GTEST_SKIP returns from the function it stands in, so this has to be used in the test's own body
// and not in a helper. The do-while makes it one statement that takes a semicolon.
#define NEED_FACE(face)                                                       \
  do {                                                                        \
    if (!(face)) GTEST_SKIP() << "Laksaman (fonts-tlwg-laksaman-ttf) is not installed"; \
  } while (false)

// A room of 0 sets no limit on the width. The size of 53 is repeated in the condensing test, which
// measures the natural width at 53 and checks whether a run was set smaller, so the two must
// change together.
SetRun SetRunOf(const std::string& text, double x, double baseline, double room = 0) {
  SetRun run;
  run.text = text;
  run.x = x;
  run.baseline = baseline;
  run.size = 53;
  run.room = room;
  return run;
}

// Runs the writer from the first page to Finish and gathers what it puts out. The checks are
// EXPECT because ASSERT returns without a value, which a function that returns a string cannot do.
std::string PdfOf(const std::shared_ptr<const Typeface>& face, const std::vector<SetPage>& pages) {
  std::string pdf;
  TypesetPdf writer(
      [&pdf](const std::uint8_t* bytes, std::size_t count) {
        pdf.append(reinterpret_cast<const char*>(bytes), count);
        return true;
      },
      face);
  for (const SetPage& page : pages) EXPECT_TRUE(writer.AddPage(page));
  EXPECT_TRUE(writer.Finish());
  return pdf;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class TypesetPdfTest : public ScratchDirectoryTest {};

TEST_F(TypesetPdfTest, OneSubsetOfTheFaceWithItsTextMapAndTextThatReadsBackExact) {
  const auto face = Face();
  NEED_FACE(face);
  // The marks of every kind the certificate's fields hold: stacked, SARA AM with a tone, lower.
  const std::vector<std::string> words = {"นางสาวกัญญารัตน์", "ศรีสุข", "น้ำฝน", "ฤดี", "ปู่ฟื้น",
                                          "กตัญญู", "12345"};
  SetPage page;
  // The baselines run from 600 to 1200 in steps of 100, so each word stands on a line of its own
  // and is read back apart from its neighbours.
  for (std::size_t i = 0; i < words.size(); ++i) page.runs.push_back(SetRunOf(words[i], 500, 600 + 100 * i));
  page.frames.push_back({300, 300, 900, 1000, 2.5});
  SetPage second;
  second.runs.push_back(SetRunOf("หน้าสอง", 500, 600));
  const std::string pdf = PdfOf(face, {page, second});
  // These searches read the raw bytes of the file, so they hold only while the font dictionaries
  // are written uncompressed.
  EXPECT_EQ(Count(pdf, "/Subtype /Type0"), 1);
  EXPECT_EQ(Count(pdf, "/FontFile2"), 1) << "the face embedded once for every page";
  EXPECT_NE(pdf.find("/Encoding /Identity-H"), std::string::npos);
  EXPECT_NE(pdf.find("/ToUnicode"), std::string::npos);
  EXPECT_NE(pdf.find("/PrintScaling /None"), std::string::npos);
  EXPECT_NE(pdf.find("+Laksaman"), std::string::npos) << "a subset's name";
  // A creation time or a random subset tag in the file would break this.
  EXPECT_EQ(PdfOf(face, {page, second}), pdf) << "the same pages give the same bytes";

  WriteFile("set.pdf", pdf);
  if (HaveTool("qpdf")) {
    EXPECT_EQ(std::system("qpdf --check set.pdf >/dev/null 2>&1"), 0);
  }
  // The checks on the bytes have run by now, so a machine without pdftotext skips only the reading
  // back.
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  ASSERT_EQ(std::system("pdftotext -f 1 -l 1 set.pdf text.txt"), 0);
  const std::string text = ReadFile("text.txt");
  for (const std::string& word : words) EXPECT_NE(text.find(word), std::string::npos) << word;
  if (HaveTool("pdffonts")) {
    ASSERT_EQ(std::system("pdffonts set.pdf > fonts.txt"), 0);
    const std::string fonts = ReadFile("fonts.txt");
    EXPECT_NE(fonts.find("CID TrueType"), std::string::npos) << fonts;
    // The three words are the emb, sub and uni columns of pdffonts, side by side in its table.
    EXPECT_NE(fonts.find("yes yes yes"), std::string::npos) << "embedded, a subset, a text map";
  }
}

TEST_F(TypesetPdfTest, ARunIsCondensedToItsRoomAndNeverWiderThanIt) {
  const auto face = Face();
  NEED_FACE(face);
  const std::string text = "เด็กหญิงกัญญารัตน์";
  // The width at full size and scale 1, from which each case's room is worked out.
  const double natural = face->Shape(text, 53).width;
  const struct {
    double room;  // as a share of the natural width; 0 for no room limit
    // The horizontal scale expected. It follows the room down to 0.8 and stops there.
    double scale;
    // Whether the size must drop below 53 because condensing alone is not enough. With half the
    // natural width as room, the scale stays at 0.8 and the size makes up the rest: 53 * 0.5 / 0.8
    // is about 33, if width goes with size.
    bool smaller;
  } cases[] = {{0, 1, false}, {1.2, 1, false}, {1, 1, false}, {0.9, 0.9, false},
               {0.8, 0.8, false}, {0.5, 0.8, true}};
  for (const auto& c : cases) {
    const PlacedRun placed = PlaceRun(*face, SetRunOf(text, 100, 500, c.room * natural));
    EXPECT_NEAR(placed.scale, c.scale, 1e-9) << c.room;
    EXPECT_EQ(placed.size < 53 - 1e-9, c.smaller) << c.room;
    // A room of 0 means no limit, so there is no width to hold the run to.
    if (c.room > 0) {
      const double width = face->Shape(text, placed.size).width * placed.scale;
      EXPECT_LE(width, c.room * natural + 1e-6) << c.room;
    }
  }
}

TEST_F(TypesetPdfTest, TheDrawnPageStandsWhereThePdfPutsItsRunsAndFrames) {
  const auto face = Face();
  NEED_FACE(face);
  SetPage page;
  page.runs.push_back(SetRunOf("ทดสอบ", 1000, 800));
  page.frames.push_back({300, 300, 900, 1000, 2.5});
  PageBitmap bitmap;
  ASSERT_TRUE(DrawSetPage(*face, page, bitmap));
  ASSERT_TRUE(bitmap.inked);
  // The frame's corners, and no ink inside it.
  EXPECT_TRUE(bitmap.Ink(600, 600));
  // The bitmap has two dots to each unit of the page: the frame's corner at 900, 1000 is dot 1800,
  // 2000, and the run at 1000, 800 starts near dot 2000 on the baseline 1600.
  EXPECT_TRUE(bitmap.Ink(1800, 2000));
  EXPECT_FALSE(bitmap.Ink(1200, 1200));
  // The run's ink begins at its left edge, within a side bearing, and sits on its baseline.
  int left = bitmap.width, bottom = 0;
  // The window starts at x 1900, right of the frame's edge at 1800, so only the run's ink is
  // measured. If it holds no ink, left stays at the bitmap's width and bottom at 0, and both
  // checks below fail.
  for (int y = 1300; y < 1800; ++y)
    for (int x = 1900; x < 3000; ++x)
      if (bitmap.Ink(x, y)) left = std::min(left, x), bottom = std::max(bottom, y);
  EXPECT_NEAR(left, 2000, 12);
  // None of these letters hangs below the baseline, so the lowest ink marks it.
  EXPECT_NEAR(bottom, 1600, 6);
}

TEST_F(TypesetPdfTest, SetPagesAreAJobOfTheirOwnAndAMissingFaceIsSaidAndSetsNothing) {
  const auto face = Face();
  NEED_FACE(face);
  SetPage page;
  page.runs.push_back(SetRunOf("ทดสอบ", 1000, 800));
  int stamps = 0;
  {
    // The clock stands still at 0, so no job here ends by idling. The counter gives each job a
    // name of its own, which shows where one job stops and the next begins.
    VirtualPrinterPort port("out/", [&stamps] { return "job" + std::to_string(++stamps); },
                            [] { return std::int64_t{0}; });
    ASSERT_TRUE(port.WriteSetPage(page));
    ASSERT_TRUE(port.WriteSetPage(page));
    const std::string bytes = "Printer bytes\r\n\f";
    // No EndJob comes between the set pages and these bytes: the change of kind itself must close
    // the first job.
    ASSERT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    port.EndJob();
  }
  const std::string set = ReadFile("out/job1.pdf");
  EXPECT_NE(set.find("/Count 2"), std::string::npos) << "two set pages, one job";
  EXPECT_NE(set.find("/FontFile2"), std::string::npos);
  EXPECT_EQ(ReadFile("out/job2.pdf").find("/FontFile2"), std::string::npos)
      << "the printer's bytes after them are a job of the dot style";

  VirtualPrinterPort none("none/");
  // The lookup is replaced by one that finds nothing, so the case of a missing face can run on a
  // machine that has it.
  none.FindTypefaceWith([] { return std::string(); });
  EXPECT_FALSE(none.WriteSetPage(page));
  EXPECT_NE(none.TakeNotice().find("Laksaman"), std::string::npos);
  none.EndJob();
  // The page was refused before anything was put out, so not even the folder is made.
  EXPECT_FALSE(std::filesystem::exists("none"));
}

TEST_F(TypesetPdfTest, ThePrinterOffsetMovesEverySetPageAsItMovesThePrintedOnes) {
  const auto face = Face();
  NEED_FACE(face);
  SetPage page;
  page.runs.push_back(SetRunOf("ทดสอบ", 1000, 800));
  page.frames.push_back({300, 300, 900, 1000, 2.5});
  // The ink's bounding box of the page a port keeps, moved by `offset`.
  const auto box = [&](PrintOffset offset, const std::string& folder) {
    VirtualPrinterPort port(folder);
    port.KeepPages();
    port.SetPrintOffset(offset);
    EXPECT_TRUE(port.WriteSetPage(page));
    port.EndJob();
    PagePicture picture;
    // LastPages is tested first, so a port that kept nothing fails the check instead of being read
    // through a null pointer.
    EXPECT_TRUE(port.LastPages() && port.LastPages()->Unpack(0, picture));
    int left = picture.width, top = picture.height;
    // Rows are rowBytes apart and the leftmost dot is a byte's highest bit: x = 10 is byte 1,
    // shifted right by 5. Both minima come from the frame, which lies left of the run and above
    // it.
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        if ((picture.bits[static_cast<std::size_t>(y) * picture.rowBytes + x / 8] >> (7 - x % 8)) & 1)
          left = std::min(left, x), top = std::min(top, y);
    return std::pair<int, int>(left, top);
  };
  const auto still = box({}, "still/");
  const auto moved = box({50, -30}, "moved/");
  // +5.0 mm and -3.0 mm at 720 dots per inch.
  EXPECT_NEAR(moved.first - still.first, 142, 1);
  EXPECT_NEAR(moved.second - still.second, -85, 1);
}

}  // namespace
}  // namespace tabian
