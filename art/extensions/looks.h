#pragma once

#include <string>

#include "art/extensions/sketch.h"

namespace art {

// The widths of the sketches, in millimetres.
constexpr float kStripWidth = 64;  ///< From the inner corner out.
constexpr float kTuftWidth = 16;   ///< A tuft grows from the middle of its top.

constexpr int kOldTufts = 4;

struct Look {
  std::string name;
  Sketch (*draw)();
};

std::vector<Look> StripLooks();
std::vector<Look> PieceLooks();
/// Worn-out tufts, side by side.
Sketch OldTufts();

}  // namespace art
