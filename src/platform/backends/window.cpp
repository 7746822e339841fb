// The window backend: the visual page in an SDL window, keys from the physical keyboard, the
// speaker on the sound card, the real local time.
#include "platform/backends/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "platform/backends/backend.h"
#include "platform/backends/desktop_box.h"
#include "platform/host/environment.h"
#include "platform/host/process_start.h"
#include "platform/host/local_time.h"
#include "platform/formats/png.h"
#include "platform/pc/own_files.h"
#include "platform/printer/printer_port.h"
#include "platform/pc/program_end.h"
#include "platform/services/services.h"
#include "platform/services/surface.h"
#include "platform/formats/wav.h"
#include "platform/backends/window_audio.h"
#include "platform/backends/window_keys.h"
#include "platform/backends/window_view.h"

namespace tabian {

namespace {

constexpr const char* NoWindowHint = "; --headless runs without one";

// The BIOS type-ahead buffer held 15 keys.
constexpr std::size_t TypeAheadCapacity = 15;
// How often a wait looks for a notice while a print job is being handed to the print service.
constexpr int NoticeLookMilliseconds = 250;
// How often a polling loop looks at the desktop's events: each look costs several system calls,
// and a key 20 ms late is still far quicker than anyone types.
constexpr std::chrono::milliseconds PollLookInterval(20);

// The last part of a folder's path, a separator at its end left off ("/home/k/Tabian" gives
// "Tabian", a Windows path in the same way); a root is its own name.
std::string FolderOwnName(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  const std::size_t cut = path.find_last_of("/\\");
  if (cut == std::string::npos || cut + 1 == path.size()) return path;
  return path.substr(cut + 1);
}

Services InstalledNow() { return BackendInstalled() ? Platform() : Services{}; }

// Shift keys and lock keys: pressing them neither types a key nor breaks off an Alt+keypad code.
bool IsShiftOrLock(SDL_Scancode scancode) {
  return (scancode >= SDL_SCANCODE_LCTRL && scancode <= SDL_SCANCODE_RGUI) ||
         scancode == SDL_SCANCODE_NUMLOCKCLEAR || scancode == SDL_SCANCODE_CAPSLOCK ||
         scancode == SDL_SCANCODE_SCROLLLOCK || scancode == SDL_SCANCODE_MODE;
}

class WindowBackend : public Backend, Display, Keyboard, Clock, Speaker {
 public:
  WindowBackend(const BackendOptions& options, std::deque<ScriptItem> script)
      : mono_(options.mono),
        wavFile_(options.wavFile),
        workFolder_(options.workFolder),
        player_(std::move(script)),
        printer_(MakePrinterPort(PrinterDestination(options.printerPath), options.printerFont)),
        start_(std::chrono::steady_clock::now()) {
    // A register sits at its menu for hours: the desktop's screen saver may run meanwhile.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL falls back to drawing off screen where no window system answers: the program would
    // run unseen, waiting for keys nobody can give. A driver chosen on purpose (SDL_VIDEODRIVER,
    // as the tests choose one) is left to SDL.
    const std::optional<std::string> chosen = host::Variable("SDL_VIDEODRIVER");
    const bool driverChosen = chosen && !chosen->empty();
    if (std::string missing; !driverChosen && !host::WindowSystemNamed(missing))
      throw ProgramEnd(2, "no window system could be opened: " + missing + NoWindowHint);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
      throw ProgramEnd(2, std::string("no window system could be opened (") + SDL_GetError() +
                              ")" + NoWindowHint);
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !driverChosen && driver != nullptr &&
        (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
      SDL_Quit();
      throw ProgramEnd(2, std::string("no window system could be opened: the display server "
                                      "refused the connection") + NoWindowHint);
    }
    // Keys are read from their places on the keyboard; the desktop's text input (and its input
    // method's pop-ups) would only get in the way.
    SDL_StopTextInput();
    audio_.Open(options.verbose);
    previous_ = InstalledNow();
    InstallServices({this, this, this, this, printer_.get()});
  }

