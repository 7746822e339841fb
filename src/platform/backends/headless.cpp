// The headless backend: scripted keys, a virtual clock, a recorded speaker, screenshots.
#include "platform/backends/headless.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>

#include "platform/formats/png.h"
#include "platform/pc/own_files.h"
#include "platform/printer/printer_port.h"
#include "platform/services/printer_status.h"
#include "platform/pc/program_end.h"
#include "platform/services/surface.h"
#include "platform/formats/wav.h"

namespace tabian {

namespace {

constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;
// A program that only polls once the script is used up would otherwise run for ever.
constexpr std::int64_t PollingLimit = 10LL * 60 * 1000;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t DaysFromCivil(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
}

DosDate CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int dayOfEra = static_cast<int>(z - era * 146097);
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthIndex = (5 * dayOfYear + 2) / 153;
  DosDate date;
  date.day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  date.month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  date.year = static_cast<int>(yearOfEra + era * 400) + (date.month <= 2 ? 1 : 0);
  // 1970-01-01 was a Thursday.
  date.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);
  return date;
}

class HeadlessDisplay : public Display {
 public:
  explicit HeadlessDisplay(bool mono) : mono_(mono) {}
  bool Hercules() const override { return mono_; }
  void GraphicsOpened(Surface& surface) override { surface_ = &surface; }
  void GraphicsClosed() override { surface_ = nullptr; }
  const Surface* Shown() const { return surface_; }

 private:
  bool mono_;
  Surface* surface_ = nullptr;
};

// The run's clock. The DOS clock knew no time zone or summer time: it counted on from the time
// it was set, and so does this one, from the start it is given.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(const ClockStart& start)
      : startMilliseconds_(DaysFromCivil(start.date.year, start.date.month, start.date.day) *
                               MillisecondsPerDay +
                           ((start.time.hour * 60LL + start.time.minute) * 60 + start.time.second) *
                               1000 +
                           start.time.hundredths * 10LL) {}

  DosDate GetDate() override {
    const std::int64_t local = startMilliseconds_ + now_;
    return CivilFromDays(FloorDivide(local, MillisecondsPerDay));
  }
  DosTime GetTime() override {
    const std::int64_t local = startMilliseconds_ + now_;
    const std::int64_t ofDay = local - FloorDivide(local, MillisecondsPerDay) * MillisecondsPerDay;
    DosTime time;
    time.hour = static_cast<int>(ofDay / 3600000);
    time.minute = static_cast<int>(ofDay / 60000 % 60);
    time.second = static_cast<int>(ofDay / 1000 % 60);
    time.hundredths = static_cast<int>(ofDay / 10 % 100);
    return time;
  }
  void Delay(int milliseconds) override { Advance(milliseconds); }
  std::int64_t RunMilliseconds() override { return now_; }

  std::int64_t Now() const { return now_; }
  void Advance(std::int64_t milliseconds) {
    now_ += std::max<std::int64_t>(milliseconds, 0);
    Ran();
  }
  void AdvanceTo(std::int64_t when) {
    now_ = std::max(now_, when);
    Ran();
  }
  // Called whenever the clock has run on: what is due by then (a print job's idle end) is done.
  void WhenRun(std::function<void(std::int64_t)> ran) { ran_ = std::move(ran); }

 private:
  static std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
  }

  std::int64_t startMilliseconds_;
  void Ran() {
    if (ran_) ran_(now_);
  }

  std::int64_t now_ = 0;
  std::function<void(std::int64_t)> ran_;
};

class ScriptedKeyboard : public Keyboard {
 public:
  ScriptedKeyboard(std::deque<ScriptItem> script, VirtualClock& clock,
                   const HeadlessDisplay& display)
      : player_(std::move(script)), clock_(clock), display_(display) {}

  KeyPair ReadKey() override {
    while (true) {
      if (const auto key = DueKey()) {
        usedUpSince_.reset();
        return player_.TakeKey(clock_.Now());
      }
      const auto due = player_.HeadDueAt();
      if (!due) throw ScriptExhausted("key script used up");
      // Nothing happens on the PC while it waits for a key: the clock runs on to the key.
      clock_.AdvanceTo(*due);
    }
  }

