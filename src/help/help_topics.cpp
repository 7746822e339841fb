// F1 on the program's screens: each topic's page, and the visit that gives the screen back.
#include "help/help_topics.h"

#include "help/help_viewer.h"
#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "screen/ink.h"

namespace tabian {
namespace {

struct TopicPage {
  HelpTopic topic;
  int page;
  const char* tag;
};

// The pages of assets/help.txt; the help tests hold each page to its tag there.
constexpr TopicPage TopicPages[] = {
    {HelpTopic::Contents, 1, "contents"},       {HelpTopic::RecordForm, 5, "form"},
    {HelpTopic::Search, 8, "search"},           {HelpTopic::PrintRun, 10, "printrun"},
    {HelpTopic::CertificateDialog, 11, "dialog"}, {HelpTopic::CertificateDate, 12, "date"},
    {HelpTopic::SignatoryNames, 13, "names"},   {HelpTopic::YearFiles, 14, "year"},
    {HelpTopic::SchoolSettings, 26, "school"}, {HelpTopic::Office, 28, "office"},
};

bool inHelp = false;

// Departure: on the PC, F1 opened the help at the main menu only. Any other screen now opens it
// at its own page and gets itself back unchanged.
bool TakeHelpKey(std::uint8_t ascii, std::uint8_t scan) {
  if (ascii != 0 || scan != ScanCode::F1 || inHelp) return false;
  const HelpTopic topic = CurrentHelpTopic();
  if (topic == HelpTopic::None) return false;
  ShowHelpAt(topic);
  return true;
}

}  // namespace

int HelpPageOf(HelpTopic topic) {
  for (const TopicPage& entry : TopicPages)
    if (entry.topic == topic) return entry.page;
  return 0;
}

std::string HelpTagOf(HelpTopic topic) {
  for (const TopicPage& entry : TopicPages)
    if (entry.topic == topic) return entry.tag;
  return {};
}

void ShowHelpAt(HelpTopic topic) {
  inHelp = true;
  const Surface saved = Graph();
  const int savedVisualPage = VisualPage;
  const std::uint8_t savedAscii = KeyAscii;
  const std::uint8_t savedScan = KeyScan;
  try {
    SetActivePage(Graph().VisualPage());
    SetViewPort(MonoMode ? 40 : 0, 0, GetMaxX(), GetMaxY(), true);
    SetInk(15);
    RecordFile file;
    HelpViewer(file, HelpPageOf(topic) - 1, false);
  } catch (...) {
    inHelp = false;
    throw;
  }
  Graph().Restore(saved);
  VisualPage = savedVisualPage;
  KeyAscii = savedAscii;
  KeyScan = savedScan;
  inHelp = false;
}

void InstallHelpKey() { SetKeyInterceptor(&TakeHelpKey); }

}  // namespace tabian
