// The signatory names and certificate date screens in whole headless runs: NAME.DAT written and
// read back at the next start, the screens as the operator sees them in colour and mono.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "scenario/scenario_support.h"

namespace tabian::scenario {
namespace {

// Keeps a screenshot for a person to look at when TABIAN_SHOTS names a directory.
void Keep(const ScenarioDir& dir, const std::string& name) {
  const char* where = std::getenv("TABIAN_SHOTS");
  if (where == nullptr) return;
  std::error_code ignored;
  std::filesystem::copy_file(dir.Shot(name), std::filesystem::path(where) / name,
                             std::filesystem::copy_options::overwrite_existing, ignored);
}

// Six names with stacked marks (tone marks over upper and lower vowels and over SARA AM), the
// keys a Thai typist presses for them, and their codes.
struct TypedName {
  const char* keys;
  std::vector<int> codes;
};
const TypedName Names[6] = {
    {"okpxbjo mv'8e", {183, 206, 192, 185, 217, 224, 183, 32, 181, 201, 165, 163, 207}},
    {"ok'oehz7h' .0fu",
     {183, 206, 165, 183, 207, 225, 186, 219, 225, 165, 32, 211, 166, 178, 218}},
    {"okpl,LydfbN iydfu",
     {183, 206, 192, 198, 191, 196, 221, 161, 178, 217, 228, 32, 193, 221, 161, 178, 218}},
    {"ok'lk;=njo0b9 l6-.0",
     {183, 206, 165, 198, 206, 195, 168, 220, 224, 183, 166, 217, 179, 32, 198, 215, 162, 211,
      166}},
    {"okpgdnhv d^hgdupi9b",
     {183, 206, 192, 208, 161, 220, 225, 201, 32, 161, 216, 225, 208, 161, 218, 192, 193, 179,
      217}},
    {"ok'l6fk rb,rN.0", {183, 206, 165, 198, 215, 178, 206, 32, 188, 217, 191, 188, 228, 211, 166}},
};

std::string FieldFor(const std::vector<int>& codes) {
  std::string field(1, static_cast<char>(codes.size()));
  for (int c : codes) field += static_cast<char>(c);
  return field;
}

TEST(SignatoryNamesScenario, TypedNamesAreSavedShownAtTheNextStartAndZeroLeavesTheFile) {
  for (const bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "mono" : "colour");
    ScenarioDir dir;
    const std::string suffix = mono ? "-mono.png" : ".png";
    std::string keys = "Space Alt-F10 ";
    for (int k = 0; k < 6; ++k) {
      if (k == 5) keys += "shot:" + dir.Shot("names-typed" + suffix) + " ";
      keys += std::string("\"") + Names[k].keys + "\" Enter ";
    }
    const RunResult first = RunProgram(dir, Keys(keys + "Esc Esc", mono));
    ASSERT_EQ(first.exitCode, 0) << first.standardError;
    Keep(dir, "names-typed" + suffix);

    const std::string file = dir.ReadFile("NAME.DAT");
    ASSERT_EQ(file.size(), 216u);
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(file.substr(36 * k, 1 + Names[k].codes.size()), FieldFor(Names[k].codes))
          << "name " << k + 1;

    // The next start reads them: they stand in the column of names in use exactly as they were
    // typed in the column of new names (shifted 222 pixels, yellow instead of white).
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(dir.PathOf("NAME.DAT"), past);
    // "0" on the key of the Thai zero (Shift+Q) leaves at once.
    const RunResult second = RunProgram(
        dir, Keys("Space Alt-F10 shot:" + dir.Shot("names-again" + suffix) + " \"Q\" Enter Esc Esc",
                  mono));
    ASSERT_EQ(second.exitCode, 0) << second.standardError;
    Keep(dir, "names-again" + suffix);
    EXPECT_EQ(dir.ReadFile("NAME.DAT"), file);
    EXPECT_EQ(std::filesystem::last_write_time(dir.PathOf("NAME.DAT")), past);

    Picture typed;
    Picture again;
    ASSERT_TRUE(LoadPng(dir.Shot("names-typed" + suffix), typed));
    ASSERT_TRUE(LoadPng(dir.Shot("names-again" + suffix), again));
    const int offset = mono ? 40 : 0;
    const std::uint32_t newInk = Ega(15);
    const std::uint32_t inUseInk = mono ? Ega(15) : Ega(14);
    int lit = 0;
    for (int k = 0; k < 5; ++k) {
      const int y = 123 + 28 * k;
      for (int py = y - 5; py < y + 16; ++py)
        for (int px = 146; px < 356; ++px) {
          const bool shown = again.At(offset + px, py) == inUseInk;
          lit += shown;
          ASSERT_EQ(shown, typed.At(offset + px + 222, py) == newInk)
              << "name " << k + 1 << " at " << px << ", " << py;
        }
    }
    EXPECT_GT(lit, 500);
  }
}

TEST(CertificateDateScenario, DayChecksAndTheSignerChosenWithTheArrows) {
  for (const bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "mono" : "colour");
    ScenarioDir dir;
    const std::string suffix = mono ? "-mono.png" : ".png";
    // MO MA, KO KAI, RO RUA, SARA AA, KHO KHWAI, MO MA: January.
    const RunResult run = RunProgram(
        dir, Keys("Space Alt-F1 \"0\" Enter \"32\" Enter \"3-\" Enter shot:" +
                      dir.Shot("date-refused" + suffix) + " \"31\" Enter \",dik8,\" shot:" +
                      dir.Shot("date" + suffix) + " Enter \"2570\" Enter Up Up Up Down shot:" +
                      dir.Shot("signer" + suffix) + " Enter Esc Esc",
                  mono));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    for (const char* name : {"date-refused", "date", "signer"}) Keep(dir, name + suffix);

    Picture refused;
    ASSERT_TRUE(LoadPng(dir.Shot("date-refused" + suffix), refused));
    const int offset = mono ? 40 : 0;
    // The refused entries are gone: only the underline cursor is lit in the day field.
    for (int y = 114; y < 133; ++y)
      for (int x = 165; x < 181; ++x) {
        const bool cursor = y >= 127 && y <= 128 && x >= 166 && x <= 172;
        ASSERT_EQ(refused.At(offset + x, y) == (mono ? Ega(15) : Ega(14)), cursor)
            << x << ", " << y;
      }

    // Up three times from row 1 (to 5, 4, 3) and Down once: row 4 is highlighted, its background inverted.
    Picture signer;
    ASSERT_TRUE(LoadPng(dir.Shot("signer" + suffix), signer));
    const std::uint32_t plain = mono ? Ega(0) : Ega(1);
    const std::uint32_t inverted = mono ? Ega(15) : Ega(14);
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(signer.At(offset + 212, 60 + 30 * k + 2), k == 4 ? inverted : plain) << k;
  }
}

}  // namespace
}  // namespace tabian::scenario