  ~WindowBackend() override {
    printer_->Drain();
    for (std::string notice; !(notice = printer_->TakeNotice()).empty();)
      std::cerr << "tabian: " << notice << "\n";
    if (!wavFile_.empty() && !WriteSpeakerWav(speakerEvents_, RunMilliseconds(), wavFile_))
      std::cerr << "tabian: the sound could not be written to " << wavFile_ << "\n";
    if (InstalledNow().keyboard == static_cast<Keyboard*>(this)) {
      if (previous_.keyboard != nullptr)
        InstallServices(previous_);
      else
        RemoveServices();
    }
    audio_.SetFrequency(0);
    view_.Close();
    SDL_Quit();
  }

  void ReportEnd(const std::string& message, bool toldOnScreen) override {
    std::cerr << "tabian: " << message << "\n";
    if (toldOnScreen) return;
    view_.LeaveFullScreen();
    ShowDesktopBox(DesktopBoxKind::Error, message, view_.Window());
  }

  // Display
  bool Hercules() const override { return mono_; }
  void GraphicsOpened(Surface& surface) override {
    surface_ = &surface;
    if (!view_.Show(surface))
      throw ProgramEnd(2, std::string("the window cannot be opened (") + SDL_GetError() + ")");
  }
  void GraphicsClosed() override {
    view_.Close();
    surface_ = nullptr;
  }

  // Keyboard
  KeyPair ReadKey() override {
    while (true) {
      Pump(0);
      if (const auto key = TakeScriptKey()) return *key;
      if (!typeAhead_.empty()) {
        const KeyPair key = typeAhead_.front();
        typeAhead_.pop_front();
        return key;
      }
      // Asleep on the desktop's events until a key, a window event or the next chore.
      Pump(ClampedWait(UntilNextChore()));
    }
  }

  bool KeyWaiting() override {
    // A polling loop calls this a thousand times a second. Asking the desktop for its events
    // costs more than the millisecond's sleep, so it is asked every few milliseconds: a key
    // still arrives long before anyone could notice the delay.
    const auto now = std::chrono::steady_clock::now();
    if (now - lastLook_ >= PollLookInterval) {
      lastLook_ = now;
      Pump(0);
    } else {
      view_.PresentIfChanged();
    }
    if (KeyReady()) return true;
    // Departure: the PC's key test returned at once and a polling loop kept the processor busy;
    // here it sleeps up to 1 ms when no key is waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return false;
  }

  bool KeyWaitingWithin(int milliseconds) override {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(milliseconds, 1));
    lastLook_ = std::chrono::steady_clock::now();
    Pump(0);
    while (true) {
      if (KeyReady()) return true;
      const std::int64_t left = std::chrono::ceil<std::chrono::milliseconds>(
                                    deadline - std::chrono::steady_clock::now())
                                    .count();
      if (left <= 0) return false;
      // Asleep on the desktop's events: a key, a window event or the deadline wakes it.
      Pump(ClampedWait(std::min(left, UntilNextChore())));
    }
  }

