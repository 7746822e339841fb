// The virtual printer seen from the command line: no folder until something is printed, a raw
// stream rendered with --print-file, and bad print files refused with a message; the Thai set
// loaded into a printer that has none, and such a printer's paper; the office's printer
// (--printer system) and the dot-matrix printer on a queue (--printer raw:QUEUE) through a private
// CUPS server.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scenario/scenario_support.h"
#include "support/reference_run.h"
#include "support/private_cups.h"
#include "support/tools_on_path.h"

namespace tabian::scenario {
namespace {

TEST(VirtualPrinter, StartAndExitWithoutPrintingMakesNoPrintoutFolder) {
  ScenarioDir dir;
  const RunResult run = RunProgram(dir, Keys("Esc Esc Esc"));
  EXPECT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_FALSE(dir.Exists("PRINTOUT"));
}

// A year of `count` persons; the index is left empty, so the opening mends it from the data file.
void WriteYear(const ScenarioDir& dir, int count) {
  auto field = [](const std::string& text, std::size_t capacity) {
    std::string bytes(1, static_cast<char>(text.size()));
    return bytes + text + std::string(capacity - text.size(), '\0');
  };
  std::string data;
  for (int i = 0; i < count; ++i) {
    std::string record = field("Person" + std::to_string(i), 25) + field("Family", 25) +
                         field("\xa8", 5) + field(std::to_string(100 + i), 11) + field("12", 3) +
                         field("March", 12) + field("2555", 5) + field("Father", 35) +
                         field("Mother", 35) + field("M.3", 8);
    record.resize(174, '\0');
    data += record;
  }
  dir.WriteFile("M3Y2540.DTA", data);
  dir.WriteFile("M3Y2540.IDX", "");
}

// The print run (menu item 2), a P certificate of each of three persons, the finished box, the
// menu.
std::string PrintRunOfThree() {
  std::string keys = "Space wait:500 Right Enter wait:4000";
  for (int i = 0; i < 3; ++i) keys += " Ctrl-P wait:200 \"P\" wait:200";
  return keys + " wait:500 Enter wait:500";
}

TEST(VirtualPrinter, APrintRunIsOnePdfWrittenWhenTheRunReturnsToTheMenu) {
  ScenarioDir dir;
  WriteYear(dir, 3);
  const std::string keys = PrintRunOfThree();
  // Stopped in the menu before the exit, so the PDF must stem from the return to the menu.
  const RunResult run = RunProgram(dir, Keys(keys));
  EXPECT_EQ(run.exitCode, 250) << run.standardError;
  // The job began when the first certificate was sent, four seconds and more into the run.
  const std::string pdf = dir.ReadFile("PRINTOUT/2026-03-05_09-00-04.pdf");
  ASSERT_FALSE(pdf.empty()) << "no PDF named by the job's start";
  EXPECT_NE(pdf.find("/Count 3"), std::string::npos) << "three certificates, three pages";
  EXPECT_EQ(dir.SizeOf("PRINTER.PRN"), -1);
}

// A certificate the printer has had no byte after for 15 s is a finished job, while the operator
// is still at the record; the next certificate is a job of its own.
TEST(VirtualPrinter, AJobEndsAfter15SecondsWithoutPrintingAndTheNextBeginsAnother) {
  ScenarioDir dir;
  WriteYear(dir, 3);
  // The first certificate about four seconds into the run; 16 s at the next record; the second.
  const std::string keys = "Space wait:500 Right Enter wait:4000 Ctrl-P wait:200 \"P\" wait:16000 "
                           "Ctrl-P wait:200 \"P\" wait:200 Esc";
  const RunResult run = RunProgram(dir, Keys(keys));
  EXPECT_EQ(run.exitCode, 250) << run.standardError;
  const std::vector<std::string> printouts = {"PRINTOUT/2026-03-05_09-00-04.pdf",
                                              "PRINTOUT/2026-03-05_09-00-21.pdf"};
  for (const std::string& printout : printouts)
    EXPECT_NE(dir.ReadFile(printout).find("/Count 1"), std::string::npos) << printout;
}

TEST(VirtualPrinter, PrintFileRendersAStreamAndBadOnesAreRefused) {
  ScenarioDir dir;
  dir.WriteFile("JOB.PRN", "\x1b@\x1bM\x1bl\x0a Certificate\r\n\f Second\r\n\f");
  RunOptions options = Command({"--print-file", "JOB.PRN", "job.pdf"});
  const RunResult good = RunProgram(dir, options);
  EXPECT_EQ(good.exitCode, 0) << good.standardError;
  const std::string pdf = dir.ReadFile("job.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);

  for (const char* in : {"NONE.PRN", "."}) {
    options.arguments = {"--print-file", in, "bad.pdf"};
    const RunResult bad = RunProgram(dir, options);
    EXPECT_NE(bad.exitCode, 0) << in;
    EXPECT_NE(bad.standardError.find(in), std::string::npos) << bad.standardError;
    EXPECT_FALSE(dir.Exists("bad.pdf")) << in;
  }
  options.arguments = {"--print-file", "JOB.PRN"};
  EXPECT_EQ(RunProgram(dir, options).exitCode, 2) << "a missing OUT is a command-line error";
}

// A print run of one P certificate, LPT1 going to a file, with further options.
RunOptions OneCertificateTo(const std::string& file, std::vector<std::string> more) {
  RunOptions options =
      Keys("Space wait:500 Right Enter wait:4000 Ctrl-P wait:200 \"P\" wait:500 Enter wait:500 "
           "Esc Esc Esc");
  options.arguments = {"--printer", file};
  options.arguments.insert(options.arguments.end(), more.begin(), more.end());
  return options;
}

RunOptions PrintFile(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "--print-file");
  return Command(std::move(arguments));
}

TEST(VirtualPrinter, ALoadedStreamPrintsOnABarePrinterAsTheOrdinaryOneOnTheVirtualPrinter) {
  ScenarioDir dir;
  WriteYear(dir, 1);
  // A file gets no download unless it is asked for; rom asks for none whatever LPT1 is.
  using Options = std::vector<std::string>;
  for (const auto& [file, more] : {std::pair{"PLAIN.PRN", Options{}},
                                   std::pair{"ROM.PRN", Options{"--printer-font", "rom"}},
                                   std::pair{"LOADED.PRN", Options{"--printer-font", "load"}}}) {
    const RunResult run = RunProgram(dir, OneCertificateTo(file, more));
    EXPECT_EQ(run.exitCode, 0) << file << run.standardError;
  }
  const std::string plain = dir.ReadFile("PLAIN.PRN");
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(dir.ReadFile("ROM.PRN"), plain);
  const std::string loaded = dir.ReadFile("LOADED.PRN");
  EXPECT_EQ(loaded.substr(0, 5), "\x1bx\x01\x1bM") << "the job begins with the download";
  EXPECT_GT(loaded.size(), plain.size() + 20000);
  // The same certificate on the virtual printer itself.
  RunOptions onTheVirtualPrinter = OneCertificateTo("PRINTOUT/", {});
  const RunResult virtualRun = RunProgram(dir, onTheVirtualPrinter);
  ASSERT_EQ(virtualRun.exitCode, 0) << virtualRun.standardError;
  std::string pdf;
  for (const auto& entry : std::filesystem::directory_iterator(dir.PathOf("PRINTOUT")))
    pdf = dir.ReadFile("PRINTOUT/" + entry.path().filename().string());
  ASSERT_FALSE(pdf.empty());

  EXPECT_EQ(RunProgram(dir, PrintFile({"LOADED.PRN", "loaded.pdf", "--bare-printer"})).exitCode, 0);
  EXPECT_EQ(RunProgram(dir, PrintFile({"PLAIN.PRN", "bare.pdf", "--bare-printer"})).exitCode, 0);
  EXPECT_TRUE(dir.ReadFile("loaded.pdf") == pdf) << "the same pages, bit for bit";
  EXPECT_FALSE(dir.ReadFile("bare.pdf") == pdf) << "a printer without Thai prints junk for it";
}

TEST(VirtualPrinter, PrinterFontOptionsAreCheckedOnTheCommandLine) {
  ScenarioDir dir;
  using Options = std::vector<std::string>;
  for (const Options& arguments :
       {Options{"--printer-font", "thai"}, Options{"--printer-font"}, Options{"--bare-printer"}}) {
    RunOptions options = Keys("Esc Esc Esc");
    options.arguments = arguments;
    const RunResult run = RunProgram(dir, options);
    EXPECT_EQ(run.exitCode, 2) << arguments[0];
    EXPECT_NE(run.standardError.find(arguments[0]), std::string::npos) << run.standardError;
  }
}

// --print-offset keeps the offset in PRINTER.DAT and --print-test-page prints the test page with
// it, one PDF, and says where it went; a bad offset is refused and the kept one stays.
TEST(VirtualPrinter, TheOffsetIsKeptAndTheTestPageIsPrintedWithIt) {
  ScenarioDir dir;
  RunOptions options = Command({"--print-offset", "5,-3", "--print-test-page"});
  options.clock = "2026-03-05T09:00:00";
  const RunResult run = RunProgram(dir, options);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(dir.ReadFile("PRINTER.DAT"), std::string("\x32\x00\xE2\xFF", 4));
  const std::string printout = "PRINTOUT/2026-03-05_09-00-00.pdf";
  EXPECT_NE(run.standardOutput.find(printout), std::string::npos) << run.standardOutput;
  EXPECT_NE(dir.ReadFile(printout).find("/Count 1"), std::string::npos);

  for (const char* bad : {"5", "40,0", "x,1"}) {
    const RunResult refused = RunProgram(dir, Command({"--print-offset", bad}));
    EXPECT_EQ(refused.exitCode, 2) << bad;
    EXPECT_NE(refused.standardError.find("--print-offset"), std::string::npos) << refused.standardError;
  }
  EXPECT_EQ(dir.ReadFile("PRINTER.DAT"), std::string("\x32\x00\xE2\xFF", 4)) << "kept as it was";
}

// A run printing to the office's printer through the private server.
RunOptions OnTheOfficePrinter(const std::string& keys, const std::string& printer,
                              const std::string& server) {
  RunOptions options = Keys(keys);
  options.arguments = {"--printer", printer};
  options.environment = {{"CUPS_SERVER", server}};
  return options;
}

TEST(SystemPrinter, APrintRunIsOneJobOfItsPagesAndItsPdfStays) {
  testing::PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why();
  ASSERT_TRUE(cups.AddQueue("office", true));
  ScenarioDir dir;
  WriteYear(dir, 3);
  const RunResult run =
      RunProgram(dir, OnTheOfficePrinter(PrintRunOfThree() + " Esc Esc", "system", cups.Server()));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(run.standardError, "");
  const auto jobs = cups.Jobs(1, 10000);
  ASSERT_EQ(jobs.size(), 1u) << "one job for the run";
  EXPECT_EQ(jobs[0].title, "2026-03-05_09-00-04.pdf");
  EXPECT_EQ(jobs[0].bytes, dir.ReadFile("PRINTOUT/2026-03-05_09-00-04.pdf"));
  EXPECT_NE(jobs[0].bytes.find("/Count 3"), std::string::npos) << "three certificates, three pages";
  // At the page's own size, never fitted to the queue's paper.
  EXPECT_NE(jobs[0].options.find("print-scaling=none"), std::string::npos) << jobs[0].options;
  EXPECT_EQ(jobs[0].options.find("fit-to-page=true"), std::string::npos) << jobs[0].options;
}

TEST(SystemPrinter, AStoppedQueueIsAPrinterNotReadyThatSaysSo) {
  testing::PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why();
  ASSERT_TRUE(cups.AddQueue("office", false));
  ASSERT_TRUE(cups.Command({"cupsdisable", "office"}));
  // The first certificate asks for the printer; Esc gives up, "0" ends the run.
  ScenarioDir stopped, unreachable;
  WriteYear(stopped, 3);
  WriteYear(unreachable, 3);
  auto keys = [](const ScenarioDir& dir) {
    return "Space wait:500 Right Enter wait:4000 Ctrl-P wait:200 shot:" + dir.Shot("prompt.png") +
           " Esc wait:50 \"0\" Enter Esc Esc";
  };
  const RunResult run =
      RunProgram(stopped, OnTheOfficePrinter(keys(stopped), "system:office", cups.Server()));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  // The same prompt as for a printer that cannot be reached at all.
  const RunResult other = RunProgram(
      unreachable, OnTheOfficePrinter(keys(unreachable), "no-such-folder/out.prn", cups.Server()));
  ASSERT_EQ(other.exitCode, 0) << other.standardError;
  auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  // Not "check the cable": the prompt says what the queue says of itself.
  const std::string prompt = bytes(stopped.Shot("prompt.png"));
  ASSERT_FALSE(prompt.empty());
  EXPECT_NE(prompt, bytes(unreachable.Shot("prompt.png")));
  testing::ReferenceRun("stopped-queue").ExpectFile("prompt.png", stopped.Shot("prompt.png"));
  EXPECT_FALSE(stopped.Exists("PRINTOUT"));
  EXPECT_TRUE(cups.Jobs(1, 300).empty());
}

TEST(SystemPrinter, AMissingQueueIsRefusedAtStartInOneLine) {
  testing::PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why();
  ASSERT_TRUE(cups.AddQueue("office", true));
  ScenarioDir dir;
  const RunResult run = RunProgram(dir, OnTheOfficePrinter("Esc Esc Esc", "system:Laser", cups.Server()));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.standardError,
            "tabian: the printer Laser is not known to the system's print service (its printers: "
            "office)\n");
  EXPECT_FALSE(dir.Exists("NAME.DAT")) << "refused before anything is touched";
}

// A print server that takes the connection and never answers (a socket that listens and reads
// nothing): the run is not held by it, at start or at its end.
TEST(SystemPrinter, AServerThatNeverAnswersHoldsNothing) {
  ScenarioDir dir;
  const std::string path = dir.Root() + "/silent";
  const int silent = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(silent, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::copy(path.begin(), path.end(), address.sun_path);
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(silent, 16), 0);
  for (const char* printer : {"system:office", "system", "raw:dotmatrix"}) {
    SCOPED_TRACE(printer);
    const auto started = std::chrono::steady_clock::now();
    const RunResult run = RunProgram(dir, OnTheOfficePrinter("Esc Esc Esc", printer, path), 60);
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
  }
  ::close(silent);
}

// No print service at all (none answers where CUPS_SERVER points): needs no cupsd.
TEST(SystemPrinter, WithoutAnyPrinterJobsStayPdfsAndEachSaysSo) {
  ScenarioDir dir;
  WriteYear(dir, 3);
  std::string keys = PrintRunOfThree();
  // Item 2 is still the menu's choice: Enter runs it again, for a second job.
  keys += " Enter wait:4000 Ctrl-P wait:200 \"P\" wait:700 \"0\" wait:500 Enter wait:500";
  const RunResult run = RunProgram(
      dir, OnTheOfficePrinter(keys + " Esc Esc", "system", dir.Root() + "/no-server"));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 2)
      << run.standardError;
  for (const char* pdf : {"PRINTOUT/2026-03-05_09-00-04.pdf", "PRINTOUT/2026-03-05_09-00-11.pdf"})
    EXPECT_NE(run.standardError.find(std::string("เครื่องนี้ยังไม่ได้ติดตั้งเครื่องพิมพ์ใดเลย: ") +
                                     "งานพิมพ์นี้ไม่ได้ส่งไปพิมพ์ งานพิมพ์นี้เก็บไว้เป็นไฟล์ " + pdf),
              std::string::npos)
        << run.standardError;
  std::size_t pdfs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.PathOf("PRINTOUT")))
    pdfs += entry.path().extension() == ".pdf";
  EXPECT_EQ(pdfs, 2u);
}

