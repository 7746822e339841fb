// The typeset style's page: runs of text and ruled frames placed on the sheet where the
// certificate's layout puts them, for the virtual printer to set in the national typeface.
//
// Positions and sizes are in the virtual printer's positions (1/360 in) from the top-left corner
// of the A4 sheet, the same measure the dot style's stream is placed in, so a field set here
// starts where the dot printer starts it.
#pragma once

#include <string>
#include <vector>

namespace tabian {

struct SetRun {
  double x = 0;  // where the first letter's ink begins; the centre when centred
  double baseline = 0;
  double size = 0;  // the face's body (its em)
  // The widest the run may be set: a run that is wider is condensed, down to MostCondensed, and
  // set smaller beyond that, so it never runs into what follows it; 0 for no limit.
  double room = 0;
  bool centred = false;
  bool emphasised = false;
  std::string text;  // UTF-8, in logical order
};

// A ruled rectangle: its edges, and the rule's weight.
struct SetFrame {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double weight = 0;
};

struct SetPage {
  std::vector<SetRun> runs;
  std::vector<SetFrame> frames;
};

// A run is condensed to no less than this share of its natural width.
inline constexpr double MostCondensed = 0.8;

}  // namespace tabian
