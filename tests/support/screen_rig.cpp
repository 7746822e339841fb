// The headless rig of the shell's tests.
#include "support/screen_rig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/pc/graph.h"
#include "platform/formats/png.h"
#include "platform/services/services.h"
#include "text/display_code.h"
#include "screen/ink.h"
#include "screen/text.h"

namespace tabian::testing {

// Adding the offset makes layout x 0 read column 40 of a mono page. Nothing checks the range: y
// and x + offset have to lie inside the page.
int Page::At(int x, int y) const {
  return pixels[static_cast<std::size_t>(y) * width + x + offset];
}

// Both corners belong to the rectangle. The pairs come row by row from the top, the order
// TextPixels uses too, so the two lists can be compared directly.
std::vector<std::pair<int, int>> Page::Where(int value, int x1, int y1, int x2, int y2) const {
  std::vector<std::pair<int, int>> found;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (At(x, y) == value) found.emplace_back(x, y);
  return found;
}

namespace {

// The pixels are copied, one byte each, so a Page keeps what was shown while the program draws on.
// Graphics must be open.
Page ShownPage() {
  const Surface& surface = Graph();
  Page page;
  page.width = surface.Width();
  page.height = surface.Height();
  page.offset = surface.Mono() ? 40 : 0;
  const std::uint8_t* data = surface.PageData(surface.VisualPage());
  page.pixels.assign(data, data + static_cast<std::size_t>(page.width) * page.height);
  return page;
}

}  // namespace

// Stands between the program and the headless keyboard to record the screen at each read.
struct Rig::Snoop : Keyboard {
  // Not owned. The rig sets it before the snoop is installed, since every call is passed on to it.
  Keyboard* inner = nullptr;
  std::vector<Page> reads;
  // The screen is recorded before the key is fetched, so each entry is what that key answers. A
  // read with graphics closed adds no entry, so an index into reads is not always the number of
  // the key.
  KeyPair ReadKey() override {
    if (GraphOpen()) {
      reads.push_back(ShownPage());
      // With TABIAN_SHOTS set, every screen the operator answers is saved for a person to see.
      if (const char* where = std::getenv("TABIAN_SHOTS")) {
        // GoogleTest knows a current test only while one runs, so with TABIAN_SHOTS set keys must
        // be read inside a test. The page is already stored here, so the files count from 1.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        SavePng(Graph(), std::string(where) + "/" + test->test_suite_name() + "." + test->name() +
                             "-" + std::to_string(reads.size()) + ".png", 2);
      }
    }
    return inner->ReadKey();
  }
  // Asking whether a key waits records nothing; otherwise a polling loop would fill reads with the
  // same screen.
  bool KeyWaiting() override { return inner->KeyWaiting(); }
  bool KeyWaitingWithin(int milliseconds) override {
    return inner->KeyWaitingWithin(milliseconds);
  }
};

