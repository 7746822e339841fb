// The fuzz targets: each takes any bytes and must neither crash, hang nor leak; a broken
// invariant aborts. Built two ways: as libFuzzer programs (with clang, TABIAN_FUZZ), and into a
// test that replays the kept corpora and a run of random inputs with the usual sanitizers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tabian::fuzz {

// The key-script parser, and the parsed script played against a clock to its end.
int FuzzKeyScript(const std::uint8_t* data, std::size_t size);
// The PersonRecord, IndexRecord and NAME.DAT codecs: decoding any bytes and encoding again gives
// a record that decodes the same, and an IndexRecord made from a person repeats its first bytes.
int FuzzRecordCodecs(const std::uint8_t* data, std::size_t size);
// The logo test and the logo drawn from the file, as start-up does with LOGO.PIC.
int FuzzLogo(const std::uint8_t* data, std::size_t size);
// The virtual printer's interpreter and page raster: every glyph on the sheet, bounded pages.
int FuzzEscpPrinter(const std::uint8_t* data, std::size_t size);
// A spreadsheet file read as rows: rows written out read back the same, and a value taken in as
// codes is taken in as the same codes after it is written out again.
int FuzzCsvImport(const std::uint8_t* data, std::size_t size);

}  // namespace tabian::fuzz

// One libFuzzer entry per program: the target's source defines it when built for libFuzzer.
#ifdef TABIAN_LIBFUZZER
#define TABIAN_FUZZ_ENTRY(target)                                                  \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return tabian::fuzz::target(data, size);                                       \
  }
#else
#define TABIAN_FUZZ_ENTRY(target)
#endif
