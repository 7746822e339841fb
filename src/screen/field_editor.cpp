// The field editor: the key loop of the three modes, the Thai keyboard and the cursor.
#include "screen/field_editor.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "text/display_code.h"
#include "screen/font.h"
#include "screen/ink.h"
#include "text/named_codes.h"

namespace tabian {

using Codes::Between;

namespace {

// One key of the US keyboard and the letter it types in Thai input.
struct ThaiKey {
  char key;
  char32_t letter;
};

// The Thai keyboard, row by row as the keys stand, each key unshifted then shifted. The letters
// follow the Kedmanee typewriter layout; the twenty rows marked "fixed" give ASCII digits and
// punctuation instead and must stay exactly as they are. Backquote, backslash, bar and tilde have
// no row: backquote is the input switch, and the other three keep their ASCII codes.
//
// Three Kedmanee characters have no code, so their keys give the nearest letter that has one:
// LAKKHANGYAO (the long vowel sign on "1") gives SARA AA, which it looks like and stands for;
// the BAHT sign (on "&") gives BO BAIMAI, the letter it is drawn from; LU (on "?") gives RU, its
// short twin. PHINTHU is on "B" in Kedmanee, where a fixed row gives "%"; it is typed with Alt and
// the keypad (205).
constexpr ThaiKey KedmaneeKeys[] = {
    // The digit row.
    {'1', U'\u0E32'},  // LAKKHANGYAO -> SARA AA
    {'!', U'.'},       // fixed
    {'2', U'/'},       // fixed
    {'@', U'1'},       // fixed
    {'3', U'-'},       // fixed
    {'#', U'2'},       // fixed
    {'4', U'\u0E20'},  // PHO SAMPHAO
    {'$', U'3'},       // fixed
    {'5', U'\u0E16'},  // THO THUNG
    {'%', U'4'},       // fixed
    {'6', U'\u0E38'},  // SARA U
    {'^', U'\u0E39'},  // SARA UU
    {'7', U'\u0E36'},  // SARA UE
    {'&', U'\u0E1A'},  // BAHT SIGN -> BO BAIMAI
    {'8', U'\u0E04'},  // KHO KHWAI
    {'*', U'5'},       // fixed
    {'9', U'\u0E15'},  // TO TAO
    {'(', U'6'},       // fixed
    {'0', U'\u0E08'},  // CHO CHAN
    {')', U'7'},       // fixed
    {'-', U'\u0E02'},  // KHO KHAI
    {'_', U'8'},       // fixed
    {'=', U'\u0E0A'},  // CHO CHANG
    {'+', U'9'},       // fixed
    // The top letter row.
    {'q', U'\u0E46'},  // MAIYAMOK
    {'Q', U'0'},       // fixed
    {'w', U'\u0E44'},  // SARA AI MAIMALAI
    {'W', U'"'},       // fixed
    {'e', U'\u0E33'},  // SARA AM
    {'E', U'\u0E0E'},  // DO CHADA
    {'r', U'\u0E1E'},  // PHO PHAN
    {'R', U'\u0E11'},  // THO NANGMONTHO
    {'t', U'\u0E30'},  // SARA A
    {'T', U'\u0E18'},  // THO THONG
    {'y', U'\u0E31'},  // MAI HAN-AKAT
    {'Y', U'\u0E4D'},  // NIKHAHIT
    {'u', U'\u0E35'},  // SARA II
    {'U', U'\u0E4A'},  // MAI TRI
    {'i', U'\u0E23'},  // RO RUA
    {'I', U'\u0E13'},  // NO NEN
    {'o', U'\u0E19'},  // NO NU
    {'O', U'\u0E2F'},  // PAIYANNOI
    {'p', U'\u0E22'},  // YO YAK
    {'P', U'\u0E0D'},  // YO YING
    {'[', U'\u0E1A'},  // BO BAIMAI
    {'{', U'\u0E10'},  // THO THAN
    {']', U'\u0E25'},  // LO LING
    {'}', U','},       // fixed
    // The home row.
    {'a', U'\u0E1F'},   // FO FAN
    {'A', U'\u0E24'},   // RU
    {'s', U'\u0E2B'},   // HO HIP
    {'S', U'\u0E06'},   // KHO RAKHANG
    {'d', U'\u0E01'},   // KO KAI
    {'D', U'\u0E0F'},   // TO PATAK
    {'f', U'\u0E14'},   // DO DEK
    {'F', U'\u0E42'},   // SARA O
    {'g', U'\u0E40'},   // SARA E
    {'G', U'\u0E0C'},   // CHO CHOE
    {'h', U'\u0E49'},   // MAI THO
    {'H', U'\u0E47'},   // MAITAIKHU
    {'j', U'\u0E48'},   // MAI EK
    {'J', U'\u0E4B'},   // MAI CHATTAWA
    {'k', U'\u0E32'},   // SARA AA
    {'K', U'\u0E29'},   // SO RUSI
    {'l', U'\u0E2A'},   // SO SUA
    {'L', U'\u0E28'},   // SO SALA
    {';', U'\u0E27'},   // WO WAEN
    {':', U'\u0E0B'},   // SO SO
    {'\'', U'\u0E07'},  // NGO NGU
    {'"', U'.'},        // fixed
    // The bottom row.
    {'z', U'\u0E1C'},  // PHO PHUNG
    {'Z', U'('},       // fixed
    {'x', U'\u0E1B'},  // PO PLA
    {'X', U')'},       // fixed
    {'c', U'\u0E41'},  // SARA AE
    {'C', U'\u0E09'},  // CHO CHING
    {'v', U'\u0E2D'},  // O ANG
    {'V', U'\u0E2E'},  // HO NOKHUK
    {'b', U'\u0E34'},  // SARA I
    {'B', U'%'},       // fixed
    {'n', U'\u0E37'},  // SARA UEE
    {'N', U'\u0E4C'},  // THANTHAKHAT
    {'m', U'\u0E17'},  // THO THAHAN
    {'M', U'?'},       // fixed
    {',', U'\u0E21'},  // MO MA
    {'<', U'\u0E12'},  // THO PHUTHAO
    {'.', U'\u0E43'},  // SARA AI MAIMUAN
    {'>', U'\u0E2C'},  // LO CHULA
    {'/', U'\u0E1D'},  // FO FA
    {'?', U'\u0E24'},  // LU -> RU
};
static_assert(std::size(KedmaneeKeys) == 90);

// The codes for every byte, derived once from the letters above through the DisplayCode table so
// that the keyboard and the font can never disagree about a letter.
const std::array<std::uint8_t, 256>& ThaiKeyboard() {
  static const std::array<std::uint8_t, 256> table = [] {
    std::array<std::uint8_t, 256> t{};
    for (int code = 0; code < 256; ++code) t[code] = static_cast<std::uint8_t>(code);
    for (const ThaiKey& k : KedmaneeKeys) {
      const std::optional<std::uint8_t> code = CodeOf(k.letter);
      if (!code)
        throw std::logic_error(std::string("Thai keyboard: no DisplayCode for the key ") + k.key);
      t[static_cast<unsigned char>(k.key)] = *code;
    }
    return t;
  }();
  return table;
}

constexpr std::uint8_t InputSwitchCode = 96;
constexpr std::uint8_t UnderlineCode = 92;

// The codes no text may begin with: they lean on the code before them.
bool CannotBeginText(std::uint8_t code) {
  return code == UnderlineCode || Between(code, 204, 207) || Between(code, 213, 228) || code == 235;
}

// The digits and punctuation a mark may not follow: 34, 37, 40, 41, 44, 45, 47-57, 63, 126.
bool IsPlainPunctuationOrDigit(std::uint8_t code) {
  return code == 34 || code == 37 || code == 40 || code == 41 || code == 44 || code == 45 ||
         Between(code, 47, 57) || code == 63 || code == 126;
}

// True when Thai input refuses `next` straight after `last`.
bool ThaiCombinationRefused(std::uint8_t next, std::uint8_t last) {
  // PHINTHU never follows SARA U.
  if (next == 205 && last == 215) return true;
  if (next == 205 || next == 222) {
    if (last == 205 || last == 216 || last == 222) return true;
    if (IsPlainPunctuationOrDigit(last) || Between(last, 204, 214) || Between(last, 217, 228) ||
        last == 235)
      return true;
  }
  if (next == UnderlineCode && last == UnderlineCode) return true;
  if ((next == 215 || next == 216) && last == UnderlineCode) return true;
  if (next == UnderlineCode && (last == 215 || last == 216)) return true;
  if (next == Codes::SaraAm || Between(next, 215, 221) || next == 223 || next == 235) {
    if (IsPlainPunctuationOrDigit(last) || Between(last, 204, 228) || last == 235) return true;
  }
  if (Between(next, 223, 228)) {
    if (IsPlainPunctuationOrDigit(last) || Between(last, 204, 206) || Between(last, 208, 214) ||
        Between(last, 222, 228))
      return true;
  }
  return false;
}

// MAI EK, MAI THO, MAI TRI and MAI CHATTAWA.
bool IsToneMark(std::uint8_t code) { return Between(code, 224, 227); }

// The vowels written over or under a letter: SARA U, SARA UU, SARA I to MAI HAN-AKAT.
bool IsVowelOnLetter(std::uint8_t code) { return Between(code, 215, 221); }

// Why Thai input refused `next` after `last`: on a mark the letter already has its sign;
// otherwise the code before is no letter the sign can stand on.
FieldRefusal RefusalAfter(std::uint8_t last) {
  return IsMarkCode(last) ? FieldRefusal::MarkTaken : FieldRefusal::NoLetterUnder;
}

constexpr std::uint8_t ShiftTabScan = 15;

// The extra glyphs of plain input: Alt with a letter, by scan code.
std::uint8_t ExtraGlyph(std::uint8_t scan) {
  switch (scan) {
    case 16: return 131;  // Alt+Q
    case 17: return 130;  // Alt+W
    case 18: return 136;  // Alt+E
    case 19: return 137;  // Alt+R
    case 20: return 138;  // Alt+T
    case 22: return 129;  // Alt+U
    case 23: return 139;  // Alt+I
    case 24: return 147;  // Alt+O
    case 30: return 132;  // Alt+A
    case 32: return 143;  // Alt+D
    case 33: return 144;  // Alt+F
    case 35: return 150;  // Alt+H
    case 37: return 140;  // Alt+K
    case 44: return 133;  // Alt+Z
    case 45: return 128;  // Alt+X
    case 46: return 135;  // Alt+C
    case 48: return 151;  // Alt+B
    default: return 0;
  }
}

bool RestrictedAccepts(FieldMode mode, std::uint8_t code) {
  if (code == KeyCode::Backspace || code == KeyCode::Enter || Between(code, '0', '9')) return true;
  if (mode == FieldMode::LettersAndDigits) return Between(code, 'A', 'Z') || Between(code, 'a', 'z');
  return code == '-' || code == '.';
}

// One editing session: the pen, the text and the entry colour.
class FieldSession {
 public:
  FieldSession(int x, int y, int xLimit, CountedString& text, const FieldOptions& options)
      : x_(x), y_(y), xLimit_(xLimit), text_(text), entryColour_(GetColor()), options_(options) {
    text_.Clear();
  }

