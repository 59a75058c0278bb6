/*
 * Does the arithmetic of motion and rotation, with defined results for vectors too short to have a
 * direction. `Normalized` gives the zero vector for those, and the functions that build rotations
 * test for it. Both forms of `SmoothDamp` share one spring step and add their own stop at the
 * target.
 */
#include "platform/base/math.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kNoLength = 0.00001f;
constexpr float kShortestSmoothTime = 0.0001f;

/// The spring of Game Programming Gems 4, without its overshoot test.
template <class T>
T SpringStep(T current, T target, T& velocity, float smoothTime, float seconds) {
  // The lower limit keeps a smooth time of 0 from dividing by zero.
  const float omega = 2 / std::max(kShortestSmoothTime, smoothTime);
  const float x = omega * seconds;
  // Close to exp(-x), and never above 1 for x from 0 up, so a long frame cannot make the spring
  // blow up. From 0 to 10 at rest, with a smooth time of 0.5 and 0.1 seconds, x is 0.4, decay
  // 0.67, pull -4, and the result 10 - 14 * 0.67, about 0.6.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const T offset = current - target;
  const T pull = (velocity + omega * offset) * seconds;
  velocity = (velocity - omega * pull) * decay;
  return target + (offset + pull) * decay;
}

}  // namespace

int RoundToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Clamped as a double, because a float cannot hold the largest int and would round it up out of
  // range. Halves go to the even neighbour by default: 2.5 gives 2, and 3.5 gives 4.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kNoLength ? vector / length : Vec3(0);
}

// Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine loses
// digits.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  // The test for 0 prevents a division by zero when `maxStep` is negative.
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
  const float next = SpringStep(current, target, velocity, smoothTime, seconds);
  // When both comparisons agree, the step went past: from 0 to 10, a `next` of 11 gives 10 > 0 and
  // 11 > 10, so the result is 10 and the velocity is cleared.
  if ((target > current) != (next > target)) return next;
  velocity = 0;
  return target;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
  const Vec3 next = SpringStep(current, target, velocity, smoothTime, seconds);
  // A positive product means that the step landed beyond the target, seen along the way to it.
  if (glm::dot(target - current, next - target) <= 0) return next;
  velocity = Vec3(0);
  return target;
}

Quat FromEuler(Vec3 degrees) {
  // The rightmost turn applies first: z, then x, then y. `ToEuler` takes the angles apart in the
  // same order.
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  constexpr float kStraightUp = 0.999999f;
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the element slightly past 1, where `asin` gives NaN.
  const float sinX = std::clamp(-m[2].y, -1.0f, 1.0f);
  // Looking straight up or down, y and z turn about the same axis; y takes all of it.
  if (std::abs(sinX) > kStraightUp) return {std::copysign(90.0f, sinX), glm::degrees(std::atan2(-m[0].z, m[0].x)), 0};
  return glm::degrees(Vec3(std::asin(sinX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` lies along `forward` or has no length, so another axis stands in, chosen so that it is
  // not parallel to z.
  if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.5f ? kForward : kUp));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}
