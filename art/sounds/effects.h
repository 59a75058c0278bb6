#pragma once

#include <string>
#include <vector>

#include "art/sounds/clip.h"

namespace art {

struct NamedClip {
  std::string name;
  Clip clip;
};

/// What the tools sound like. Those heard while a tool moves are loops.
std::vector<NamedClip> ToolSounds();

/// Buttons, bars and rewards, tuned to notes that suit the salon's music.
std::vector<NamedClip> InterfaceSounds();

}  // namespace art
