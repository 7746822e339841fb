// The DisplayCode's codes the program names: each declared once.
#pragma once

#include <cstdint>

namespace tabian::Codes {

// The printer's filler between words (a space that does not break a line).
constexpr std::uint8_t NoBreakSpace = 160;
// The letters the sex field keeps: CHO CHANG for a man, YO YING for a woman.
constexpr std::uint8_t ChoChang = 168;
constexpr std::uint8_t YoYing = 171;
constexpr std::uint8_t Phinthu = 205;
constexpr std::uint8_t SaraAa = 206;
// Stored after a tone mark, as every stored file has it (display_code.h).
constexpr std::uint8_t SaraAm = 207;
constexpr std::uint8_t Nikhahit = 222;
constexpr std::uint8_t Yamakkan = 235;

// Whether code lies in the range low..high, both ends included (the DisplayCode's classes are
// runs of codes).
constexpr bool Between(int code, int low, int high) { return code >= low && code <= high; }

}  // namespace tabian::Codes
