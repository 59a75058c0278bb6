#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Lengths are metres and angles are degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// From `a` at 0 to `b` at 1; `t` is clamped.
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

/// The shortest way round; `t` is clamped.
inline Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

/// Where `value` lies from `a` (0) to `b` (1), clamped; 0 when the two are equal.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

/// The nearest integer, halves to the even neighbour; values beyond an int give its limits.
int RoundToInt(float value);

/// `vector` at length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// From 0 to 180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// A step of at most `maxStep` that lands exactly on `target`.
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// One step of a critically damped spring that never passes `target`. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds);

/// Euler angles are applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle lies in (-180, 180].
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`, with +y as near to `up` as it can be. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
