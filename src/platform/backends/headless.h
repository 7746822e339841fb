// The headless backend: no window and no sound card. Keys come from a key script, time is
// virtual (a delay advances it at once; each empty poll for a key advances it by 1 ms; a bounded
// wait for a key moves it to the deadline or the script's next key), speaker events are
// recorded, and the visual page can be saved as PNG.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/formats/key_script.h"
#include "platform/printer/printer_font.h"
#include "platform/services/services.h"
#include "platform/services/speaker_event.h"

namespace tabian {

struct HeadlessSettings {
  std::deque<ScriptItem> script;
  // Local start of the virtual clock.
  ClockStart start;
  bool mono = false;
  // Where LPT1 goes (a file appended to; a printer device gets its real status).
  std::string printerPath = "PRINTER.PRN";
  // Whether the program's Thai set is loaded into the printer.
  PrinterFont printerFont = PrinterFont::Automatic;
  std::string wavFile;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessSettings settings);
  ~HeadlessBackend() override;

  void ReportEnd(const std::string& message, bool toldOnScreen = false) override;

  // What the run did, for tests.
  const std::vector<SpeakerEvent>& SpeakerEvents() const;
  std::int64_t Now() const;
  // Adds keys (as script items due at once) to the end of the script.
  void AppendScript(std::deque<ScriptItem> items);
  // Replaces the printer with a scripted one, for tests of the printer-ready prompt: each status
  // read takes the next value of statuses (the last one repeats); Initialise is recorded.
  void ScriptPrinterStatus(std::vector<std::uint8_t> statuses);
  int PrinterInitialisations() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tabian
