// The HELP.VGA that ships: whole pages, each drawn inside the page's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "help/help_page.h"
#include "help/help_topics.h"
#include "help/help_viewer.h"
#include "platform/pc/graph.h"
#include "platform/backends/headless.h"
#include "screen/ink.h"
#include "text/display_code.h"

namespace tabian {
namespace {

std::string ShippedHelp() {
  std::ifstream in(TABIAN_BUILD_DIR "/HELP.VGA", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedHelp, HoldsWholePages) {
  const std::string file = ShippedHelp();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.size() % HelpPageBytes, 0u);
  const std::size_t pages = file.size() / HelpPageBytes;
  EXPECT_GE(pages, 20u);
  EXPECT_LE(pages, 60u);
}

// The "=" lines of the help's source, one per page in order.
std::vector<std::string> PageHeads() {
  std::ifstream in(TABIAN_SOURCE_DIR "/assets/help.txt");
  std::vector<std::string> heads;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] == '=') heads.push_back(line);
  return heads;
}

// F1 on a screen opens the page the program knows for it: that page carries the screen's tag.
TEST(ShippedHelp, EachScreensPageCarriesItsTag) {
  const std::vector<std::string> heads = PageHeads();
  ASSERT_EQ(heads.size(), ShippedHelp().size() / HelpPageBytes);
  for (const HelpTopic topic :
       {HelpTopic::Contents, HelpTopic::RecordForm, HelpTopic::Search, HelpTopic::PrintRun,
        HelpTopic::CertificateDialog, HelpTopic::CertificateDate, HelpTopic::SignatoryNames,
        HelpTopic::YearFiles, HelpTopic::SchoolSettings, HelpTopic::Office}) {
    const std::string tag = "[" + HelpTagOf(topic) + "]";
    const int page = HelpPageOf(topic);
    ASSERT_GE(page, 1) << tag;
    ASSERT_LE(page, static_cast<int>(heads.size())) << tag;
    EXPECT_NE(heads[page - 1].find(tag), std::string::npos)
        << tag << " is not on page " << page << ": " << heads[page - 1];
    for (std::size_t k = 0; k < heads.size(); ++k) {
      if (static_cast<int>(k) + 1 == page) continue;
      EXPECT_EQ(heads[k].find(tag), std::string::npos) << tag << " also on page " << k + 1;
    }
  }
}

// The contents page (the first, where Home goes) lists every other page once, by its number.
TEST(ShippedHelp, TheContentsListsEveryPage) {
  const std::string file = ShippedHelp();
  const std::size_t pages = file.size() / HelpPageBytes;
  const HelpPage contents = DecodeHelpPage(reinterpret_cast<const std::uint8_t*>(file.data()));
  std::vector<int> listed;
  for (const CountedString& line : contents.lines) {
    const std::string text = ToUtf8(line);
    // An entry is a number at the start of a line or after two spaces, then a space.
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (!std::isdigit(static_cast<unsigned char>(text[at]))) continue;
      if (at > 0 && !(at >= 2 && text.compare(at - 2, 2, "  ") == 0) &&
          !(at == 1 && text[0] == ' '))
        continue;
      std::size_t end = at;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      if (end < text.size() && text[end] == ' ') listed.push_back(std::stoi(text.substr(at, end - at)));
      at = end;
    }
  }
  std::vector<int> expected;
  for (std::size_t k = 2; k <= pages; ++k) expected.push_back(static_cast<int>(k));
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, expected);
}

// The keys a page names, as the help writes them (Ctrl-P, Alt-F1, Shift+Q, Enter ...).
std::set<std::string> KeysNamedOnPage(int page) {
  std::ifstream in(TABIAN_SOURCE_DIR "/assets/help.txt");
  static const std::regex key(
      R"((Ctrl|Alt|Shift)[-+][A-Za-z0-9]+|\bF[0-9]+\b|Enter|Esc|PgUp|PgDn|Home|End|Space|Backspace|Tab)");
  std::set<std::string> named;
  int at = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '=') ++at;
    if (at != page || line.empty() || line[0] == '=' || line[0] == '#') continue;
    for (auto m = std::sregex_iterator(line.begin(), line.end(), key); m != std::sregex_iterator(); ++m)
      named.insert(m->str());
  }
  return named;
}

// Every key a screen's page names works on that screen, or is the main menu's key that opens a
// screen (a page says how it is reached). The keys each screen takes, as its code reads them.
TEST(ShippedHelp, EveryKeyAScreensPageNamesWorksThere) {
  const std::set<std::string> menu = {"F1", "F2", "Alt-F1", "Alt-F9", "Alt-F10", "Enter", "Esc"};
  // Every field takes Enter, Backspace, Space, the Thai switch and Shift with a letter.
  const std::set<std::string> field = {"Enter", "Backspace", "Space", "Shift+Q", "Shift-Q"};
  const struct {
    HelpTopic topic;
    std::set<std::string> keys;
  } screens[] = {
      {HelpTopic::Contents, {"Enter", "PgDn", "PgUp", "Home", "End", "Esc", "Backspace"}},
      {HelpTopic::RecordForm, {"Ctrl-C"}},
      {HelpTopic::Search, {"Ctrl-P", "Ctrl-Q", "Ctrl-C"}},
      {HelpTopic::PrintRun, {"Ctrl-P", "Esc"}},
      {HelpTopic::CertificateDialog, {"Esc", "Alt-F1"}},
      {HelpTopic::CertificateDate, {}},
      {HelpTopic::SignatoryNames, {}},
      {HelpTopic::YearFiles, {}},
      {HelpTopic::SchoolSettings, {"Esc"}},
      {HelpTopic::Office, {"Esc", "F2"}},
  };
  for (const auto& screen : screens) {
    const int page = HelpPageOf(screen.topic);
    for (const std::string& key : KeysNamedOnPage(page)) {
      const bool works = screen.keys.count(key) > 0 || field.count(key) > 0 || menu.count(key) > 0;
      EXPECT_TRUE(works) << "page " << page << " [" << HelpTagOf(screen.topic) << "] names " << key;
    }
  }
}

TEST(ShippedHelp, EveryPageDrawsInsideItsCellsAndRows) {
  const std::string file = ShippedHelp();
  HeadlessBackend backend{HeadlessSettings{}};
  InitGraph(EgaVgaDriver, VgaMed);
  const Surface& surface = Graph();
  for (std::size_t p = 0; p * HelpPageBytes < file.size(); ++p) {
    ClearViewPort();
    SetInk(15);
    DrawHelpPage(DecodeHelpPage(reinterpret_cast<const std::uint8_t*>(file.data()) +
                                p * HelpPageBytes));
    // Lines start at x 19 with 77 cells before the frame's inner edge at 636; the marks of the
    // last cell may reach x 635. Between the title bar (to y 33) and the key hint (from y 315).
    int outside = 0;
    int lit = 0;
    const std::uint8_t* pixels = surface.PageData(surface.ActivePage());
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x) {
        if (pixels[y * surface.Width() + x] == 0) continue;
        ++lit;
        if (x < 19 || x > 635 || y < 34 || y > 314) ++outside;
      }
    EXPECT_GT(lit, 0) << "page " << p + 1 << " is empty";
    EXPECT_EQ(outside, 0) << "page " << p + 1;
  }
  CloseGraph();
}

}  // namespace
}  // namespace tabian
