// The virtual printer's PDF and jobs: the file reads back as the pages printed, a job becomes one
// PDF under its start time only when it is whole, and a print file renders or is refused cleanly.
#include "platform/printer/virtual_printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/pc/file_steps.h"
#include "platform/printer/printer_port.h"
#include "support/scratch_directory.h"
#include "support/tools_on_path.h"

namespace tabian {
namespace {

namespace fs = std::filesystem;

// Feeds the whole stream at once to a sink that never fails and returns the PDF's bytes, or an
// empty string if the job printed nothing. Other tests take this result as the expected file.
std::string Pdf(const std::string& stream) {
  std::string pdf;
  VirtualPrinter printer([&pdf](const std::uint8_t* bytes, std::size_t count) {
    pdf.append(reinterpret_cast<const char*>(bytes), count);
    return true;
  });
  printer.Feed({reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()});
  printer.EndJob();
  return pdf;
}

using testing::HaveTool;

// Some literals are split because a \x escape takes in every hex digit that follows: "\x1bE" would
// be one escape, not ESC and the letter E. The two form feeds make it two pages.
const std::string SampleStream =
    "\x1bl\x0a\x1b" "3\x13\x1bx\x01\x1bM\r\n"
    " \xe0 \xe1 \r\n\xa1\xb7\xa1\xc7\xa1 \r\n   \xd7 \r\n"
    "\x1b" "EEmphasised\x1b" "F \x0e" "wide\x14 \x1b-1under\x1b-0\r\n\f"
    "Second page\r\n\f";

class VirtualPrinterTest : public ScratchDirectoryTest {};

TEST_F(VirtualPrinterTest, PdfReadsBackAsThePagesPrinted) {
  // The rest of the test compares rendered dots, so without the renderer there is nothing left to
  // check.
  if (!HaveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  std::vector<PageBitmap> pages;
  {
    // The same stream drawn straight to bitmaps, without a PDF, is what the rendered file is held
    // to. The callback copies each page, so the pages outlive the raster and the printer.
    PageRaster raster([&pages](const PageBitmap& page) { pages.push_back(page); });
    EscpPrinter printer(raster);
    printer.Feed({reinterpret_cast<const std::uint8_t*>(SampleStream.data()), SampleStream.size()});
    printer.EndJob();
  }
  ASSERT_EQ(pages.size(), 2u);
  WriteFile("job.pdf", Pdf(SampleStream));
  if (HaveTool("qpdf")) {
    EXPECT_EQ(std::system("qpdf --check job.pdf >/dev/null 2>&1"), 0);
  }
  // Scaling to exactly the paper's dots gives one pixel to a dot, and -mono gives one bit to a
  // pixel, so the two pictures can be compared without any tolerance.
  const std::string render = "pdftoppm -scale-to-x " + std::to_string(PaperWidth) +
                             " -scale-to-y " + std::to_string(PaperHeight) + " -mono job.pdf page";
  ASSERT_EQ(std::system(render.c_str()), 0);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string pbm = ReadFile("page-" + std::to_string(p + 1) + ".pbm");
    const std::string header = "P4\n" + std::to_string(PaperWidth) + " " +
                               std::to_string(PaperHeight) + "\n";
    ASSERT_EQ(pbm.substr(0, header.size()), header);
    const std::string bits = pbm.substr(header.size());
    // A P4 file is its header and then packed rows. The sizes must agree before the loop below
    // uses one index for both.
    ASSERT_EQ(bits.size(), pages[p].bits.size());
    // This counts bytes that differ, not dots. Even one is a failure.
    int differ = 0;
    for (std::size_t i = 0; i < bits.size(); ++i)
      if (static_cast<std::uint8_t>(bits[i]) != pages[p].bits[i]) ++differ;
    EXPECT_EQ(differ, 0) << "page " << p + 1;
  }
}

TEST_F(VirtualPrinterTest, PdfBytesDependOnThePagesAlone) {
  const std::string first = Pdf(SampleStream);
  // The tests that compare a file with the result of Pdf() rest on this: two runs over one stream
  // must agree to the byte.
  EXPECT_EQ(first, Pdf(SampleStream));
  EXPECT_EQ(first.substr(0, 8), "%PDF-1.4");
  EXPECT_EQ(first.find("CreationDate"), std::string::npos);
  EXPECT_TRUE(Pdf("\x1b@\x1bM").empty()) << "a job that prints nothing is no PDF";
}

TEST_F(VirtualPrinterTest, AnOutputThatFailsStopsThePdfAndIsReported) {
  // The disk fills after the first page's bytes: the second page and the tail are not written.
  std::size_t room = Pdf("First\r\n\f").size() - 200;
  std::string written;
  VirtualPrinter printer([&](const std::uint8_t* bytes, std::size_t count) {
    // A write that does not fit is refused whole. The room is 200 bytes short of a complete
    // one-page PDF, so the output must fail before the two-page file is done.
    if (count > room) return false;
    room -= count;
    written.append(reinterpret_cast<const char*>(bytes), count);
    return true;
  });
  const std::string stream = "First\r\n\fSecond\r\n\f";
  printer.Feed({reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()});
  // The failure shows before EndJob is called, so a caller can learn of it while still feeding.
  // EndJob then reports it once more through its result.
  EXPECT_TRUE(printer.Failed());
  EXPECT_FALSE(printer.EndJob());
  // %%EOF closes a PDF, so without it nobody can take the cut-off output for a finished file.
  EXPECT_EQ(written.find("%%EOF"), std::string::npos);
}

TEST_F(VirtualPrinterTest, AJobBecomesOnePdfNamedByItsStartOnlyWhenItEnds) {
  // The stamp is the same for every job, which forces the second job below to meet a name already
  // taken.
  VirtualPrinterPort port("PRINTOUT/", [] { return std::string("2026-12-23_09-05-07"); });
  EXPECT_EQ(port.Status(), 0x90);
  EXPECT_FALSE(Exists("PRINTOUT")) << "the folder is made when the first job prints";
  const std::string page = "Certificate\r\n\f";
  // Three writes with no EndJob between them belong to one job, so they must end up as three pages
  // of one file.
  for (int copy = 0; copy < 3; ++copy)
    ASSERT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
  ASSERT_TRUE(Exists("PRINTOUT"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("PRINTOUT"))
    names.push_back(entry.path().filename().string());
  // ASSERT, because the next check reads names[0].
  ASSERT_EQ(names.size(), 1u);
  EXPECT_FALSE(names[0].ends_with(".pdf")) << "no final name before the job ends: " << names[0];

  port.EndJob();
  EXPECT_EQ(port.LastPrintout(), "PRINTOUT/2026-12-23_09-05-07.pdf");
  const std::string pdf = ReadFile("PRINTOUT/2026-12-23_09-05-07.pdf");
  EXPECT_NE(pdf.find("/Count 3"), std::string::npos) << "three pages in one PDF";

  // A second job started in the same second keeps the first.
  ASSERT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
  port.EndJob();
  // The second file gets the suffix -2 before its extension, and the first keeps its bytes, as the
  // next check shows.
  EXPECT_EQ(port.LastPrintout(), "PRINTOUT/2026-12-23_09-05-07-2.pdf");
  EXPECT_EQ(ReadFile("PRINTOUT/2026-12-23_09-05-07.pdf"), pdf);
  // A job of settings alone leaves nothing behind.
  const std::string settings = "\x1b@\x1bM";
  // The write succeeds although nothing will be printed: settings are accepted as they come, and
  // only the end of the job shows that no page was made.
  ASSERT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(settings.data()), settings.size()));
  port.EndJob();
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("PRINTOUT")) ++files;
  EXPECT_EQ(files, 2);
  struct stat status;
  ASSERT_EQ(::stat("PRINTOUT/2026-12-23_09-05-07.pdf", &status), 0);
  // 0044 is the read bit for the group and for others. Either one passes, so a umask that takes
  // away just one of them does not fail the test.
  EXPECT_NE(status.st_mode & 0044, 0u) << "a printout others may read, as any file the user makes";
}

