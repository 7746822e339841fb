// The alignment test page: printed on plain paper and held against the school's certificate
// paper, it shows how far the printer puts the certificate off the printed form, so the clerk
// can read off the printer offset (printer_file.h).
//
// One page drawn as 24-pin bit images (ESC * 39, 180 dots per inch, the density every 24-pin
// printer has), so a real dot-matrix printer prints it as the virtual printer does: millimetre
// rulers along the top and left edges (numbered every 10 mm, measured from the paper's edges
// where a printer's first column and line stand 1/8 in and 1/3 in from them), a grid of
// numbered 10 mm squares, and the lines and the photo frame of a Q certificate (signed by the
// first signatory) outlined in the place the certificate prints them, each with its name. The
// page moves with the printer offset as a certificate does; on a real printer only right and
// down, by the margin and a paper feed.
#pragma once

#include <string>

#include "platform/services/services.h"

namespace tabian {

// The page's printer stream, saying the offset `inForce`; `inStream` is the offset the stream
// itself takes (none where the program draws the pages).
std::string TestPageStream(PrintOffset inForce, PrintOffset inStream);
// `--print-test-page`: the page on LPT1 as one print job; its PDF, where it makes one, in
// `printout`. False when the printer did not take it.
bool PrintTestPage(std::string& printout);

}  // namespace tabian
