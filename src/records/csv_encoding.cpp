// Reading a spreadsheet file's bytes as text: byte order marks, UTF-8, UTF-16, Windows-874.
#include "records/csv_encoding.h"

#include <array>
#include <cstdint>

namespace tabian {

// Turns the bytes of a CSV file into UTF-8 text and finds the sign that separates its fields.
// DecodeCsvBytes picks the encoding from what the caller asked for, the byte order mark and a
// trial run of NextUtf8Letter over the file. It then converts UTF-16 or Windows-874 into
// text.utf8, or hands out a view of the caller's bytes when they are UTF-8 already. A decoder
// stops at the first fault and describes it in reason. CsvSeparatorOf works on decoded text and
// looks at the first row only.
const char* const SaveAsUtf8Hint =
    "save the sheet from the spreadsheet program as \"CSV UTF-8 (comma delimited)\" "
    "(File, Save As; in LibreOffice: Text CSV, character set Unicode (UTF-8)) and import that file";

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";

std::string Hex(unsigned value, int digits) {
  static const char hex[] = "0123456789ABCDEF";
  std::string text;
  // Goes from the highest digit down and keeps leading zeros: 0x0A in 2 digits takes the shifts 4
  // and 0 and gives 0A.
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += hex[(value >> shift) & 0xF];
  return text;
}

// The letter of a Windows-874 byte; 0 for a byte the code page leaves without one.
char32_t Windows874Letter(unsigned char byte) {
  if (byte < 0x80) return byte;
  // Both Thai runs lie in Unicode's order, so an offset is enough: 0xA1 gives U+0E01 and 0xDF
  // gives U+0E3F. The bytes 0xDB to 0xDE and 0xFC to 0xFF end at the default.
  if (byte >= 0xA1 && byte <= 0xDA) return 0x0E01 + (byte - 0xA1);
  if (byte >= 0xDF && byte <= 0xFB) return 0x0E3F + (byte - 0xDF);
  switch (byte) {
    case 0x80: return 0x20AC;
    case 0x85: return 0x2026;
    case 0x91: return 0x2018;
    case 0x92: return 0x2019;
    case 0x93: return 0x201C;
    case 0x94: return 0x201D;
    case 0x95: return 0x2022;
    case 0x96: return 0x2013;
    case 0x97: return 0x2014;
    case 0xA0: return 0x00A0;
    default: return 0;
  }
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
  // substr stops at the end, so a file shorter than the mark just compares unequal.
  return bytes.substr(0, mark.size()) == mark;
}

// The byte offset of the first bytes that are not UTF-8; npos when all are.
std::size_t FirstNonUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t from = at;
    if (!NextUtf8Letter(bytes, at)) return from;
  }
  return std::string_view::npos;
}

bool DecodeUtf16(std::string_view bytes, bool bigEndian, std::string& utf8, std::string& reason) {
  const char* const name = bigEndian ? "UTF-16 BE" : "UTF-16 LE";
  if (bytes.size() % 2 != 0) {
    reason = std::string("the file starts as ") + name + " but ends in half a letter";
    return false;
  }
  const auto unit = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
  };
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    char32_t letter = static_cast<char32_t>(unit(at));
    // A letter beyond U+FFFF comes as two units: D83D DE00 gives, in hex, 10000 + (3D << 10) + 200
    // = 1F600. The last byte of the second unit is at + 3, so it must lie inside the text.
    if (letter >= 0xD800 && letter <= 0xDBFF && at + 3 < bytes.size()) {
      const char32_t low = static_cast<char32_t>(unit(at + 2));
      if (low >= 0xDC00 && low <= 0xDFFF) {
        letter = 0x10000 + ((letter - 0xD800) << 10) + (low - 0xDC00);
        at += 2;
      }
    }
    // A surrogate left here is half a pair: a high one without its low one, or a low one alone.
    // The 2 added below stands for the mark the caller has cut off.
    if (letter >= 0xD800 && letter <= 0xDFFF) {
      reason = std::string("the file starts as ") + name + " but holds a broken letter at byte " +
               std::to_string(at + 2);
      return false;
    }
    AppendUtf8(letter, utf8);
  }
  return true;
}

// False with the byte's offset and value when the code page has no letter for a byte.
bool DecodeWindows874(std::string_view bytes, std::string& utf8, std::string& reason) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    const char32_t letter = Windows874Letter(byte);
    // A 0 means no letter, except for the zero byte itself, which passes as U+0000.
    if (letter == 0 && byte != 0) {
      reason = "byte " + std::to_string(at) + " (0x" + Hex(byte, 2) + ") is no letter of Windows-874";
      return false;
    }
    AppendUtf8(letter, utf8);
  }
  return true;
}

}  // namespace

// Reads one letter and moves at past it; on nullopt, at stays on the first byte of the broken
// letter. The caller must see to it that at is below utf8.size().
std::optional<char32_t> NextUtf8Letter(std::string_view utf8, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t value = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  // C0 and C1 could only start a two-byte spelling of a letter below 0x80, and F5 upward only
  // values beyond 0x10FFFF, so none of them is taken as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    value = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    value = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    value = lead & 0x07;
    least = 0x10000;
  } else {
    return std::nullopt;
  }
  // The letter's last byte is at + extra, so a letter cut off by the end is refused before its
  // bytes are read.
  if (at + extra >= utf8.size()) return std::nullopt;
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  // Refuses spellings longer than needed (E0 80 80 gives 0, below 0x800), values past the end of
  // Unicode (F4 90 80 80 gives 0x110000) and surrogates (ED A0 80 gives 0xD800).
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return std::nullopt;
  at += 1 + extra;
  return value;
}

