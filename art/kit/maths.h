#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>
#include <vector>

namespace art {

using glm::mat4;
using glm::mix;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2 * kPi;
inline constexpr vec3 kRight{1, 0, 0};
inline constexpr vec3 kUp{0, 1, 0};
inline constexpr vec3 kForward{0, 0, 1};

inline float Saturate(float x) { return std::clamp(x, 0.0f, 1.0f); }

/// Eases from 0 at `from` to 1 at `to`; `from` may be the greater.
inline float Smoothstep(float from, float to, float x) {
  const float t = Saturate((x - from) / (to - from));
  return t * t * (3 - 2 * t);
}

/// A bell curve: 1 at zero and 1/e at a distance of `width`.
inline float Bell(float x, float width) { return std::exp(-x * x / (width * width)); }

/// The point of the unit circle at `radians` from +x toward +y.
inline vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// A rotation by Euler angles in degrees, applied z, x, y as in the game.
quat Euler(vec3 degrees);

/// The shortest rotation that turns +y toward `direction`.
quat UpTo(vec3 direction);

/// Scales, then turns, then moves.
struct Pose {
  vec3 position{0};
  quat rotation{1, 0, 0, 0};
  vec3 scale{1};

  mat4 Matrix() const;
};

/// A repeatable value in [0, 1) for a lattice point.
float Hash(int x, int y = 0, int z = 0);

/// Smooth noise in [-1, 1] with features about one unit apart. Each further octave adds detail of half the size.
float Noise(vec3 point, int octaves = 1);

/// Gives the same numbers for the same seed on every machine. Draw once per statement or inside braces, since the
/// order in which a call's arguments are evaluated is the compiler's choice.
class Random {
 public:
  explicit Random(int seed) : seed_(seed) {}

  float Range(float low = 0, float high = 1) { return mix(low, high, Hash(seed_, drawn_++)); }
  int Below(int count) { return static_cast<int>(Range() * count); }
  /// A point of the cube from -1 to 1.
  vec3 InCube() { return {Range(-1, 1), Range(-1, 1), Range(-1, 1)}; }

 private:
  int seed_;
  int drawn_ = 0;
};

/// A Catmull-Rom curve through two or more values (numbers or vectors), which it passes at even steps of t in [0, 1].
template <typename T>
class Spline {
 public:
  Spline(std::initializer_list<T> points) : points_(points) {}
  explicit Spline(std::vector<T> points) : points_(std::move(points)) {}

  T operator()(float t) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const float along = Saturate(t) * last;
    const int i = std::min(static_cast<int>(along), last - 1);
    const float f = along - i;
    const T b = points_[i];
    const T c = points_[i + 1];
    const T a = i > 0 ? points_[i - 1] : 2.0f * b - c;
    const T d = i + 1 < last ? points_[i + 2] : 2.0f * c - b;
    return b + 0.5f * f * (c - a + f * (2.0f * a - 5.0f * b + 4.0f * c - d + f * (3.0f * (b - c) + d - a)));
  }

  /// `steps` + 1 values from end to end.
  std::vector<T> Sample(int steps) const {
    std::vector<T> samples;
    for (int i = 0; i <= steps; ++i) samples.push_back((*this)(static_cast<float>(i) / steps));
    return samples;
  }

 private:
  std::vector<T> points_;
};

}  // namespace art