  const FieldOptions& Options() const { return options_; }

  void Tell(FieldRefusal refusal) const {
    if (options_.watcher) options_.watcher->Refused(refusal);
  }

  // A refusal with its beep, said to the watcher.
  void Refuse(FieldRefusal refusal) const {
    Beep();
    Tell(refusal);
  }

  // True while the last letter typed found no room: its marks are refused with it.
  bool LetterRefused() const { return letterRefused_; }

  void DrawCursor(bool block) {
    SetColor(entryColour_);
    Cursor(x_, y_, block);
  }

  void EraseCursor(bool block) {
    InkBlack();
    Cursor(x_, y_, block);
    SetColor(entryColour_);
  }

  bool Empty() const { return text_.Empty(); }
  std::uint8_t Last() const { return text_.Last(); }

  // False when the code found no room (it was shown for a moment and taken away again).
  bool Append(std::uint8_t code, bool block) {
    EraseCursor(block);
    const std::uint8_t prev = text_.Empty() ? 32 : text_.Last();
    const int penX = x_;
    DrawGlyph(code, prev, x_, y_);
    x_ += 8;
    if (x_ > xLimit_) {
      x_ -= 8;
      // The beep is the moment the refused code stays on screen.
      Beep();
      InkBlack();
      int eraseX = penX;
      DrawGlyph(code, prev, eraseX, y_);
      letterRefused_ = true;
      Tell(FieldRefusal::FieldFull);
      return false;
    }
    text_.Append(code);
    return true;
  }