// A FAT stick (through FUSE too) has neither the rename that refuses a taken name nor hard links:
// the printouts still land, each under a name of its own, none lost and nothing left behind.
TEST_F(VirtualPrinterTest, OnAFileSystemWithoutNoReplaceRenamesEachJobStillLands) {
  SimulateFatRenames(true);
  VirtualPrinterPort port("PRINTOUT/", [] { return std::string("2026-12-23_09-05-07"); });
  const std::string page = "Certificate\r\n\f";
  // Both jobs start under one stamp, so the second has to find the next name, with -2, without the
  // help of a rename that refuses a taken one.
  for (const char* expected : {"PRINTOUT/2026-12-23_09-05-07.pdf", "PRINTOUT/2026-12-23_09-05-07-2.pdf"}) {
    ASSERT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
    port.EndJob();
    EXPECT_EQ(port.LastPrintout(), expected);
  }
  // The switch is not part of the port, so it does not go away with it and has to be turned back
  // here.
  SimulateFatRenames(false);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("PRINTOUT"))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names.size(), 2u) << "no .partial left";
  EXPECT_EQ(port.TakeNotice(), "");
}

// As a spooler does: a job the printer has had no byte for in 15 s is over, and the next byte
// begins another.
TEST_F(VirtualPrinterTest, AJobEndsAfter15SecondsWithoutAByte) {
  // The port reads this variable as its clock, so the test moves time by assigning to it and never
  // waits.
  std::int64_t now = 1000;
  int job = 0;
  VirtualPrinterPort port(
      "out", [&job] { return "job" + std::to_string(++job); }, [&now] { return now; });
  const auto write = [&port](const std::string& bytes) {
    return port.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  };
  EXPECT_EQ(port.JobEndDue(), std::nullopt) << "no job before the first byte";
  ASSERT_TRUE(write("First "));
  now = 9000;
  ASSERT_TRUE(write("certificate\r\n\f"));
  // The first write came at 1000 and the second at 9000. Counted from the first byte, the job
  // would be due at 16000 instead of 24000.
  EXPECT_EQ(port.JobEndDue(), 9000 + 15000) << "counted from the last byte";
  // One millisecond before the due time the job stays open; at 24000 exactly it ends, so the limit
  // itself counts as reached.
  EndPrintJobWhenIdle(port, 23999);
  EXPECT_EQ(port.LastPrintout(), "");
  EndPrintJobWhenIdle(port, 24000);
  // The port was given "out" without a slash, and the file still lands inside that folder.
  EXPECT_EQ(port.LastPrintout(), "out/job1.pdf");
  // Both writes went to the same page, so the pause of 8 seconds between them did not split the
  // job.
  EXPECT_NE(ReadFile("out/job1.pdf").find("/Count 1"), std::string::npos);
  EXPECT_EQ(port.JobEndDue(), std::nullopt);

  now = 60000;
  ASSERT_TRUE(write("Second\r\n\f"));
  EXPECT_EQ(port.JobEndDue(), 75000);
  port.EndJob();
  EXPECT_EQ(port.LastPrintout(), "out/job2.pdf");
}

