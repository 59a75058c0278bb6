#pragma once

#include "art/kit/image.h"

namespace art {

/// One hair of a false lash, in millimetres of a sketch.
struct Hair {
  vec2 root;
  vec2 reach;         ///< From the root to the tip.
  float bow = 0;      ///< How far its middle stands to the right of the straight way.
  float width = .3f;  ///< At the root; it tapers to nothing.
  Color rootColor = Hex(0x170E14);
  Color tipColor = Hex(0x2E1E26);

  vec2 At(float t) const { return root + reach * t + vec2(4 * bow * t * (1 - t), 0); }
};

/// Each looks right upside down too, as it is seen when the eye opens.
enum class Cut { Round, Star, Bow, Flower };

/// False lashes as the player sees them on a shut lid: the roots are at the top, and the hairs hang down.
class Sketch {
 public:
  static constexpr float kHeight = 16;  ///< Millimetres.

  /// The clear ground has the colour `ground`, which bleeds into the edges when the picture is seen small.
  Sketch(float width, Color ground);

  void Draw(const Hair& hair);
  /// `spine` with soft barbs on both sides, the longest of which reach `breadth`.
  void DrawFeather(const Hair& spine, float breadth);
  /// An even line with round ends.
  void DrawBand(vec2 from, vec2 to, float width, Color color);
  void DrawJewel(Cut cut, vec2 centre, float radius, Color color);

  const Image& Picture() const { return picture_; }
  /// The colour at a point; clear beyond the edges.
  Color At(vec2 point) const;

 private:
  /// Lays `paint(point)` over a box.
  void Cover(vec2 low, vec2 high, const std::function<Color(vec2)>& paint);

  Image picture_;
};

}  // namespace art
