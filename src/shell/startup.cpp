// Start-up and shutdown: the program's run from the printer device to the farewell screen.
#include "shell/startup.h"

#include <cctype>

#include "help/help_topics.h"
#include "platform/pc/clock.h"
#include "platform/pc/graph.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/printer.h"
#include "print/printer_file.h"
#include "platform/pc/program_end.h"
#include "records/backup.h"
#include "records/globals.h"
#include "records/records_texts.h"
#include "records/register_files.h"
#include "records/school_file.h"
#include "register/remembered_year.h"
#include "register/year_files.h"
#include "screen/disk_error.h"
#include "screen/counting.h"
#include "screen/ink.h"
#include "shell/end_notice.h"
#include "shell/first_run.h"
#include "screen/message_box.h"
#include "shell/menu.h"
#include "shell/opening_screens.h"
#include "shell/shell_texts.h"
#include "shell/tune.h"

namespace tabian {

namespace {

// The handler taken over at start is given back however the run ends.
struct ErrorHandlerInstalled {
  ErrorHandlerInstalled() { InstallErrorHandler(); }
  ~ErrorHandlerInstalled() { RemoveErrorHandler(); }
};

// F1 opens the help of the screen shown, for as long as the screens run.
struct HelpKeyInstalled {
  HelpKeyInstalled() { InstallHelpKey(); }
  ~HelpKeyInstalled() { SetKeyInterceptor(nullptr); }
};

struct GraphicsOpen {
  ~GraphicsOpen() {
    if (GraphOpen()) CloseGraph();
  }
};

CountedString Decimal(int value) { return CountedString::Ascii(std::to_string(value)); }

void SetStartValues() {
  const RecordTextCatalogue& texts = RecordTexts();
  for (std::size_t k = 0; k < SignatoryNames.size(); ++k)
    SignatoryNames[k] = texts.DefaultSignatoryNames[k];
  UseSchoolTexts({texts.HeadingText1, texts.HeadingText2, texts.PositionLabel});
}

void SetYearTexts() {
  WorkYear = CountedString::Ascii("2540");
  VisualPage = 1;
  TitleText = RecordTexts().TitleLabel + WorkYear;
  DataFileName = CountedString::Ascii("M3Y") + WorkYear + CountedString::Ascii(".DTA");
  IndexFileName = CountedString::Ascii("M3Y") + WorkYear + CountedString::Ascii(".IDX");
}

// The year chosen last on the year screen, when it is there and opens; else M3Y2540, which stops
// the program when it cannot be opened, as it always did.
void OpenStartYear() {
  const CountedString remembered = RememberedYear();
  if (!remembered.Empty()) {
    DataFileName = remembered + CountedString::Ascii(".DTA");
    IndexFileName = remembered + CountedString::Ascii(".IDX");
    // Departure: the PC always started on M3Y2540 under a title that named no class.
    if (PrepareYearFiles(IoMode::Reporting)) {
      TitleText = YearTitleOf(remembered);
      return;
    }
    SetYearTexts();
  }
  PrepareYearFiles(IoMode::Stopping);
}

}  // namespace

int TuneFactorOf(const std::string& argument) {
  // As the PC's Val: the whole argument must be a decimal number, else it counts as 0.
  std::size_t start = (!argument.empty() && (argument[0] == '-' || argument[0] == '+')) ? 1 : 0;
  if (argument.size() == start || argument.size() > start + 9) return 1;
  for (std::size_t i = start; i < argument.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(argument[i]))) return 1;
  int number = std::stoi(argument);
  if (number > 6) number = 6;
  // Departure: the PC let a negative number through and the tune then ran on a negative time
  // base; a negative number counts as 0 here, so the tune plays at its normal speed.
  if (number < 0) number = 0;
  return 1 + number;
}

void MakeTodayTexts() {
  const DosDate today = GetDate();
  TodayDay = Decimal(today.day);
  TodayMonthName = RecordTexts().MonthNames[static_cast<std::size_t>(today.month - 1)];
  TodayYear = Decimal(today.year + 543);
}

void OpenGraphics() {
  MonoMode = false;
  int driver = Detect;
  int mode = 0;
  DetectGraph(driver, mode);
  if (driver == HercMono) {
    MonoMode = true;
  } else {
    driver = EgaVgaDriver;
    mode = VgaMed;
  }
  RegisterBGIdriver(driver);
  InitGraph(driver, mode);
  SetFillStyle(SolidFill, GetColor());
}