TEST_F(VirtualPrinterTest, TheLastJobEndsWithTheProgram) {
  {
    VirtualPrinterPort port("out", [] { return std::string("stamp"); });
    // There is no form feed and no EndJob: leaving the block destroys the port, which has to put
    // out the open page and give the file its final name.
    const std::string page = "Unfinished page";
    ASSERT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
  }
  EXPECT_NE(ReadFile("out/stamp.pdf").find("/Count 1"), std::string::npos);
}

TEST_F(VirtualPrinterTest, AFolderThatCannotBeMadeOrWrittenIsNotReady) {
  WriteFile("PRINTOUT", "a file in the way");
  VirtualPrinterPort blocked("PRINTOUT/");
  // 0x08 is the I/O error bit of the PC's printer status. It is clear in 0x90, the value of a
  // printer that is ready.
  EXPECT_NE(blocked.Status() & 0x08, 0);
  const std::uint8_t byte = 'x';
  EXPECT_FALSE(blocked.Write(&byte, 1));
  VirtualPrinterPort nowhere("no/such/folder/");
  // The port makes the last folder of its path but not the ones above it, so a path with missing
  // parents is not ready.
  EXPECT_NE(nowhere.Status() & 0x08, 0);
}

TEST_F(VirtualPrinterTest, DestinationsThatAreFoldersGetTheVirtualPrinter) {
  fs::create_directory("existing");
  // A slash at the end is enough, whether the folder exists or not; a name without one counts as a
  // folder only if it is there already. That is why "existing" is created first and
  // "elsewhere/pdfs/" is not.
  for (const std::string destination : {"PRINTOUT/", "existing", "elsewhere/pdfs/"}) {
    auto port = MakePrinterPort(destination);
    EXPECT_NE(dynamic_cast<VirtualPrinterPort*>(port.get()), nullptr) << destination;
  }
  auto file = MakePrinterPort("PRINTER.PRN");
  EXPECT_EQ(dynamic_cast<VirtualPrinterPort*>(file.get()), nullptr);
}

