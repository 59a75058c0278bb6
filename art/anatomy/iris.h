#pragma once

#include <functional>

#include "art/kit/image.h"

namespace art {

/// The colours of a natural eye or a contact lens.
struct Iris {
  Color outer;         ///< Of the body of the iris.
  Color inner;         ///< Of the flare round the pupil, and of the light that pools at the bottom.
  float pupil = .40f;  ///< As a share of the iris's radius.
  /// A lens's print, laid by its alpha over iris and pupil but under the lid's shadow and the catchlights. It is asked
  /// for points of the unit disc, +y up.
  std::function<Color(vec2 point)> print;
};

/// The side of the square that an eye texture covers, in metres, with the iris in its middle.
constexpr float kEyeTextureSpan = .032f;

/// The texture of an eye material. It serves both eyes.
Image PaintEye(const Iris& iris);

}  // namespace art