  // Clock
  DosDate GetDate() override {
    return LocalNow().first.date;
  }
  DosTime GetTime() override {
    const auto [local, milliseconds] = LocalNow();
    DosTime time = local.time;
    time.hundredths = milliseconds / 10;
    return time;
  }
  void Delay(int milliseconds) override {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    Pump(0);
    while (true) {
      const auto left = end - std::chrono::steady_clock::now();
      if (left <= std::chrono::steady_clock::duration::zero()) return;
      const auto wholeMilliseconds =
          std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
      if (wholeMilliseconds == 0) {
        // Less than a millisecond to go: the event wait cannot be that short.
        std::this_thread::sleep_for(left);
        return;
      }
      // A key or a window event wakes the wait early only to be handled; the sleep goes on to
      // the end, or to a chore of the backend's own on the way.
      Pump(ClampedWait(std::min<std::int64_t>(wholeMilliseconds, UntilOwnChore())));
    }
  }
  std::int64_t RunMilliseconds() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - start_)
        .count();
  }

  // Speaker
  void Sound(int hertz) override {
    if (hertz <= 0) {
      NoSound();
      return;
    }
    audio_.SetFrequency(hertz);
    Record(hertz);
  }
  void NoSound() override {
    audio_.SetFrequency(0);
    Record(0);
  }

 private:
  // The menu's clock asks for the time at every poll; the calendar is worked out once a second.
  std::pair<host::LocalTime, int> LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    if (milliseconds < 0) milliseconds += 1000;
    if (seconds != localSecond_) {
      localSecond_ = seconds;
      local_ = host::LocalTimeOf(static_cast<std::int64_t>(seconds));
    }
    return {local_, static_cast<int>(milliseconds)};
  }

  void Record(int hertz) {
    if (wavFile_.empty() || hertz == hertz_) return;
    hertz_ = hertz;
    speakerEvents_.push_back({RunMilliseconds(), hertz});
  }

  bool ScriptPlaying() const { return !player_.Empty(); }

  auto SaveShot() {
    return [this](const std::string& file) {
      if (surface_ == nullptr)
        std::cerr << "tabian: shot " << file << " not saved: graphics is not open\n";
      else if (NamesOwnFile(file) || !SavePng(*surface_, file))
        std::cerr << "tabian: shot " << file << " could not be written\n";
    };
  }

  std::optional<KeyPair> TakeScriptKey() {
    if (!ScriptPlaying()) return std::nullopt;
    const std::int64_t now = RunMilliseconds();
    if (!player_.DueKey(now, SaveShot())) return std::nullopt;
    return player_.TakeKey(now);
  }

  bool KeyReady() {
    if (ScriptPlaying()) return player_.DueKey(RunMilliseconds(), SaveShot()).has_value();
    return !typeAhead_.empty();
  }

  // How long a wait for events may sleep before something else is due: the script's next item,
  // or letting the sound card go after a silence.
  std::int64_t UntilNextChore() {
    std::int64_t wait = UntilOwnChore();
    if (ScriptPlaying()) {
      const auto due = player_.HeadDueAt();
      wait = std::min(wait, due ? std::max<std::int64_t>(*due - RunMilliseconds(), 1) : 1);
    }
    return wait;
  }

  // Letting the sound card go after a silence, or ending a print job the printer has had no
  // bytes for (its PDF written, and the title naming it, while the operator waits).
  std::int64_t UntilOwnChore() {
    std::int64_t wait = std::numeric_limits<int>::max();
    if (const auto release = audio_.MillisecondsToRelease())
      wait = std::max<std::int64_t>(*release, 1);
    if (const auto due = printer_->JobEndDue())
      wait = std::min(wait, std::max<std::int64_t>(*due - RunMilliseconds(), 1));
    // A job handed to the print service may yet be refused: its notice is shown within moments.
    if (printer_->Sending()) wait = std::min<std::int64_t>(wait, NoticeLookMilliseconds);
    return wait;
  }

  // A wait in the range the event wait takes: at least 1 ms, at most what an int holds.
  static int ClampedWait(std::int64_t milliseconds) {
    return static_cast<int>(
        std::clamp<std::int64_t>(milliseconds, 1, std::numeric_limits<int>::max()));
  }

  // Handles what the desktop sent, waiting up to `waitMilliseconds` for the first event, and
  // shows the page if it changed. A closed window ends the run here, at a wait of the program.
  void Pump(int waitMilliseconds) {
    SDL_PumpEvents();
    HandleQueued();
    EndPrintJobWhenIdle(*printer_, RunMilliseconds());
    TitleLastPrintout();
    ShowPrinterNotices();
    view_.PresentIfChanged();
    audio_.ReleaseWhenSilent();
    SDL_Event event;
    if (waitMilliseconds > 0 && !closed_ && SDL_WaitEventTimeout(&event, waitMilliseconds)) {
      Handle(event);
      HandleQueued();
      view_.PresentIfChanged();
    }
    if (closed_) throw WindowClosed();
  }

  // A job the print service refused is said in a box the operator closes, then the run goes on.
  void ShowPrinterNotices() {
    for (std::string notice; !(notice = printer_->TakeNotice()).empty();) {
      std::cerr << "tabian: " << notice << "\n";
      view_.LeaveFullScreen();
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "tabian", notice.c_str(), view_.Window());
    }
  }

  // The title names the folder the program works in by its own name (the whole path is in
  // --help and the help) and the PDF the virtual printer wrote last in it, so the operator knows
  // which register and which printout are open.
  void TitleLastPrintout() {
    SDL_Window* window = view_.Window();
    if (window == nullptr) return;
    std::string title = "tabian";
    if (!workFolder_.empty()) title += " - " + FolderOwnName(workFolder_);
    if (const std::string printout = printer_->LastPrintout(); !printout.empty())
      title += " - " + printout;
    if (title != SDL_GetWindowTitle(window)) SDL_SetWindowTitle(window, title.c_str());
  }

  // The events already fetched, without asking the desktop again.
  void HandleQueued() {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
      Handle(event);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.windowID != view_.WindowId()) break;
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            altEntry_.Discard();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED:
            view_.NeedsRedraw();
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        KeyDown(event.key);
        break;
      case SDL_KEYUP:
        if (event.key.keysym.scancode == SDL_SCANCODE_LALT ||
            event.key.keysym.scancode == SDL_SCANCODE_RALT) {
          if (const auto code = altEntry_.AltReleased()) Enqueue(*code);
        }
        break;
      default:
        break;
    }
  }

  void KeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Scancode scancode = key.keysym.scancode;
    const Uint16 held = key.keysym.mod;
    KeyModifiers modifiers;
    modifiers.shift = (held & KMOD_SHIFT) != 0;
    modifiers.ctrl = (held & KMOD_CTRL) != 0;
    // A desktop layout with AltGr reports the right Alt as a mode key; on the US keyboard it
    // is Alt.
    modifiers.alt = (held & (KMOD_ALT | KMOD_MODE)) != 0;
    modifiers.numLock = (held & KMOD_NUM) != 0;
    modifiers.capsLock = (held & KMOD_CAPS) != 0;

    if (IsShiftOrLock(scancode)) return;
    if (modifiers.alt && (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)) {
      if (key.repeat == 0) view_.ToggleFullScreen();
      altEntry_.Discard();
      return;
    }
    if (modifiers.alt && !modifiers.ctrl) {
      if (const auto digit = KeypadDigit(scancode)) {
        if (key.repeat == 0) altEntry_.Digit(*digit);
        return;
      }
    }
    altEntry_.Discard();
    if (const auto pair = BiosKeyFor(scancode, modifiers)) Enqueue(*pair);
  }

  void Enqueue(const KeyPair& key) {
    // While a script plays, the keyboard waits its turn: keys typed meanwhile would land in the
    // middle of the script's input.
    if (ScriptPlaying()) return;
    if (typeAhead_.size() >= TypeAheadCapacity) {
      audio_.KeyboardBeep();
      return;
    }
    typeAhead_.push_back(key);
  }

  bool mono_;
  std::string wavFile_;
  std::string workFolder_;
  KeyScriptPlayer player_;
  std::unique_ptr<PrinterPort> printer_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastLook_;
  std::time_t localSecond_ = -1;
  host::LocalTime local_{};
  WindowView view_;
  SquareWave audio_;
  Surface* surface_ = nullptr;
  std::deque<KeyPair> typeAhead_;
  AltKeypadEntry altEntry_;
  bool closed_ = false;
  int hertz_ = 0;
  std::vector<SpeakerEvent> speakerEvents_;
  Services previous_;
};

}  // namespace

std::unique_ptr<Backend> CreateWindowBackend(const BackendOptions& options,
                                             std::deque<ScriptItem> script) {
  return std::make_unique<WindowBackend>(options, std::move(script));
}

namespace {
bool startFailureBoxes = true;
}  // namespace

void SetStartFailureBoxes(bool wanted) { startFailureBoxes = wanted; }

void ReportBeforeRun(const std::string& message, const std::string& thai) {
  std::cerr << "tabian: " << message << "\n";
  if (!startFailureBoxes || StandardErrorSeen()) return;
  ShowDesktopBox(DesktopBoxKind::Error, thai.empty() ? message : thai + "\n\n" + message,
                 nullptr);
}

}  // namespace tabian
