// The rounding that indents a label within its frame or button.
#pragma once

namespace tabian {

// Half of a difference taken to the nearest integer, halves away from zero: a label wider than
// its frame starts left of it by the same rounding as a narrower one is indented.
constexpr int HalfAwayFromZero(int difference) {
  return difference >= 0 ? (difference + 1) / 2 : -((-difference + 1) / 2);
}

}  // namespace tabian
