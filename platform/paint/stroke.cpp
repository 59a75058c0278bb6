/*
 * Measures how strongly a swept brush paints a point: the point's offset from the nearest spot on
 * a segment is scaled by the radius, and its squared length picks an entry from a table filled in
 * the constructor. A stamp, if set, multiplies in its alpha. It is held by pointer only, so the
 * bitmap must outlive the stroke and its mirrored copies.
 */
#include "platform/paint/stroke.h"

#include <cmath>

Stroke::Stroke(Vec3 from, Vec3 to, float radius, float hardness, float opacity)
    : from_(from), path_(to - from), radius_(radius) {
  const float squaredLength = glm::dot(path_, path_);
  // A brush that stands still has length 0; the factor 0 then keeps the nearest point at `from_`.
  perSquaredLength_ = std::isnormal(squaredLength) ? 1 / squaredLength : 0;
  for (int i = 0; i < kFalloffSteps; ++i) {
    // The index stands for squared distance, so the exponent is halved. With hardness 2, half the
    // radius is entry 64 and gives 1 - 0.25 = 0.75 of the opacity.
    strengths_[i] = Clamp01(opacity * (1 - std::pow(static_cast<float>(i) / kFalloffSteps, hardness / 2)));
  }
}

void Stroke::UseStamp(const Bitmap& stamp, Vec3 right, Vec3 up) {
  stamp_ = &stamp;
  right_ = right;
  up_ = up;
}

Stroke Stroke::Mirrored(Vec3 pointOnMirror, Vec3 normal) const {
  Stroke mirrored = *this;
  mirrored.from_ = pointOnMirror + glm::reflect(from_ - pointOnMirror, normal);
  for (Vec3* direction : {&mirrored.path_, &mirrored.right_, &mirrored.up_})
    *direction = glm::reflect(*direction, normal);
  return mirrored;
}

Vec3 Stroke::OffsetOf(Vec3 point) const {
  return point - from_ - path_ * Clamp01(glm::dot(point - from_, path_) * perSquaredLength_);
}

bool Stroke::Reaches(const Bounds& bounds) const {
  return glm::length(OffsetOf(bounds.Center())) < radius_ + glm::length(bounds.Size()) / 2;
}

float Stroke::StrengthAt(Vec3 point) const {
  const Vec3 offset = OffsetOf(point) / radius_;
  const float squaredDistance = glm::dot(offset, offset);
  // Written as a negation so that NaN, as from 0 / 0 with a zero radius, also ends here and never
  // becomes an index.
  if (!(squaredDistance < 1)) return 0;
  const float strength = strengths_[static_cast<int>(squaredDistance * kFalloffSteps)];
  if (!stamp_) return strength;
  return strength * stamp_->Sample((Vec2(glm::dot(offset, right_), -glm::dot(offset, up_)) + 1.0f) / 2.0f).a;
}
