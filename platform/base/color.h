#pragma once

#include "platform/base/math.h"

/// A display colour with straight alpha; channels run from 0 to 1. In data: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// The display colour of a linear one, by the standard sRGB curve. Alpha is linear in both.
inline Color FromLinear(Color linear) {
  // In doubles, so that white stays exactly white.
  const auto encode = [](double c) {
    return static_cast<float>(c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
  };
  return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}