// The program under test is the Windows build, run under wine (windows/build.sh names its
// wrapper so).
bool WindowsProgram() { return std::string(TABIAN_BINARY).ends_with("tabian-under-wine"); }

// Wine's spooler takes CUPS's queues in as Windows printers, with its PostScript driver: the
// pages the program draws come to the queue as PostScript. (On Linux, CUPS gets the PDF itself:
// SystemPrinter.APrintRunIsOneJobOfItsPagesAndItsPdfStays.)
using testing::HaveTool;

// Where the ink of a page rendered to a grey PNG lies, and how much there is.
struct Ink {
  int left = 0, top = 0, right = -1, bottom = -1;
  long dots = 0;
};

bool InkOf(const std::string& path, Ink& ink) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_GRAY;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  const bool read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
  png_image_free(&image);
  if (!read) return false;
  ink = Ink{width, height, -1, -1, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (pixels[static_cast<std::size_t>(y) * width + x] < 128) {
        ++ink.dots;
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, x);
        ink.bottom = std::max(ink.bottom, y);
      }
  return true;
}

TEST(SpoolerPrinter, AFinishedJobIsDrawnPageByPageOnTheWindowsPrinter) {
  if (!WindowsProgram()) GTEST_SKIP() << "the Windows build's spooler; here CUPS gets the PDF";
  testing::PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why();
  ASSERT_TRUE(cups.AddQueue("office", true));
  ScenarioDir dir;
  WriteYear(dir, 3);
  const RunResult run = RunProgram(
      dir, OnTheOfficePrinter(PrintRunOfThree() + " Esc Esc", "system:office", cups.Server()));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(run.standardError, "");
  const auto jobs = cups.Jobs(1, 20000);
  ASSERT_EQ(jobs.size(), 1u) << "one job for the run";
  const std::string& job = jobs[0].bytes;
  EXPECT_EQ(job.rfind("%!PS-Adobe", 0), 0u) << job.substr(0, 200);
  EXPECT_NE(job.find("%%Title: 2026-03-05_09-00-04.pdf"), std::string::npos);
  EXPECT_NE(job.find("%%Pages: 3"), std::string::npos) << "three certificates, three pages";
  EXPECT_NE(job.find("*PageSize A4"), std::string::npos) << "the sheet's own paper";
  ASSERT_TRUE(dir.Exists("PRINTOUT/2026-03-05_09-00-04.pdf")) << "the PDF stays, as on Linux";

  // On paper, each page stands where the PDF has it: both rendered at the driver's 300 dots per
  // inch, the ink's edges within two dots (0.17 mm) and its amount within a tenth (the driver
  // shrinks the pages itself).
  if (!HaveTool("gs") || !HaveTool("pdftoppm")) GTEST_SKIP() << "gs (ghostscript) and pdftoppm are needed";
  dir.WriteFile("job.ps", job);
  const auto quoted = [&dir](const std::string& name) { return "\"" + dir.PathOf(name) + "\""; };
  ASSERT_EQ(std::system(("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pnggray -r300 -sOutputFile=" +
                         quoted("drawn-%d.png") + " " + quoted("job.ps")).c_str()), 0);
  ASSERT_EQ(std::system(("pdftoppm -r 300 -gray -png " + quoted("PRINTOUT/2026-03-05_09-00-04.pdf") +
                         " " + quoted("printed")).c_str()), 0);
  for (int page = 1; page <= 3; ++page) {
    Ink drawn, printed;
    ASSERT_TRUE(InkOf(dir.PathOf("drawn-" + std::to_string(page) + ".png"), drawn)) << page;
    ASSERT_TRUE(InkOf(dir.PathOf("printed-" + std::to_string(page) + ".png"), printed)) << page;
    ASSERT_GT(printed.dots, 0) << page;
    EXPECT_NEAR(drawn.left, printed.left, 2) << "page " << page;
    EXPECT_NEAR(drawn.top, printed.top, 2) << "page " << page;
    EXPECT_NEAR(drawn.right, printed.right, 2) << "page " << page;
    EXPECT_NEAR(drawn.bottom, printed.bottom, 2) << "page " << page;
    EXPECT_NEAR(static_cast<double>(drawn.dots) / printed.dots, 1.0, 0.1) << "page " << page;
  }
}

