// CountedString: a text of DisplayCode bytes with a length and a capacity, as the files and the
// screen operations hold it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tabian {

// The capacity of every text handed to the screen operations; longer texts are cut to it.
constexpr int TextCapacity = 160;

class CountedString {
 public:
  CountedString() = default;
  CountedString(std::initializer_list<std::uint8_t> codes);
  // ASCII text (key names, digits, file names) taken byte for byte.
  static CountedString Ascii(std::string_view text);
  // Raw DisplayCode bytes, cut to the capacity.
  static CountedString FromBytes(std::string_view bytes, int capacity = TextCapacity);

  int Length() const { return static_cast<int>(bytes_.size()); }
  bool Empty() const { return bytes_.empty(); }
  std::uint8_t operator[](int index) const { return static_cast<std::uint8_t>(bytes_[index]); }
  std::uint8_t Last() const { return static_cast<std::uint8_t>(bytes_.back()); }
  const std::string& Bytes() const { return bytes_; }

  // Appends a code; a text already at TextCapacity stays as it is.
  void Append(std::uint8_t code);
  void RemoveLast();
  void Clear() { bytes_.clear(); }
  // Keeps the first `length` codes.
  void Cut(int length);
  CountedString& operator+=(const CountedString& other);
  friend CountedString operator+(CountedString left, const CountedString& right) {
    left += right;
    return left;
  }
  friend bool operator==(const CountedString&, const CountedString&) = default;

 private:
  std::string bytes_;
};

}  // namespace tabian
