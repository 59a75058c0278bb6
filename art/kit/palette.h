#pragma once

#include "art/kit/maths.h"

namespace art {

/// Red, green, blue and alpha as plain display (sRGB) values, which the game uses as they stand.
using Color = vec4;

/// The colour written 0xRRGGBB.
constexpr Color Hex(uint32_t rgb, float alpha = 1) {
  return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

/// The linear light of a display colour, by the standard sRGB curve, as model files store colours. Alpha is linear in
/// both.
inline Color ToLinear(Color color) {
  const auto decode = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return {decode(color.r), decode(color.g), decode(color.b), color.a};
}

/// `color` made darker or brighter, with its alpha kept.
inline Color Shade(Color color, float brightness) { return {vec3(color) * brightness, color.a}; }

inline constexpr Color kBlush = Hex(0xFDDEE8);
inline constexpr Color kRose = Hex(0xF2568C);
inline constexpr Color kPlum = Hex(0x5B2A5E);
inline constexpr Color kMint = Hex(0x73C7C7);
inline constexpr Color kGold = Hex(0xFFC04D);
inline constexpr Color kWhite = Hex(0xFFFFFF);

}  // namespace art
