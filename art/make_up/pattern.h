#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/kit/palette.h"

namespace art {

/// What make-up puts on a point of the face, which is given in millimetres on the chart. Alpha is cover.
using Pattern = std::function<Color(vec2 mm)>;

/// One of the textures that the game's looks name.
struct Design {
  /// A look that multiplies the texture by a colour; the same as in assets/data/looks.
  struct Tint {
    std::string name;
    Color color;
  };

  std::string name;
  Pattern pattern;
  std::vector<Tint> tints = {};  ///< With none, the texture is one look as it stands.
};

/// Lays `amount` of `paint` over `under`.
void Glaze(Color& under, Color paint, float amount);

/// How much of a texel lies in a shape that it is `inside` by that many millimetres.
inline float Crisp(float inside) { return Smoothstep(-.13f, .13f, inside); }

/// From 0 to 1: specks of about `size` millimetres, in `share` of the places that could have one.
float Specks(vec2 mm, float size, float share, int seed = 0);

// How far a point is inside a shape about the origin.
float InsideStar(vec2 point, float radius);
float InsideTwinkle(vec2 point, float radius);
float InsideHeart(vec2 point, float radius);

/// A point as the nearer eye sees it, in millimetres.
struct EyePoint {
  explicit EyePoint(vec2 point);

  vec2 mm;      ///< On the left half of the face.
  float along;  ///< 0 at the inner corner and 1 at the outer one.
  float above;  ///< The line of the lashes.
};

/// The y of the shut lid's edge at `x`, which goes on beyond the outer corner as a wing would.
float WingLine(float x);

}  // namespace art
