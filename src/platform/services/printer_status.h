// The BIOS printer status byte (INT 17h): what LPT1 answers, whatever stands behind it (a
// printer device, a print queue, a file, the virtual printer). Each bit once, for the ports that
// give the byte and the prompt that reads it.
#pragma once

#include <cstdint>

namespace tabian::PrinterStatus {

// Time-out: here, a print server that did not answer in time (printer/timed_print_service.h).
constexpr std::uint8_t TimeOut = 0x01;
constexpr std::uint8_t IoError = 0x08;
constexpr std::uint8_t Selected = 0x10;
constexpr std::uint8_t OutOfPaper = 0x20;
constexpr std::uint8_t Acknowledge = 0x40;
// The busy line reaches the port inverted: a set bit is a printer that is not busy.
constexpr std::uint8_t NotBusy = 0x80;
// A printer that takes bytes now: selected and not busy (144).
constexpr std::uint8_t Ready = NotBusy | Selected;

}  // namespace tabian::PrinterStatus
