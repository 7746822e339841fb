// F1 on the main menu in whole runs: the shipped help paged through, each screen against its
// stored reference picture, in colour and in mono.
// After an intended change (the help text, the font) run once with TABIAN_REGENERATE=1.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "scenario/scenario_support.h"
#include "support/reference_run.h"

namespace tabian::scenario {
namespace {

std::string ShippedHelp() {
  std::ifstream in(TABIAN_BUILD_DIR "/HELP.VGA", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each screen against its stored picture, byte for byte.
void ExpectReference(const ScenarioDir& dir, const std::string& name) {
  testing::ReferenceRun("help").ExpectFile(name, dir.Shot(name));
}

std::string PageShot(std::size_t page, bool mono) {
  char name[32];
  std::snprintf(name, sizeof name, "%spage-%02zu.png", mono ? "mono-" : "", page);
  return name;
}

TEST(Help, EveryShippedPageAsTheOperatorSeesIt) {
  const std::string help = ShippedHelp();
  const std::size_t pages = help.size() / 1610;
  ASSERT_GE(pages, 12u);
  ScenarioDir dir;
  dir.WriteFile("HELP.VGA", help);
  // The first Enter opens the help; each PgDn shows the next page, the last one the closing box.
  std::string script = "Space wait:200 F1 shot:" + dir.Shot("intro.png") + " Enter";
  for (std::size_t page = 1; page <= pages; ++page)
    script += " shot:" + dir.Shot(PageShot(page, false)) + " PgDn";
  script += " shot:" + dir.Shot("closing.png") + " Enter wait:10 shot:" + dir.Shot("menu.png") +
            " Esc Esc";
  const RunResult run = RunProgram(dir, Keys(script));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  ExpectReference(dir, "intro.png");
  for (std::size_t page = 1; page <= pages; ++page) ExpectReference(dir, PageShot(page, false));
  ExpectReference(dir, "closing.png");
  // Back on the menu, which sets its own backdrop again.
  Picture menu;
  ASSERT_TRUE(LoadPng(dir.Shot("menu.png"), menu));
  EXPECT_EQ(menu.At(60, 150), Ega(1));
}

TEST(Help, MonoLooks) {
  ScenarioDir dir;
  dir.WriteFile("HELP.VGA", ShippedHelp());
  const RunResult run = RunProgram(
      dir, Keys("Space wait:200 F1 shot:" + dir.Shot("mono-intro.png") + " Enter shot:" +
                    dir.Shot(PageShot(1, true)) + " Esc shot:" + dir.Shot("mono-closing.png") +
                    " Enter Esc Esc",
                true));
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  for (const std::string name : {"mono-intro.png", "mono-page-01.png", "mono-closing.png"})
    ExpectReference(dir, name);
}

TEST(Help, AMissingFileGivesItsBox) {
  for (const bool mono : {false, true}) {
    ScenarioDir dir;
    const std::string name = mono ? "mono-missing.png" : "missing.png";
    const RunResult run = RunProgram(
        dir, Keys("Space wait:200 F1 Enter shot:" + dir.Shot(name) + " Enter Esc Esc", mono));
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    ExpectReference(dir, name);
    EXPECT_FALSE(dir.Exists("HELP.VGA"));
  }
}

// F1 on a screen other than the menu opens the help at that screen's page (the same page the
// menu's help shows) and Esc gives the screen back exactly as it was.
TEST(Help, F1OnEachScreenOpensItsPageAndGivesTheScreenBack) {
  const struct {
    const char* screen;
    const char* keys;  // from the menu to the screen
    int page;
  } cases[] = {
      {"record form", "Enter wait:3000", 5},
      {"search", "Right Right Enter", 8},
      {"year screen", "Right Right Right Enter", 14},
      {"certificate date", "Alt-F1", 12},
      {"signatory names", "Alt-F10", 13},
      {"school screen", "Alt-F9", 26},
      {"office screen", "F2", 28},
  };
  const std::string help = ShippedHelp();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    ScenarioDir dir;
    dir.WriteFile("HELP.VGA", help);
    const RunResult run = RunProgram(
        dir, Keys(std::string("Space wait:200 ") + c.keys + " wait:100 shot:" +
                  dir.Shot("before.png") + " F1 shot:" + dir.Shot("help.png") + " Esc shot:" +
                  dir.Shot("after.png")));
    EXPECT_EQ(run.exitCode, 250) << run.standardError;
    testing::ReferenceRun("help").ExpectFile(PageShot(static_cast<std::size_t>(c.page), false),
                                             dir.Shot("help.png"));
    Picture before, after;
    ASSERT_TRUE(LoadPng(dir.Shot("before.png"), before));
    ASSERT_TRUE(LoadPng(dir.Shot("after.png"), after));
    EXPECT_EQ(before.pixels, after.pixels);
  }
}

}  // namespace
}  // namespace tabian::scenario