TEST_F(VirtualPrinterTest, PrintFileRendersAStreamIntoOnePdf) {
  WriteFile("JOB.PRN", SampleStream);
  std::string message;
  ASSERT_EQ(PrintFileToPdf("JOB.PRN", "job.pdf", message), 0) << message;
  // The print file and the fed stream must give the same bytes, so printing from a file adds
  // nothing of its own, such as a name or a time.
  EXPECT_EQ(ReadFile("job.pdf"), Pdf(SampleStream));
  for (const auto& entry : fs::directory_iterator("."))
    EXPECT_FALSE(entry.path().string().ends_with(".partial")) << entry.path();
}

// A certificate's PDF carries its words as text in the order they are typed, page by page: a
// search finds the student's name, a copy gives Thai that reads as Thai.
TEST_F(VirtualPrinterTest, ACertificatesPdfSaysItsWordsAndAsksNotToBeScaled) {
  if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::string stream = std::string(TABIAN_SOURCE_DIR) +
                             "/tests/scenario/reference/certificates/boy-14-class-1-signer-1.prn";
  std::string message;
  ASSERT_EQ(PrintFileToPdf(stream, "job.pdf", message), 0) << message;
  EXPECT_NE(ReadFile("job.pdf").find("/ViewerPreferences << /PrintScaling /None >>"),
            std::string::npos);
  // Each page is extracted by itself, so words found on one cannot hide that they are absent from
  // the other. The -raw option keeps the order in which the text stands in the file.
  for (const int page : {1, 2}) {
    const std::string text = "page-" + std::to_string(page) + ".txt";
    ASSERT_EQ(std::system(("pdftotext -raw -f " + std::to_string(page) + " -l " +
                           std::to_string(page) + " job.pdf " + text).c_str()),
              0);
    const std::string said = ReadFile(text);
    SCOPED_TRACE(said);
    // The name after its title, a number, a tone over SARA AM. (The double-size headings print
    // as pictures, bit images, which carry no text.)
    for (const char* words :
         {"เด็กชายธนากร ศรีสุขสวัสดิ์", "12345",
          "สำเร็จการศึกษาชั้นมัธยมศึกษาปีที่ หนึ่ง", "ผู้อำนวยการ"})
      EXPECT_NE(said.find(words), std::string::npos) << words;
  }
}

// The printer offset moves every dot of a page, and every word of its text, by the same number of
// the paper's dots (+5.0 mm right and 3.0 mm up: 142 and -85 at 720 dpi), and changes nothing else.
TEST_F(VirtualPrinterTest, AnOffsetMovesEveryDotAndWordAndNothingElse) {
  // The offset is in tenths of a millimetre, with y growing downwards: 50 * 720 / 254 is 141.7,
  // rounded to 142, and -30 * 720 / 254 is -85.04, rounded to -85.
  const PaperShift shift = PaperShiftOf({50, -30});
  ASSERT_EQ(shift.x, 142);
  ASSERT_EQ(shift.y, -85);
  const std::string stream =
      ReadFile(std::string(TABIAN_SOURCE_DIR) +
               "/tests/scenario/reference/certificates/girl-14-class-7-signer-3.prn");
  // The shift is given to the raster and not to the printer, so the stream is interpreted in the
  // same way both times and only the place of the dots can change.
  const auto pagesOf = [&stream](PaperShift by) {
    std::vector<PageBitmap> pages;
    PageRaster raster([&pages](const PageBitmap& page) { pages.push_back(page); }, by);
    EscpPrinter printer(raster);
    printer.Feed({reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()});
    printer.EndJob();
    return pages;
  };
  const std::vector<PageBitmap> plain = pagesOf({}), moved = pagesOf(shift);
  ASSERT_EQ(plain.size(), 2u);
  ASSERT_EQ(moved.size(), 2u);
  for (std::size_t p = 0; p < plain.size(); ++p) {
    SCOPED_TRACE(p + 1);
    const PageBitmap &a = plain[p], &b = moved[p];
    long long inked = 0, differ = 0, movedInk = 0;
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(a.rowBytes), 0);
    for (int y = 0; y < a.height; ++y) {
      // Most of the work is saved by testing whole rows first: a row with no ink on the plain page
      // needs no comparison dot by dot.
      const bool rowA = std::memcmp(&a.bits[static_cast<std::size_t>(y) * a.rowBytes], blank.data(), blank.size()) != 0;
      const bool rowB = std::memcmp(&b.bits[static_cast<std::size_t>(y) * b.rowBytes], blank.data(), blank.size()) != 0;
      for (int x = 0; x < a.width; ++x) {
        // This comes before the skip below, so that ink on the moved page is counted even in rows
        // where the plain page is blank.
        if (rowB && b.Ink(x, y)) ++movedInk;
        if (!rowA) continue;
        const bool ink = a.Ink(x, y);
        inked += ink;
        differ += ink != b.Ink(x + shift.x, y + shift.y);
      }
    }
    // Two blank pages would pass the comparisons, so the page must first be shown to hold a fair
    // amount of ink.
    EXPECT_GT(inked, 10000);
    EXPECT_EQ(differ, 0);
    // The comparison visits only rows with ink on the plain page. Equal totals rule out stray dots
    // anywhere else on the moved one.
    EXPECT_EQ(movedInk, inked) << "no dot more, none lost";
    ASSERT_EQ(a.words.size(), b.words.size());
    for (std::size_t w = 0; w < a.words.size(); ++w) {
      EXPECT_EQ(b.words[w].x, a.words[w].x + shift.x);
      EXPECT_EQ(b.words[w].y, a.words[w].y + shift.y);
      EXPECT_EQ(b.words[w].letters, a.words[w].letters);
    }
  }
}

