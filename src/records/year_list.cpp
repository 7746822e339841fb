// The list's order through libthai's collation keys.
#include "records/year_list.h"

#include <thai/thcoll.h>

#include <algorithm>

#include "text/display_code.h"

namespace tabian {

namespace {

// The collation key of a text: th_strxfrm's bytes, which compare as the texts collate.
std::string KeyOf(const CountedString& text) {
  const std::string tis = Tis620Of(text);
  const auto* source = reinterpret_cast<const thchar_t*>(tis.c_str());
  // Only a first guess at the room: 10 bytes of text get 56. The loop below grows it when the key
  // is longer.
  std::string key(tis.size() * 4 + 16, '\0');
  for (;;) {
    const std::size_t length =
        th_strxfrm(reinterpret_cast<thchar_t*>(key.data()), source, key.size());
    // th_strxfrm returns the key's length without its closing zero, so a length equal to the
    // buffer's size means the key was cut.
    if (length < key.size()) {
      // The spare zeros go, as they would otherwise count when keys are compared.
      key.resize(length);
      return key;
    }
    key.assign(length + 1, '\0');
  }
}

}  // namespace

std::string Tis620Of(const CountedString& text) {
  // Through Unicode, whose order (a tone mark before SARA AM) is the one TIS-620 keeps too.
  const std::string utf8 = ToUtf8(text);
  std::string tis;
  for (std::size_t k = 0; k < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[k]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E0 B8
    // 81 gives 0x0E01.
    char32_t letter = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length && k + i < utf8.size(); ++i)
      letter = (letter << 6) | (static_cast<unsigned char>(utf8[k + i]) & 0x3F);
    k += static_cast<std::size_t>(length);
    // U+0E01 becomes 0xA1. A zero letter ends up as "~", since a zero byte would end the text
    // early for th_strxfrm.
    if (letter >= 0x0E01 && letter <= 0x0E5B)
      tis += static_cast<char>(letter - 0x0E00 + 0xA0);
    else if (letter > 0 && letter < 0x80)
      tis += static_cast<char>(letter);
    else
      tis += '~';
  }
  return tis;
}

std::vector<int> ListOrder(const std::vector<PersonRecord>& records) {
  struct Keyed {
    std::string first;
    std::string last;
    int number;
  };
  // Keys are made once for each record, not again at each comparison.
  std::vector<Keyed> keyed;
  keyed.reserve(records.size());
  for (std::size_t k = 0; k < records.size(); ++k)
    keyed.push_back({KeyOf(records[k].FirstName), KeyOf(records[k].LastName), static_cast<int>(k)});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.first != b.first) return a.first < b.first;
    if (a.last != b.last) return a.last < b.last;
    // std::sort does not keep equal entries in order; the record number settles ties.
    return a.number < b.number;
  });
  std::vector<int> order;
  order.reserve(keyed.size());
  for (const Keyed& entry : keyed) order.push_back(entry.number);
  return order;
}

}  // namespace tabian
