// Turning the help source into pages, refusing what the viewer could not show as written.
#include "help_source.h"

#include <cstdint>
#include <optional>

#include "text/display_code.h"
#include "text/named_codes.h"

namespace tabian {
namespace {

// Four digits, highest first: 0x0E03 gives U+0E03.
std::string Hex(char32_t letter) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) text += digits[(letter >> shift) & 0xF];
  return text;
}

// The next letter of a UTF-8 line, or nullopt for bytes that are not UTF-8.
std::optional<char32_t> NextLetter(std::string_view text, std::size_t& at) {
  // Through unsigned char, as a plain char may be negative from 0x80 up and would then pass for
  // ASCII below.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t letter = 0;
  if (lead < 0x80) {
    letter = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, letter = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, letter = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, letter = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // The last byte of the letter must lie inside the text: E0 B8 alone needs index 2 of a text of
  // size 2 and is refused.
  if (at + extra >= text.size() && extra > 0) return std::nullopt;
  // Each further byte adds six bits: E0 B8 81 goes from 0 to 0x38 to 0xE01, U+0E01.
  for (int i = 1; i <= extra; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    letter = (letter << 6) | (byte(at + i) & 0x3F);
  }
  // Moved only on success, so after a failure the position still stands at the bad letter.
  at += 1 + extra;
  return letter;
}

// The text is a view into the source given to Run, which must outlive the builder.
struct SourceLine {
  int number = 0;
  std::string_view text;
};

// Run splits the source into lines and gathers them in page_; EndPage turns them into a HelpPage
// through Convert. Faults collect in build_ without stopping the run. Run moves build_ out at the
// end, so a Builder serves for one source.
class Builder {
 public:
  HelpBuild Run(std::string_view source);

 private:
  void Fault(int line, std::string message) { build_.faults.push_back({line, std::move(message)}); }
  // The codes of one help line, or nullopt after reporting why it cannot be shown.
  std::optional<CountedString> Convert(const SourceLine& line);
  void EndPage();

  HelpBuild build_;
  bool inPage_ = false;
  std::vector<SourceLine> page_;
};

std::optional<CountedString> Builder::Convert(const SourceLine& line) {
  const std::string_view text = line.text;
  // Most faults let the loop go on, so one pass reports all it finds in the line; comparing the
  // counts at the end tells whether this line had any.
  const std::size_t faultsBefore = build_.faults.size();
  int codes = 0;
  int cells = 0;
  std::optional<std::uint8_t> first;
  std::size_t at = 0;
  // Columns count letters, not bytes, and a mark counts as a letter of its own.
  for (int column = 1; at < text.size(); ++column) {
    const std::size_t start = at;
    const std::optional<char32_t> letter = NextLetter(text, at);
    if (!letter) {
      Fault(line.number, "not UTF-8 at column " + std::to_string(column));
      return std::nullopt;
    }
    const std::optional<std::uint8_t> code = CodeOf(*letter);
    const std::string shown(text.substr(start, at - start));
    // Asked before the control codes, so that a tab gets the advice about spaces.
    if (*letter == U'\t') {
      Fault(line.number, "a tab at column " + std::to_string(column) + "; indent with spaces");
      continue;
    }
    if (!code) {
      Fault(line.number, "\"" + shown + "\" (" + Hex(*letter) + ") at column " +
                             std::to_string(column) + " has no DisplayCode");
      continue;
    }
    // Control codes have codes of their own (the printer's mode codes) but show as nothing.
    if (*code < 32 || *code == 127) {
      Fault(line.number, "control character " + Hex(*letter) + " at column " +
                             std::to_string(column));
      continue;
    }
    if (!first) first = *code;
    ++codes;
    if (!IsMarkCode(*code)) ++cells;
  }
  if (first && (IsMarkCode(*first) || *first == Codes::SaraAm))
    Fault(line.number, "begins with a mark or SARA AM, which is drawn left of the first cell");
  // Codes and cells have separate limits, as marks take storage but no width: 181, 218, 224 is
  // three codes in one cell.
  if (codes > TextCapacity)
    Fault(line.number, std::to_string(codes) + " codes; a line holds at most " +
                           std::to_string(TextCapacity));
  if (cells > HelpVisibleCells)
    Fault(line.number, std::to_string(cells) + " cells wide; a page shows " +
                           std::to_string(HelpVisibleCells));
  if (build_.faults.size() != faultsBefore) return std::nullopt;
  // The table's own conversion, which also stores a tone mark over SARA AM after it.
  return FromUtf8(text);
}

void Builder::EndPage() {
  // The first "=" line has no page before it to close.
  if (!inPage_) return;
  while (!page_.empty() && page_.back().text.empty()) page_.pop_back();
  HelpPage page;
  for (std::size_t i = 0; i < page_.size(); ++i) {
    // One fault is reported, at the first line too many, and the loop ends before it would write
    // past page.lines.
    if (i == HelpLinesPerPage) {
      Fault(page_[i].number, "page " + std::to_string(build_.pages.size() + 1) +
                                 " has more than " + std::to_string(HelpLinesPerPage) + " lines");
      break;
    }
    if (std::optional<CountedString> codes = Convert(page_[i])) page.lines[i] = *codes;
  }
  // Added even when a line had a fault, so that the page numbers in later messages stay right; Run
  // drops the pages in that case.
  build_.pages.push_back(page);
  page_.clear();
}

HelpBuild Builder::Run(std::string_view source) {
  // A byte order mark would keep a "=" at the very start from being seen as the first character.
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
  int number = 0;
  while (!source.empty()) {
    const std::size_t end = source.find('\n');
    std::string_view text = source.substr(0, end);
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    ++number;
    // Trimmed before the line is judged, so a line of blanks counts as empty and a tab at the end
    // is no fault.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
      text.remove_suffix(1);
    // Comment lines are counted above, so the numbers match the editor's. An indented "#" is help
    // text.
    if (!text.empty() && text.front() == '#') continue;
    if (!text.empty() && text.front() == '=') {
      EndPage();
      inPage_ = true;
      continue;
    }
    if (!inPage_) {
      if (!text.empty()) Fault(number, "text before the first page; a page begins with a \"=\" line");
      continue;
    }
    page_.push_back({number, text});
  }
  // No "=" line follows the last page, so it is closed here.
  EndPage();
  if (build_.pages.empty() && build_.faults.empty())
    Fault(1, "no page; a page begins with a \"=\" line");
  // All or nothing: a caller never gets pages from a source with faults.
  if (!build_.faults.empty()) build_.pages.clear();
  return std::move(build_);
}

}  // namespace

HelpBuild BuildHelpPages(std::string_view source) { return Builder().Run(source); }

std::string HelpFileBytes(const std::vector<HelpPage>& pages) {
  std::string bytes;
  bytes.reserve(pages.size() * HelpPageBytes);
  for (const HelpPage& page : pages) bytes += EncodeHelpPage(page);
  return bytes;
}

// Works on codes already converted. 96 is left out here but not in Convert, where no letter can
// yield it.
int DrawnCells(const CountedString& line) {
  int cells = 0;
  for (int i = 0; i < line.Length(); ++i)
    if (!IsMarkCode(line[i]) && line[i] != 96) ++cells;
  return cells;
}

}  // namespace tabian
