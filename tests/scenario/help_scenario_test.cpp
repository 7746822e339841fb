// F1 on the main menu in whole runs: the shipped help paged through, each screen against its
// stored reference picture, in colour and in mono.
//
// Set TABIAN_REGENERATE=1 to store the pictures anew after an intended change (the help text, the
// font); the change then shows in the repository's diff.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "scenario/scenario_support.h"

namespace tabian::scenario {
namespace {

std::string ShippedHelp() {
  std::ifstream in(TABIAN_BUILD_DIR "/HELP.VGA", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReferencePath(const std::string& name) {
  return std::string(TABIAN_SOURCE_DIR) + "/tests/scenario/reference/help/" + name;
}

void ExpectReference(const ScenarioDir& dir, const std::string& name) {
  const std::string shot = dir.Shot(name);
  const std::string reference = ReferencePath(name);
  if (const char* regenerate = std::getenv("TABIAN_REGENERATE"); regenerate && *regenerate) {
    std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
    std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
    return;
  }
  Picture got;
  ASSERT_TRUE(LoadPng(shot, got)) << name << " was not taken";
  Picture want;
  ASSERT_TRUE(LoadPng(reference, want))
      << "no reference picture " << name << " (run with TABIAN_REGENERATE=1)";
  ASSERT_EQ(got.width, want.width) << name;
  ASSERT_EQ(got.height, want.height) << name;
  int differ = 0;
  int firstX = -1;
  int firstY = -1;
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x)
      if (got.At(x, y) != want.At(x, y) && differ++ == 0) firstX = x, firstY = y;
  EXPECT_EQ(differ, 0) << name << ": " << differ << " pixels differ from the reference, the first at ("
                       << firstX << ", " << firstY << ")";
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

}  // namespace
}  // namespace tabian::scenario
