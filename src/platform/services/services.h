// The PC services a backend gives: screen presentation, keyboard, clock, speaker and printer.
//
// Two backends implement them: the window backend (SDL2) for people and the headless backend for
// tests (key script, virtual time, recorded speaker, PNG screenshots). The program above the
// platform layer never sees these interfaces: it calls the BIOS- and DOS-named functions of
// keyboard.h, clock.h, sound.h, printer.h and graph.h, which reach the installed backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/types.h"

namespace tabian {
struct SetPage;
}

namespace tabian {

class Surface;

// Where the visual page is shown. Graphics mode opening and closing goes through here.
class Display {
 public:
  virtual ~Display() = default;
  // Whether the adapter is a Hercules monochrome card (the run was started with --mono).
  virtual bool Hercules() const = 0;
  virtual void GraphicsOpened(Surface& surface) = 0;
  virtual void GraphicsClosed() = 0;
};

// INT 16h: a blocking read and a non-consuming test. A backend shows a changed visual page
// whenever the program waits here.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual KeyPair ReadKey() = 0;
  // May block for up to 1 ms when no key is waiting, so a polling loop does not busy a core.
  virtual bool KeyWaiting() = 0;
  // Waits until a key is waiting or `milliseconds` (at least 1) have passed; true when a key is
  // waiting, which stays. The window sleeps on the desktop's events meanwhile; the headless
  // clock moves on at once to the deadline or to the script's next key, whichever is earlier.
  // A keyboard that cannot wait (a test's stand-in) tests once.
  virtual bool KeyWaitingWithin(int milliseconds) {
    static_cast<void>(milliseconds);
    return KeyWaiting();
  }
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DosDate GetDate() = 0;
  virtual DosTime GetTime() = 0;
  virtual void Delay(int milliseconds) = 0;
  // Milliseconds since the run started, on the run's own clock (virtual when headless).
  virtual std::int64_t RunMilliseconds() = 0;
};

// The PC speaker: a square wave at a frequency until switched off.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Sound(int hertz) = 0;
  virtual void NoSound() = 0;
};

// LPT1: the raw bytes and the BIOS status byte (0x10 selected, 0x08 error, 0x20 out of paper,
// 0x80 not busy).
// How far the paper's content moves from where the printer puts it, in tenths of a millimetre:
// x to the right, y down. Each printer is a few millimetres off the school's printed form.
struct PrintOffset {
  int x = 0;
  int y = 0;
  friend bool operator==(const PrintOffset&, const PrintOffset&) = default;
};

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual bool Open() = 0;
  virtual bool Write(const std::uint8_t* bytes, std::size_t count) = 0;
  virtual void Flush() = 0;
  virtual std::uint8_t Status() = 0;
  virtual std::uint8_t Initialise() = 0;
  // What LPT1 names, handed to CRUT.COM in its environment.
  virtual std::string Destination() const = 0;
  // The end of a print job: the virtual printer writes its PDF; a file or a device has nothing
  // to do.
  virtual void EndJob() {}
  // The file the last print job was written to, if the destination makes one per job.
  virtual std::string LastPrintout() const { return {}; }
  // A real printer (a printer device, a spooler's raw queue): not a file, nor the virtual printer.
  virtual bool IsPrinter() const { return false; }
  // The print service's queue the jobs go to, by name (empty for its default printer); nullopt
  // for a file, a device or the virtual printer, and when the last job stayed a PDF only.
  virtual std::optional<std::string> Queue() const { return std::nullopt; }
  // The program's own Thai set is loaded into this destination (printer_font.h).
  virtual bool LoadsThaiSet() const { return false; }
  // Something the operator is to be told that is no error of the run (a job the system's print
  // service refused), one at a time; empty when there is nothing. The backend shows it.
  virtual std::string TakeNotice() { return {}; }
  // At the end of the run: ends the job in progress and waits for what is still being sent on.
  virtual void Drain() {}
  // The run's time (milliseconds) at which the job under way ends because the printer has had no
  // byte for a while, as a spooler ends one; nullopt when no job is under way.
  virtual std::optional<std::int64_t> JobEndDue() const { return std::nullopt; }
  // True while a finished job is still being handed on elsewhere, so a notice may yet come: a
  // backend asleep on its events looks for notices now and then meanwhile.
  virtual bool Sending() const { return false; }
  // A page of the typeset style (set_page.h), for a destination that makes PDFs; false, having
  // taken nothing, where the destination takes only printer bytes or cannot set it.
  virtual bool WriteSetPage(const SetPage&) { return false; }
  // Where the program draws the pages itself (the virtual printer, the office's printer), the
  // pages of the jobs begun from now on move by `offset`; a stream for a real printer is moved
  // by the program's own bytes instead.
  virtual bool DrawsPages() const { return false; }
  // The program's own Thai set is what the printer prints the Thai codes with: the virtual
  // printer's, or the set the port loads. A printer with a set of its own (a file, a device or a
  // queue the program loads nothing into) does not have our glyphs in our places.
  virtual bool HoldsProgramThaiSet() const { return DrawsPages() || LoadsThaiSet(); }
  // Why the printer is not ready, in Thai (UTF-8), where the port knows more than the status
  // byte says (a queue stopped, refusing jobs, deleted); empty otherwise.
  virtual std::string NotReadyReason() { return {}; }
  virtual void SetPrintOffset(PrintOffset) {}
};

struct Services {
  Display* display = nullptr;
  Keyboard* keyboard = nullptr;
  Clock* clock = nullptr;
  Speaker* speaker = nullptr;
  PrinterPort* printer = nullptr;
};

// The backend in force. A backend installs itself when it is built and removes itself when it is
// destroyed; tests install headless backends the same way. Platform() with none installed is a
// fault of the program (it throws); code that may run without one asks BackendInstalled() first.
Services& Platform();
bool BackendInstalled();
void InstallServices(const Services& services);
void RemoveServices();

}  // namespace tabian