  bool KeyWaiting() override {
    if (DueKey()) return true;
    CountPollingWhenUsedUp();
    clock_.Advance(1);
    return false;
  }

  bool KeyWaitingWithin(int milliseconds) override {
    const std::int64_t deadline = clock_.Now() + std::max(milliseconds, 1);
    while (true) {
      if (DueKey()) return true;
      if (clock_.Now() >= deadline) return false;
      CountPollingWhenUsedUp();
      // Nothing happens before the earlier of the two: the clock jumps there. A shot due on the
      // way is saved when it is reached, and the wait goes on.
      const auto due = player_.HeadDueAt();
      clock_.AdvanceTo(due ? std::min(*due, deadline) : deadline);
    }
  }

  void Append(std::deque<ScriptItem> items) {
    player_.Append(std::move(items));
    usedUpSince_.reset();
  }

 private:
  void CountPollingWhenUsedUp() {
    if (!player_.Empty()) return;
    if (!usedUpSince_) usedUpSince_ = clock_.Now();
    if (clock_.Now() - *usedUpSince_ >= PollingLimit)
      throw ScriptExhausted("key script used up (10 minutes of polling for a key followed)");
  }

  std::optional<KeyPair> DueKey() {
    return player_.DueKey(clock_.Now(), [this](const std::string& file) { SaveShot(file); });
  }

  void SaveShot(const std::string& file) const {
    const Surface* surface = display_.Shown();
    if (surface == nullptr) {
      std::cerr << "tabian: shot " << file << " not saved: graphics is not open\n";
    } else if (NamesOwnFile(file) || !SavePng(*surface, file)) {
      // One of the register's own files (a link to a year under the picture's name) is refused.
      std::cerr << "tabian: shot " << file << " could not be written\n";
    }
  }

  KeyScriptPlayer player_;
  VirtualClock& clock_;
  const HeadlessDisplay& display_;
  std::optional<std::int64_t> usedUpSince_;
};

class RecordedSpeaker : public Speaker {
 public:
  explicit RecordedSpeaker(const VirtualClock& clock) : clock_(clock) {}
  void Sound(int hertz) override {
    if (hertz <= 0) {
      NoSound();
      return;
    }
    Record(hertz);
  }
  void NoSound() override { Record(0); }
  const std::vector<SpeakerEvent>& Events() const { return events_; }

 private:
  // The speaker goes on sounding through a repeated command; only a change is an event.
  void Record(int hertz) {
    if (hertz == hertz_) return;
    hertz_ = hertz;
    events_.push_back({clock_.Now(), hertz});
  }

  const VirtualClock& clock_;
  int hertz_ = 0;
  std::vector<SpeakerEvent> events_;
};

// A printer whose status follows a list, for tests of the printer-ready prompt; the bytes still
// go to the run's destination.
class ScriptedPrinterPort : public PrinterPort {
 public:
  ScriptedPrinterPort(std::unique_ptr<PrinterPort> destination, std::vector<std::uint8_t> statuses)
      : destination_(std::move(destination)), statuses_(std::move(statuses)) {}
  bool Open() override { return destination_->Open(); }
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    return destination_->Write(bytes, count);
  }
  void Flush() override { destination_->Flush(); }
  std::uint8_t Status() override {
    const std::uint8_t status = Peek();
    if (next_ + 1 < statuses_.size()) ++next_;
    return status;
  }
  // Initialising answers with the status in force without taking a value of the list.
  std::uint8_t Initialise() override {
    ++initialisations_;
    return Peek();
  }
  std::string Destination() const override { return destination_->Destination(); }
  void EndJob() override { destination_->EndJob(); }
  std::string LastPrintout() const override { return destination_->LastPrintout(); }
  bool IsPrinter() const override { return destination_->IsPrinter(); }
  std::optional<std::string> Queue() const override { return destination_->Queue(); }
  bool LoadsThaiSet() const override { return destination_->LoadsThaiSet(); }
  std::string TakeNotice() override { return destination_->TakeNotice(); }
  void Drain() override { destination_->Drain(); }
  std::optional<std::int64_t> JobEndDue() const override { return destination_->JobEndDue(); }
  bool Sending() const override { return destination_->Sending(); }
  bool WriteSetPage(const SetPage& page) override { return destination_->WriteSetPage(page); }
  int Initialisations() const { return initialisations_; }

 private:
  std::uint8_t Peek() const {
    return statuses_.empty() ? PrinterStatus::IoError : statuses_[next_];
  }

  std::unique_ptr<PrinterPort> destination_;
  std::vector<std::uint8_t> statuses_;
  std::size_t next_ = 0;
  int initialisations_ = 0;
};

