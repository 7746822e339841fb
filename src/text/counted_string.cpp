// CountedString operations.
#include "text/counted_string.h"

namespace tabian {

CountedString::CountedString(std::initializer_list<std::uint8_t> codes) {
  for (std::uint8_t code : codes) Append(code);
}

CountedString CountedString::Ascii(std::string_view text) { return FromBytes(text); }

CountedString CountedString::FromBytes(std::string_view bytes, int capacity) {
  CountedString result;
  // A larger request is lowered to TextCapacity: asking for 200 still keeps at most 160 bytes.
  if (capacity > TextCapacity) capacity = TextCapacity;
  if (static_cast<int>(bytes.size()) > capacity) bytes = bytes.substr(0, capacity);
  result.bytes_.assign(bytes.begin(), bytes.end());
  return result;
}

void CountedString::Append(std::uint8_t code) {
  // At 160 codes the new one is dropped, with no sign to the caller.
  if (Length() < TextCapacity) bytes_.push_back(static_cast<char>(code));
}

void CountedString::RemoveLast() {
  if (!bytes_.empty()) bytes_.pop_back();
}

void CountedString::Cut(int length) {
  // As a size for resize a negative length would become huge, so it counts as 0.
  if (length < 0) length = 0;
  if (length < Length()) bytes_.resize(length);
}

CountedString& CountedString::operator+=(const CountedString& other) {
  // Append stops at the capacity: 150 codes plus 20 keep the first 10 of the 20.
  for (char c : other.bytes_) Append(static_cast<std::uint8_t>(c));
  return *this;
}

}  // namespace tabian