TEST(RawPrinter, APrintRunIsOneRawJobOfTheBytesAPrinterOnThePortGets) {
  testing::PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why();
  ASSERT_TRUE(cups.AddQueue("dotmatrix", false, true));
  ScenarioDir queued, captured;
  WriteYear(queued, 3);
  WriteYear(captured, 3);
  const std::string keys = PrintRunOfThree() + " Esc Esc";
  const RunResult run =
      RunProgram(queued, OnTheOfficePrinter(keys, "raw:dotmatrix", cups.Server()));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(run.standardError, "");
  // The same run into a file, the Thai set loaded as into a printer.
  RunOptions file = Keys(keys);
  file.arguments = {"--printer", "PRINTER.PRN", "--printer-font", "load"};
  ASSERT_EQ(RunProgram(captured, file).exitCode, 0);
  const auto jobs = cups.Jobs(1, 10000);
  ASSERT_EQ(jobs.size(), 1u) << "one job for the run";
  EXPECT_EQ(jobs[0].title, "2026-03-05_09-00-04");
  EXPECT_TRUE(jobs[0].bytes == captured.ReadFile("PRINTER.PRN")) << "the printer's own bytes";
  EXPECT_FALSE(queued.Exists("PRINTOUT")) << "a raw queue makes no PDF";
}

TEST(RawPrinter, AQueueUnnamedOrUnknownIsRefusedAtStartInOneLine) {
  testing::PrivateCups cups;
  if (!cups.Running()) GTEST_SKIP() << cups.Why();
  ASSERT_TRUE(cups.AddQueue("office", true));
  const std::pair<const char*, const char*> cases[] = {
      {"raw", "tabian: --printer raw needs the name of the dot-matrix printer's queue: raw:NAME\n"},
      {"raw:LQ-300", "tabian: the printer LQ-300 is not known to the system's print service (its "
                     "printers: office)\n"},
  };
  for (const auto& [printer, error] : cases) {
    ScenarioDir dir;
    const RunResult run = RunProgram(dir, OnTheOfficePrinter("Esc Esc Esc", printer, cups.Server()));
    EXPECT_EQ(run.exitCode, 2) << printer;
    EXPECT_EQ(run.standardError, error);
    EXPECT_FALSE(dir.Exists("NAME.DAT")) << "refused before anything is touched";
  }
}

}  // namespace
}  // namespace tabian::scenario