struct BadPrintFile {
  const char* what;
  const char* in;
  const char* out;
  // 2 where a file cannot be read or written, 1 where the stream was read but prints nothing.
  int exitCode;
};

TEST_F(VirtualPrinterTest, BadPrintFilesAreRefusedAndLeaveOutAsItWas) {
  WriteFile("EMPTY.PRN", "");
  WriteFile("SETUP.PRN", "\x1b@\x1bl\x0a");
  WriteFile("GOOD.PRN", SampleStream);
  fs::create_directory("folder");
  const BadPrintFile cases[] = {
      {"missing input", "NONE.PRN", "out.pdf", 2},
      {"a folder as input", "folder", "out.pdf", 2},
      {"an empty stream", "EMPTY.PRN", "out.pdf", 1},
      {"settings only", "SETUP.PRN", "out.pdf", 1},
      {"output in a missing folder", "GOOD.PRN", "no/such/out.pdf", 2},
      {"output over a folder", "GOOD.PRN", "folder", 2},
  };
  for (const BadPrintFile& c : cases) {
    // Written anew for each case, so that one case that spoils it cannot make the later ones fail.
    WriteFile("out.pdf", "earlier");
    std::string message;
    EXPECT_EQ(PrintFileToPdf(c.in, c.out, message), c.exitCode) << c.what;
    EXPECT_FALSE(message.empty()) << c.what;
    EXPECT_EQ(message.find('\n'), std::string::npos) << c.what;
    EXPECT_EQ(ReadFile("out.pdf"), "earlier") << c.what;
    // Recursive, because one case names a folder as its output and a leftover could lie inside it.
    for (const auto& entry : fs::recursive_directory_iterator("."))
      EXPECT_FALSE(entry.path().string().ends_with(".partial")) << c.what;
  }
}

// Paper moved without a dot set is no printout: no PDF from a job, exit 1 and no OUT from a print
// file.
TEST_F(VirtualPrinterTest, BlankPagesAreNoPrintout) {
  // The last stream has no form feed: 200 line feeds, over 33 inches at six lines to the inch, run
  // off the page by themselves. The others move the paper by form feeds, among spaces and settings
  // that set no dot.
  const std::string streams[] = {"\f", "\r\n\n\n    \f\f\f", "\x1b@\x1bJ\x30    \r\n\x1b" "E \f",
                                 std::string(200, '\n')};
  for (const std::string& stream : streams) {
    SCOPED_TRACE(::testing::Message() << stream.size() << " bytes");
    VirtualPrinterPort port("out/", [] { return std::string("stamp"); });
    ASSERT_TRUE(port.Write(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()));
    port.EndJob();
    EXPECT_EQ(port.LastPrintout(), "");
    // Whether the folder was made does not matter here, only that no file was left in it.
    EXPECT_TRUE(!fs::exists("out") || fs::is_empty("out"));

    WriteFile("BLANK.PRN", stream);
    std::string message;
    // 1 and not 2, since the input was read without trouble and there was just nothing to print.
    EXPECT_EQ(PrintFileToPdf("BLANK.PRN", "blank.pdf", message), 1);
    EXPECT_NE(message.find("puts nothing on paper"), std::string::npos) << message;
    EXPECT_FALSE(Exists("blank.pdf"));
    for (const auto& entry : fs::directory_iterator("."))
      EXPECT_FALSE(entry.path().string().ends_with(".partial")) << entry.path();
  }
}

}  // namespace
}  // namespace tabian