Rig::Rig(const RigOptions& options) {
  previous_ = std::filesystem::current_path();
  std::random_device random;
  // The process number and a random number keep apart the folders of test programs that run at the
  // same time.
  directory_ = std::filesystem::temp_directory_path() /
               ("tabian-shell-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
  std::filesystem::create_directories(directory_);
  std::filesystem::current_path(directory_);
  // The value is copied before setenv replaces it. previousData_ stays without a value when the
  // variable was unset, which the destructor tells apart from set but empty.
  if (const char* data = std::getenv("TABIAN_DATA")) previousData_ = data;
  ::setenv("TABIAN_DATA", "", 1);

  HeadlessSettings settings;
  settings.script = ParseKeyScript(options.keys);
  // The clock text must be one ParseClockStart accepts, as its result is used unchecked.
  settings.start = *ParseClockStart(options.clock);
  settings.mono = options.mono;
  backend_ = std::make_unique<HeadlessBackend>(std::move(settings));
  snoop_ = std::make_unique<Snoop>();
  // Only the keyboard is exchanged; the other services are installed again as they were read. The
  // inner keyboard is taken first, or the snoop would end up calling itself.
  Services services = Platform();
  snoop_->inner = services.keyboard;
  services.keyboard = snoop_.get();
  InstallServices(services);

  MonoMode = options.mono;
  InitGraph(options.mono ? HercMono : EgaVgaDriver, options.mono ? HercMonoHi : VgaMed);
  SetFillStyle(SolidFill, GetColor());
  // In mono the viewport starts at column 40, so drawing at layout x 0 lands where Page::At looks
  // for it.
  SetViewPort(options.mono ? 40 : 0, 0, GetMaxX(), GetMaxY(), true);
  ClearViewPort();

  // These are globals that outlive a rig, so each rig sets them again and no test inherits them
  // from the one before.
  VisualPage = 1;
  ItemImage = ImageBlock{};
}

// Graphics close while the backend still exists, and the current directory is left before it is
// removed. Errors of the removal are ignored, so it cannot throw out of a destructor.
Rig::~Rig() {
  if (GraphOpen()) CloseGraph();
  MonoMode = false;
  backend_.reset();
  std::filesystem::current_path(previous_);
  if (previousData_)
    ::setenv("TABIAN_DATA", previousData_->c_str(), 1);
  else
    ::unsetenv("TABIAN_DATA");
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

// The list grows with each key read, which may move its pages: copy a Page that is needed after
// the next key.
const std::vector<Page>& Rig::Reads() const { return snoop_->reads; }

Page Rig::Visual() const { return ShownPage(); }

void Rig::WriteFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(directory_ / name, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string Rig::ReadFile(const std::string& name) const {
  std::ifstream file(PathOf(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

int Rig::Sounds(int hertz) const {
  int count = 0;
  for (const SpeakerEvent& e : backend_->SpeakerEvents()) count += e.hertz == hertz;
  return count;
}

// Writes into the folder TABIAN_SHOTS names and does nothing when it is unset, so the calls can
// stay in the tests.
void Rig::Save(const std::string& name) const {
  const char* where = std::getenv("TABIAN_SHOTS");
  if (where == nullptr) return;
  SavePng(Graph(), std::string(where) + "/" + name, 2);
}

std::vector<std::pair<int, int>> TextPixels(int x, int y, const CountedString& text) {
  // Drawn on the page not shown, in an area cleared first, then that area is cleared again.
  Surface& surface = Graph();
  // The active page and the colour are put back at the end; the fill style stays solid 0.
  const int active = surface.ActivePage();
  // The pages are 0 and 1, so this is the one not on view.
  const int hidden = 1 - surface.VisualPage();
  const int colour = GetColor();
  SetActivePage(hidden);
  SetFillStyle(SolidFill, 0);
  // Length counts marks too, so the area is at least as wide as the cells need. Three codes at
  // (100, 50) clear x 92 to 132 and y 34 to 74, leaving room for marks above and below.
  Bar(x - 8, y - 16, x + 8 * text.Length() + 8, y + 24);
  SetColor(15);
  PutText(x, y, text);
  std::vector<std::pair<int, int>> found;
  const int offset = surface.Mono() ? 40 : 0;
  const std::uint8_t* data = surface.PageData(hidden);
  for (int py = y - 16; py <= y + 24; ++py)
    for (int px = x - 8; px <= x + 8 * text.Length() + 8; ++px)
      if (px >= 0 && px + offset < surface.Width() && py >= 0 && py < surface.Height() &&
          data[static_cast<std::size_t>(py) * surface.Width() + px + offset] != 0)
        found.emplace_back(px, py);
  Bar(x - 8, y - 16, x + 8 * text.Length() + 8, y + 24);
  SetActivePage(active);
  SetColor(colour);
  return found;
}

// Row by row, so (10, 2) is entry 2 * 640 + 10 = 1290. Pixels outside the layout are dropped; one
// at x 640 would otherwise count as the start of the next row.
std::vector<bool> TextMask(int x, int y, const CountedString& text) {
  std::vector<bool> mask(640 * 350);
  for (const auto& [px, py] : TextPixels(x, y, text))
    if (px >= 0 && px < 640 && py >= 0 && py < 350)
      mask[static_cast<std::size_t>(py) * 640 + px] = true;
  return mask;
}

std::string Codes(const CountedString& text) {
  std::string out;
  for (int i = 0; i < text.Length(); ++i) {
    if (i > 0) out += ' ';
    out += std::to_string(text[i]);
  }
  return out;
}

std::string ReadBigText(const Page& page, int x, int y, int cells, int lit) {
  // One pixel that only its own segment sets: a, b, c, d, e, f, g.
  static const int probe[7][2] = {{5, 0}, {11, 3}, {11, 13}, {5, 16}, {0, 13}, {0, 3}, {5, 8}};
  // Bit s stands for probe s. A 1 lights b and c, bits 1 and 2, which gives 0b0000110.
  static const int digitSegments[10] = {0b0111111, 0b0000110, 0b1011011, 0b1001111,
                                        0b1100110, 0b1101101, 0b1111101, 0b0000111,
                                        0b1111111, 0b1101111};
  std::string shown;
  for (int cell = 0; cell < cells; ++cell) {
    const int cx = x + 16 * cell;
    int segments = 0;
    for (int s = 0; s < 7; ++s)
      if (page.At(cx + probe[s][0], y + probe[s][1]) == lit) segments |= 1 << s;
    char c = '?';
    // A colon touches none of the seven probes and is known by its two dots. No digit has an empty
    // pattern, so the loop below leaves it alone.
    if (segments == 0 && page.At(cx + 6, y + 4) == lit && page.At(cx + 6, y + 12) == lit) c = ':';
    for (int d = 0; d < 10; ++d)
      if (segments == digitSegments[d]) c = static_cast<char>('0' + d);
    shown += c;
  }
  return shown;
}

void ExpectText(const Page& page, int x, int y, const CountedString& text, int value,
                const std::string& what) {
  // Text that sets no pixels, such as spaces, fails here, as the count below would pass without
  // comparing anything. Only the glyphs' own pixels are compared, not the background.
  const auto pixels = TextPixels(x, y, text);
  ASSERT_FALSE(pixels.empty()) << what;
  int wrong = 0;
  for (const auto& [px, py] : pixels)
    if (page.At(px, py) != value) ++wrong;
  EXPECT_EQ(wrong, 0) << what << ": " << ToUtf8(text);
}

}  // namespace tabian::testing
