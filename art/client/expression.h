#pragma once

#include <string>

#include "art/anatomy/features.h"

namespace art {

/// The face's blend shapes, by index. The game drives the tugs and `LidPull`; the clips drive the others.
enum class Shape {
  FirstTug = 0,
  LastTug = 16,
  BlinkLeft,
  BlinkRight,
  Smile,
  LidPull,
  HalfBlinkLeft,  ///< Keeps a half-shut lid on the curve of the eye, which a blink alone would cut across.
  HalfBlinkRight,
  Grin,
  JawOpen,
  Pucker,
  Frown,
  Smirk,
  Squint,
  BrowsUp,
  BrowsSad,
  LeftBrowUp,
  RoundJaw,  ///< From here on, the features that tell one client from another. No clip touches them.
  SlimJaw,
  BroadNose,
  ButtonNose,
  Count
};
constexpr int kShapeCount = static_cast<int>(Shape::Count);

std::string NameOf(Shape shape);

/// A point of the skin. On the lid line and the mouth line the chart alone does not say which edge is meant.
struct SkinSpot {
  vec2 chart;
  bool aboveLids = true;
  bool aboveMouth = true;
};

/// Where the spot is while she looks ahead with open eyes and a calm face.
vec3 AtEase(const SkinSpot& spot);

/// How far `shape` at full weight moves it from there.
vec3 Movement(const SkinSpot& spot, Shape shape);

}  // namespace art