  void EraseLast(bool block) {
    const std::uint8_t mark = text_.Last();
    if (IsMarkCode(mark)) {
      // Drawn again in black with the code it was drawn after, so it lands on its own pixels
      // wherever that code placed it (raised, moved, or its picture under a tail).
      int markX = x_;
      int markY = y_;
      const std::uint8_t before = text_.Length() >= 2 ? text_[text_.Length() - 2] : 32;
      InkBlack();
      DrawGlyph(mark, before, markX, markY);
    } else {
      EraseCursor(block);
      x_ -= 8;
      InkBlack();
      int glyphX = x_;
      int glyphY = y_;
      DrawGlyph(mark, 32, glyphX, glyphY);
    }
    text_.RemoveLast();
    letterRefused_ = false;
    SetColor(entryColour_);
  }

  // The tone mark at the end is taken back, `code` put where the stored order has it and the
  // tone mark drawn again over it. A code that does not fit leaves the tone mark where it was.
  void PutUnderTone(std::uint8_t code, bool block) {
    const std::uint8_t tone = text_.Last();
    EraseLast(block);
    const bool fitted = Append(code, block);
    letterRefused_ = false;
    Append(tone, block);
    if (!fitted) letterRefused_ = true;
  }

  // True when the text ends in a tone mark that `code` may go under: every Thai keyboard of
  // today types a tone mark before SARA AM, where the stored order (and the font's placement of
  // the mark) has 207 first; and a clerk types a tone mark before an upper or lower vowel as
  // often as after it, where the stored order (every stored file, and the drawing of a raised
  // tone mark) has the vowel first.
  bool TakesUnderTone(std::uint8_t code) const {
    if (text_.Length() < 2) return false;
    const std::uint8_t tone = text_.Last();
    const std::uint8_t letter = text_[text_.Length() - 2];
    if (code == Codes::SaraAm) return IsToneMark(tone) && !ThaiCombinationRefused(code, letter);
    if (!IsVowelOnLetter(code) || !Between(tone, 224, 228)) return false;
    return !ThaiCombinationRefused(code, letter) && !ThaiCombinationRefused(tone, code);
  }