// An unknown name leaves encoding as it was.
bool CsvEncodingNamed(std::string_view name, CsvEncoding& encoding) {
  std::string lower;
  for (const char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (lower == "utf-8" || lower == "utf8") {
    encoding = CsvEncoding::Utf8;
    return true;
  }
  if (lower == "windows-874" || lower == "cp874" || lower == "tis-620" || lower == "tis620") {
    encoding = CsvEncoding::Windows874;
    return true;
  }
  return false;
}

// utf8 views either bytes or text.utf8, so both must outlive it unchanged. On false it is empty,
// while text.utf8 may hold the part decoded before the fault.
bool DecodeCsvBytes(std::string_view bytes, CsvEncoding asked, CsvText& text,
                    std::string_view& utf8, std::string& reason) {
  text = CsvText();
  utf8 = std::string_view();
  const bool utf8Mark = StartsWith(bytes, Utf8Mark);
  if (asked == CsvEncoding::Windows874) {
    text.readAs = "Windows-874";
    if (!DecodeWindows874(bytes, text.utf8, reason)) return false;
    utf8 = text.utf8;
    return true;
  }
  // Only a guess looks for UTF-16: with UTF-8 asked for, such a file fails below at byte 0, as
  // neither FF nor FE begins a UTF-8 letter.
  if (asked == CsvEncoding::Guess) {
    if (StartsWith(bytes, Utf16LeMark) || StartsWith(bytes, Utf16BeMark)) {
      const bool bigEndian = StartsWith(bytes, Utf16BeMark);
      text.readAs = bigEndian ? "UTF-16 BE" : "UTF-16 LE";
      if (!DecodeUtf16(bytes.substr(2), bigEndian, text.utf8, reason)) return false;
      utf8 = text.utf8;
      return true;
    }
    // Text of UTF-16 without its mark has a zero byte beside every Latin letter and digit.
    if (!utf8Mark && bytes.find('\0') != std::string_view::npos) {
      text.readAs = "an unknown encoding";
      reason = "the file holds zero bytes and has no byte order mark (UTF-16 without one?)";
      return false;
    }
    // UTF-8 is tried first because Windows-874 would accept much of it: E0 B8 A1 is one Thai
    // letter in UTF-8 but three in Windows-874. Plain ASCII is the same in both and goes on as
    // UTF-8.
    if (!utf8Mark && FirstNonUtf8(bytes) != std::string_view::npos) {
      // Not UTF-8: a Thai code page, as a spreadsheet on Thai Windows saves a plain CSV.
      text.readAs = "Windows-874";
      if (DecodeWindows874(bytes, text.utf8, reason)) {
        utf8 = text.utf8;
        return true;
      }
      // The reason on the right is still the one from DecodeWindows874; it becomes part of the new
      // text before it is overwritten.
      reason = "the file is neither UTF-8 (its bytes at " +
               std::to_string(FirstNonUtf8(bytes)) + " are not) nor Windows-874 (its " + reason +
               ")";
      text.readAs = "an unknown encoding";
      return false;
    }
  }
  if (utf8Mark) bytes.remove_prefix(Utf8Mark.size());
  text.readAs = utf8Mark ? "UTF-8 with a byte order mark" : "UTF-8";
  const std::size_t broken = FirstNonUtf8(bytes);
  if (broken != std::string_view::npos) {
    // The mark's 3 bytes are added back so that the offset counts from the start of the file: 10
    // after the mark is reported as 13.
    reason = "the bytes at " + std::to_string(broken + (utf8Mark ? Utf8Mark.size() : 0)) +
             " are not UTF-8";
    return false;
  }
  // Already UTF-8: the bytes themselves, not a copy of a file that may be megabytes.
  utf8 = bytes;
  return true;
}

bool DecodeCsvBytes(std::string_view bytes, CsvEncoding asked, CsvText& text,
                    std::string& reason) {
  std::string_view utf8;
  if (!DecodeCsvBytes(bytes, asked, text, utf8, reason)) return false;
  // Empty here means that nothing was converted, so the view still points at the caller's bytes
  // and is copied to let text stand alone.
  if (text.utf8.empty()) text.utf8.assign(utf8);
  return true;
}

char CsvSeparatorOf(std::string_view utf8, std::size_t fieldsWanted) {
  // The first row: up to its first line break outside quotes, blank lines before it passed over.
  std::size_t commas = 0;
  std::size_t tabs = 0;
  bool quoted = false;
  bool started = false;
  for (const char c : utf8) {
    if (!started && (c == '\r' || c == '\n')) continue;
    started = true;
    // A doubled quote inside a quoted field flips this twice and leaves it as it was, so commas
    // and line breaks within quotes stay out of the count.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    if (c == ',') ++commas;
    if (c == '\t') ++tabs;
  }
  // A row with n separators has n + 1 fields: with 6 wanted, 5 tabs choose the tab even beside 7
  // commas. When neither count fits, the more frequent sign wins and a tie goes to the comma.
  if (tabs + 1 == fieldsWanted) return '\t';
  if (commas + 1 == fieldsWanted) return ',';
  return tabs > commas ? '\t' : ',';
}

}  // namespace tabian