Services InstalledNow() { return BackendInstalled() ? Platform() : Services{}; }

}  // namespace

struct HeadlessBackend::State {
  explicit State(HeadlessSettings& settings)
      : display(settings.mono),
        clock(settings.start),
        keyboard(std::move(settings.script), clock, display),
        speaker(clock),
        printer(MakePrinterPort(PrinterDestination(settings.printerPath), settings.printerFont)),
        wavFile(std::move(settings.wavFile)) {
    clock.WhenRun([this](std::int64_t now) { EndPrintJobWhenIdle(*printer, now); });
  }

  Services Own() { return {&display, &keyboard, &clock, &speaker, printer.get()}; }

  HeadlessDisplay display;
  VirtualClock clock;
  ScriptedKeyboard keyboard;
  RecordedSpeaker speaker;
  std::unique_ptr<PrinterPort> printer;
  ScriptedPrinterPort* scriptedPrinter = nullptr;
  std::string wavFile;
  // What was in force before, put back at the end (a backend built while another runs).
  Services previous;
};

HeadlessBackend::HeadlessBackend(HeadlessSettings settings)
    : state_(std::make_unique<State>(settings)) {
  state_->previous = InstalledNow();
  InstallServices(state_->Own());
}

HeadlessBackend::~HeadlessBackend() {
  // What the printer still had to say once its last job is sent.
  state_->printer->Drain();
  for (std::string notice; !(notice = state_->printer->TakeNotice()).empty();)
    std::cerr << "tabian: " << notice << "\n";
  if (!state_->wavFile.empty() &&
      !WriteSpeakerWav(state_->speaker.Events(), state_->clock.Now(), state_->wavFile)) {
    std::cerr << "tabian: the sound could not be written to " << state_->wavFile << "\n";
  }
  if (InstalledNow().keyboard == &state_->keyboard) {
    if (state_->previous.keyboard != nullptr)
      InstallServices(state_->previous);
    else
      RemoveServices();
  }
}

void HeadlessBackend::ReportEnd(const std::string& message, bool) {
  std::cerr << "tabian: " << message << "\n";
}

const std::vector<SpeakerEvent>& HeadlessBackend::SpeakerEvents() const {
  return state_->speaker.Events();
}

std::int64_t HeadlessBackend::Now() const { return state_->clock.Now(); }

void HeadlessBackend::AppendScript(std::deque<ScriptItem> items) {
  state_->keyboard.Append(std::move(items));
}

void HeadlessBackend::ScriptPrinterStatus(std::vector<std::uint8_t> statuses) {
  const bool installed = InstalledNow().printer == state_->printer.get();
  auto scripted = std::make_unique<ScriptedPrinterPort>(std::move(state_->printer),
                                                        std::move(statuses));
  state_->scriptedPrinter = scripted.get();
  state_->printer = std::move(scripted);
  if (installed) InstallServices(state_->Own());
}

int HeadlessBackend::PrinterInitialisations() const {
  return state_->scriptedPrinter != nullptr ? state_->scriptedPrinter->Initialisations() : 0;
}

}  // namespace tabian