  void Finish(bool block) { EraseCursor(block); }

 private:
  int x_;
  int y_;
  int xLimit_;
  CountedString& text_;
  int entryColour_;
  const FieldOptions& options_;
  bool letterRefused_ = false;
};

FieldEnd EditText(FieldSession& session) {
  const FieldOptions& options = session.Options();
  bool thaiInput = true;
  for (;;) {
    session.DrawCursor(thaiInput);
    std::uint8_t code = 0;
    for (;;) {
      const std::uint8_t first = ReadChar();
      if (first == 0) {
        const std::uint8_t scan = ReadChar();
        // Departure: the PC's editor could not be left but with Enter; a form that asks for it
        // goes back a field with Up or Shift-Tab.
        if (options.back && (scan == ScanCode::Up || scan == ShiftTabScan)) {
          session.Finish(thaiInput);
          return FieldEnd::Back;
        }
        const std::uint8_t extra = thaiInput ? 0 : ExtraGlyph(scan);
        if (extra != 0) {
          code = extra;
          break;
        }
      } else if (first == KeyCode::Escape && options.escapeWhenEmpty && session.Empty()) {
        // Departure: Esc was refused like any key; where an empty text has a stop value, Esc
        // stops as that value does, whatever the input mode makes of the stop key.
        session.Finish(thaiInput);
        return FieldEnd::Escape;
      } else if (first == KeyCode::Backspace || first == KeyCode::Enter || first >= 32) {
        code = first;
        break;
      }
      Chirp();
    }
    if (thaiInput) TranslateKey(code);

    if (code == InputSwitchCode) {
      Beep();
      session.EraseCursor(thaiInput);
      thaiInput = !thaiInput;
      if (options.watcher) options.watcher->InputSwitched(thaiInput);
    } else if (code == KeyCode::Backspace) {
      if (session.Empty())
        Beep();
      else
        session.EraseLast(thaiInput);
    } else if (session.Empty() && CannotBeginText(code)) {
      session.Refuse(FieldRefusal::CannotBegin);
    } else if (code == KeyCode::Enter) {
      session.Finish(thaiInput);
      return FieldEnd::Enter;
    } else if (session.LetterRefused() && IsMarkCode(code)) {
      // Departure: the PC put a mark typed after a refused letter onto the letter before it
      // ("ภรณ์" in a full field became "ภร์"); the letter's marks are refused with it.
      session.Refuse(FieldRefusal::FieldFull);
    } else if (thaiInput && session.TakesUnderTone(code)) {
      // Departure: the PC refused a vowel after a tone mark (SARA AM, an upper or lower vowel)
      // with a beep alone, so a name typed in that order lost its vowel unseen; it is put
      // before the tone mark, in the order every stored text has.
      session.PutUnderTone(code, thaiInput);
    } else if (!session.Empty() &&
               (thaiInput ? ThaiCombinationRefused(code, session.Last())
                          : code == UnderlineCode && session.Last() == UnderlineCode)) {
      session.Refuse(RefusalAfter(session.Last()));
    } else {
      session.Append(code, thaiInput);
    }
  }
}

FieldEnd EditRestricted(FieldMode mode, FieldSession& session) {
  const FieldOptions& options = session.Options();
  for (;;) {
    session.DrawCursor(false);
    std::uint8_t code = 0;
    for (;;) {
      code = ReadChar();
      if (code == 0) {
        const std::uint8_t scan = ReadChar();
        if (options.back && (scan == ScanCode::Up || scan == ShiftTabScan)) {
          session.Finish(false);
          return FieldEnd::Back;
        }
      } else if (code == KeyCode::Escape && options.escapeWhenEmpty && session.Empty()) {
        session.Finish(false);
        return FieldEnd::Escape;
      } else if (RestrictedAccepts(mode, code)) {
        break;
      }
      Chirp();
    }
    if (code == KeyCode::Backspace) {
      if (session.Empty())
        Beep();
      else
        session.EraseLast(false);
    } else if (code == KeyCode::Enter) {
      session.Finish(false);
      return FieldEnd::Enter;
    } else {
      session.Append(code, false);
    }
  }
}

}  // namespace

FieldEnd EditField(FieldMode mode, int x, int y, int xLimit, CountedString& text,
                   const FieldOptions& options) {
  FieldSession session(x, y, xLimit, text, options);
  if (mode == FieldMode::LettersAndDigits || mode == FieldMode::Numbers)
    return EditRestricted(mode, session);
  return EditText(session);
}

void TranslateKey(std::uint8_t& code) { code = ThaiKeyboard()[code]; }

void Cursor(int x, int y, bool block) {
  for (int row = block ? y + 3 : y + 10; row <= y + 11; ++row) HRun(x + 1, x + 7, row);
}

}  // namespace tabian
