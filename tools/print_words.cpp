// Prints a list of Thai words through the program's own line output into a raw printer stream,
// one word a text line with blank lines between, so a printout of it can be cut into one picture a
// word (tools/printed_thai_ocr.py reads them back).
//
//   print_words WORDS.txt OUT.prn [10|12|heading]
//
// WORDS.txt holds UTF-8 words one a line; empty lines and lines starting with # are passed over.
// The pitch is 12 characters per inch (the certificate's body) unless 10 is given; `heading`
// prints every word as the certificate prints its headings: double height and double width.
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/backends/headless.h"
#include "platform/services/services.h"
#include "print/print_line.h"
#include "text/display_code.h"

namespace {

// LPT1 kept in memory: the stream is written whole at the end.
class KeptPrinter : public tabian::PrinterPort {
 public:
  bool Open() override { return true; }
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    stream.append(reinterpret_cast<const char*>(bytes), count);
    return true;
  }
  void Flush() override {}
  std::uint8_t Status() override { return 144; }
  std::uint8_t Initialise() override { return 144; }
  std::string Destination() const override { return "kept"; }
  // The stream is printed on the virtual printer, which holds the program's Thai set: the line
  // output moves its marks and lowers its vowels as it does for that printer.
  bool HoldsProgramThaiSet() const override { return true; }
  std::string stream;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: print_words WORDS.txt OUT.prn [10|12|heading]\n");
    return 2;
  }
  const std::string mode = argc > 3 ? argv[3] : "12";
  const bool tenPitch = mode == "10";
  const bool heading = mode == "heading";
  std::ifstream words(argv[1]);
  if (!words) {
    std::fprintf(stderr, "print_words: cannot read %s\n", argv[1]);
    return 2;
  }
  tabian::HeadlessBackend backend{tabian::HeadlessSettings{}};
  KeptPrinter printer;
  tabian::Services services = tabian::Platform();
  services.printer = &printer;
  tabian::InstallServices(services);

  // The certificate's body settings: a margin of 10 columns and rows 19/180 in apart; or its
  // headings': rows 36/180 in apart, double height, and double width around each word.
  tabian::PrinterSetup(10, heading ? 36 : 19);
  if (tenPitch) tabian::PrinterSend("\x1bP");
  if (heading) tabian::PrinterSend("\x1bw1\x1bU1\x1b" "E\x1b" "G");
  std::string line;
  int count = 0;
  while (std::getline(words, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    try {
      // After spaces, as a certificate's texts stand: the row's first column holds no letter.
      std::string codes(tabian::FromUtf8(line).Bytes());
      // Code 5 switches double width on and off, as around the certificate's headings.
      if (heading) codes = "\x05" + codes + "\x05";
      // As the certificate prints its headings: a picture where it can be, else characters.
      if (!heading || !tabian::PrintDoubleSizeLine("  " + codes, 36)) tabian::PrintLine("  " + codes);
    } catch (const std::invalid_argument& fault) {
      std::fprintf(stderr, "print_words: %s: %s\n", line.c_str(), fault.what());
      return 1;
    }
    tabian::PrintEmptyLines(3);
    ++count;
    // A double-size word is an inch and a fifth with its gap: a new page every eight words, so
    // that none is cut by the end of a page.
    if (heading && count % 8 == 0) tabian::PrintFormFeed();
  }
  if (heading) tabian::PrinterSend("\x1b" "F\x1b" "H\x1bw0\x1bU0");
  tabian::PrintFormFeed();
  std::ofstream out(argv[2], std::ios::binary);
  out << printer.stream;
  if (!out) return 2;
  std::fprintf(stderr, "print_words: %d words\n", count);
  return 0;
}
