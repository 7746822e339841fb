// The list's texts, written as Thai and converted to the DisplayCode once.
#include "print/year_list_texts.h"

#include "text/display_code.h"

namespace tabian {
namespace {

// BuildCatalogue fills one catalogue text by text and YearListTexts hands that same one to each
// caller; the spaces that set off numbers and counts are part of the texts.
YearListTextCatalogue BuildCatalogue() {
  YearListTextCatalogue t;
  t.ListTitle = FromUtf8("รายชื่อนักเรียน ");
  t.Page = FromUtf8("หน้า ");
  t.Of = FromUtf8(" / ");
  t.NumberHeading = FromUtf8("  ที่");
  t.NameHeading = FromUtf8("ชื่อ - นามสกุล");
  t.SexHeading = FromUtf8("เพศ");
  t.BirthHeading = FromUtf8("วันเกิด");
  t.ClassHeading = FromUtf8("ชั้น");
  t.Boys = FromUtf8("ชาย ");
  t.Girls = FromUtf8("   หญิง ");
  t.All = FromUtf8("   รวม ");
  t.Persons = FromUtf8(" คน");
  return t;
}

}  // namespace

const YearListTextCatalogue& YearListTexts() {
  // The reference stays good until the program ends, so callers may keep it.
  static const YearListTextCatalogue catalogue = BuildCatalogue();
  return catalogue;
}

}  // namespace tabian
