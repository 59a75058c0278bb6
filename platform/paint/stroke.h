#pragma once

#include <array>

#include "platform/base/geometry.h"
#include "platform/render/texture.h"

/// What painted texels turn into: the texel of `texture` at the same uv, if there is one, times `color`.
struct Paint {
  std::shared_ptr<Texture> texture;
  Color color = kWhite;
  bool keepAlpha = false;  ///< Only recolours.

  friend bool operator==(const Paint&, const Paint&) = default;
};

/// The space that a brush sweeps in one frame, and how strongly it paints each point of it. It is in the world.
class Stroke {
 public:
  /// The strength is `opacity` on the path and falls to 0 at `radius`; the greater `hardness`, the later it falls.
  Stroke(Vec3 from, Vec3 to, float radius, float hardness, float opacity);

  /// Lets the alpha of a picture shape the stroke. It spans the radius each way, along `right` and `up`.
  void UseStamp(const Bitmap& stamp, Vec3 right, Vec3 up);
  /// The same stroke as a mirror shows it.
  Stroke Mirrored(Vec3 pointOnMirror, Vec3 normal) const;

  /// False only if no point of `bounds` is painted.
  bool Reaches(const Bounds& bounds) const;
  /// From 0 to 1.
  float StrengthAt(Vec3 point) const;

 private:
  static constexpr int kFalloffSteps = 256;

  /// To `point` from the nearest point of the path.
  Vec3 OffsetOf(Vec3 point) const;

  Vec3 from_;
  Vec3 path_;
  float perSquaredLength_;
  float radius_;
  std::array<float, kFalloffSteps> strengths_;  ///< By squared distance.
  const Bitmap* stamp_ = nullptr;
  Vec3 right_{0};
  Vec3 up_{0};
};
