// The BIOS key bytes the program names: each declared once. KeyAscii holds the ASCII byte of a
// key (0 for an extended key, whose scan code is then in KeyScan).
#pragma once

#include <cstdint>

namespace tabian {

namespace KeyCode {
constexpr std::uint8_t CtrlC = 3;
constexpr std::uint8_t Backspace = 8;
constexpr std::uint8_t Enter = 13;
constexpr std::uint8_t CtrlP = 16;
constexpr std::uint8_t CtrlQ = 17;
constexpr std::uint8_t Escape = 27;
constexpr std::uint8_t Space = 32;
}  // namespace KeyCode

namespace ScanCode {
constexpr std::uint8_t F1 = 59;
constexpr std::uint8_t F2 = 60;
constexpr std::uint8_t Home = 71;
constexpr std::uint8_t Up = 72;
constexpr std::uint8_t PgUp = 73;
constexpr std::uint8_t Left = 75;
constexpr std::uint8_t Right = 77;
constexpr std::uint8_t End = 79;
constexpr std::uint8_t Down = 80;
constexpr std::uint8_t PgDn = 81;
constexpr std::uint8_t AltF1 = 104;
constexpr std::uint8_t AltF9 = 112;
constexpr std::uint8_t AltF10 = 113;
}  // namespace ScanCode

}  // namespace tabian