int RunFolderInUse() {
  GraphicsOpen graphics;
  OpenGraphics();
  SetViewPort(MonoMode ? 40 : 0, 0, GetMaxX(), GetMaxY(), true);
  ClearViewPort();
  ShowFolderInUse();
  return 3;
}

int RunStartedFromZip() {
  GraphicsOpen graphics;
  OpenGraphics();
  SetViewPort(MonoMode ? 40 : 0, 0, GetMaxX(), GetMaxY(), true);
  ClearViewPort();
  ShowStartedFromZip();
  return 2;
}

namespace {

// The automatic backup at the end of a run, when the register's files differ from what they were
// when the menu first showed. A failure is said on the screen for a while when there is one to
// say it on; the files themselves stand whole whatever the backup's fate.
void BackUpIfChanged(const std::string& atStart, bool screenShown) {
  if (RegisterFingerprint() == atStart) return;
  BackupMade made;
  std::string message;
  if (MakeBackup(BackupFolderName, BackupKind::Automatic, made, message) || !screenShown) return;
  const CountedString& text = ShellTexts().EndBackupFailed;
  Beep();
  SetInk(12);
  MessageBox(ScreenCellCount(text), 60, 150, 580, 180, text);
  Delay(3000);
}

int RunStages(const std::string& argument, bool homeStart) {
  OpenPrinterDevice();
  ErrorHandlerInstalled errorHandler;

  SetStartValues();
  // Departure: the PC's headings were fixed texts, the one school's it was made for; a school's
  // own are read from SCHOOL.DAT, and a folder without it keeps those texts.
  const SchoolFileState school = LoadSchoolTexts();
  // Departure: a new office started from the launcher is asked for what it needs before the
  // menu (the PC had no first run: it was made for one school and started on its year 2540).
  // Looked at before NAME.DAT and the year files are made.
  const bool firstRun = homeStart && school == SchoolFileState::Missing && IsNewOffice();
  LoadSignatoryNames();
  LoadPrintOffset();

  SetCBreak(false);
  MakeTodayTexts();
  SignatureKind = 1;
  RememberedSex.Clear();
  RememberedClassText.Clear();
  SetYearTexts();
  // A first run opens the year its last step chooses; only when that is skipped the usual one.
  if (!firstRun) OpenStartYear();

  OpenGraphics();
  SetViewPort(MonoMode ? 40 : 0, 0, GetMaxX(), GetMaxY(), true);
  ClearViewPort();
  ItemImage = ImageBlock{};
  CreditImage = ImageBlock{};

  if (!CheckLogoFile()) {
    ShowLogoError();
    return 0;
  }
  const int tuneFactor = TuneFactorOf(argument);

  ShowOpeningScreen();
  PlayTune(tuneFactor);
  // A SCHOOL.DAT that cannot be used is said once and left as it is: it may be a good file of
  // another version, or one the clerk can still mend, and the school screen writes a new one.
  if (school == SchoolFileState::Unusable) ShowSchoolFileUnusable();
  // Departure: the PC kept no backups. A run that changed the register (a record, a name, a
  // setting) leaves an automatic backup behind it, however it ends but by a run-time error.
  // Taken once the menu is reached: a first run's answers alone make no backup.
  std::string atStart;
  {
    const HelpKeyInstalled helpKey;
    if (firstRun && !RunFirstRun()) OpenStartYear();
    atStart = RegisterFingerprint();
    try {
      MenuLoop();
    } catch (const WindowClosed&) {
      BackUpIfChanged(atStart, false);
      throw;
    }
  }
  BackUpIfChanged(atStart, true);

  ShowFarewell();
  FarewellWait();
  ItemImage = ImageBlock{};
  CreditImage = ImageBlock{};
  return 0;
}

}  // namespace

void SetUpForPrinting() {
  OpenPrinterDevice();
  SetStartValues();
  LoadSignatoryNames();
  LoadSchoolTexts();
  LoadPrintOffset();
  MakeTodayTexts();
  SignatureKind = 1;
  SetYearTexts();
}

int RunTabian(const std::string& argument, bool homeStart) {
  // Closed however the run ends, after the notice of a run-time error had the screen.
  GraphicsOpen graphics;
  try {
    return RunStages(argument, homeStart);
  } catch (RunTimeError& error) {
    // Departure: the PC wrote "Runtime error N" on the text screen and stopped. A clerk at the
    // window reads Thai: the notice names the file and what to do, the English report under it;
    // standard error and the exit code stay as they were, for scripts.
    ShowRunTimeNotice(error);
    error.MarkToldOnScreen();
    throw;
  }
}

}  // namespace tabian
