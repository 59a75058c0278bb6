/*
 * Says how far each shape of the face moves a given spot of skin. Movement is the way in: it works
 * out blinks and the squint itself, in metres, from positions on the face. All other shapes go
 * through HalfMovement, which works in millimetres as if on the left half, and Movement then
 * scales and mirrors the result. Offsets count from AtEase, where the lids are fully open.
 */
#include "art/client/expression.h"

#include "art/anatomy/head.h"
#include "art/anatomy/shaping.h"

namespace art {
namespace {

/// Old lashes are pulled from the inner corner outward, numbered from the last tug down to this one.
constexpr int kOutermostTug = 6;

// Only skin above the lids depends on `open`, from 0 for shut to 1 for wide open.
vec3 WithLids(const SkinSpot& spot, float open) {
  return FacePoint(spot.aboveLids ? Unveiled(spot.chart, open) : spot.chart);
}

vec3 Blink(const SkinSpot& spot, Side side) {
  return spot.chart.x * Outward(side) > 0 ? WithLids(spot, 0) - WithLids(spot, 1) : vec3(0);
}

vec3 HalfBlink(const SkinSpot& spot, Side side) {
  if (spot.chart.x * Outward(side) <= 0) return vec3(0);
  // The blink moves skin in a straight line, while a real lid rolls over the eye. This is the gap
  // between the two at half way: half a blink plus the whole of this lands exactly on the
  // half-open lid.
  return WithLids(spot, .5f) - (WithLids(spot, 0) + WithLids(spot, 1)) / 2.f;
}

vec3 Squint(const SkinSpot& spot) {
  if (spot.aboveLids) return vec3(0);
  // Only the lower lid rises, by up to 17% of the lid's travel at its edge, fading out 22 mm
  // below.
  const float rise = .17f * LidTravel(spot.chart.x) * Smoothstep(-.022f, 0, spot.chart.y - LidLine(spot.chart.x));
  return FacePoint(spot.chart + vec2(0, rise)) - FacePoint(spot.chart);
}

// The rest are in millimetres, for the left half of the face.

/// The lid puckers up just above its edge, which has to stay under the lashes.
vec3 Tug(const SkinSpot& spot, float along, float width) {
  const float above = (spot.chart.y - LidLine(spot.chart.x)) / kMm;
  if (!spot.aboveLids) return vec3(0);
  // Grows from nothing at the lid's edge to full at 3.5 mm above it, and is gone at 16 mm.
  return vec3(.8f, -1.5f, -5.5f) * Smoothstep(0, 3.5f, above) * Smoothstep(16, 3.5f, above) *
         Smoothstep(width, 0, std::abs(AlongEye(spot.chart.x) - along));
}

/// How much of a pull at the corner of the mouth reaches a point; `mm` counts from the middle of the mouth line.
float CornerPull(vec2 mm, float power) {
  const float corner = kMouthHalfWidth / kMm;
  // A higher power keeps the middle of the lips stiller: half way to the corner, 1 gives .5 and
  // 1.9 about .27. `mm.x` must not be negative, as the power is a fraction.
  const float across = std::pow(mm.x / corner, power);
  // The eighth power leaves the lips nearly alone but cuts the pull off quickly once past the
  // corner.
  return across / (1 + Sq(Sq(Sq(mm.x / (corner + 5))))) * Bell(mm.y, 13) * Smoothstep(58, 34, mm.x);
}

vec3 Smile(vec2 mm) {
  const vec3 cheek = vec3(.8f, 1.6f, -2) * Spot(mm, {38, 22}, {16, 12}) * Smoothstep(46, 34, mm.y);
  return vec3(3.2f * CornerPull(mm, 1), 5.2f * CornerPull(mm, 1.9f), 3.4f * CornerPull(mm, 1.5f)) + cheek;
}

vec3 PartLips(vec2 mm, bool upper, float lift, float drop) {
  // Open widest in the middle and closed at the corners. The maximum keeps the root from a
  // negative number beyond them.
  const float gap = std::pow(std::max(0.f, 1 - Sq(mm.x * kMm / kMouthHalfWidth)), .8f);
  if (upper) return {0, lift * gap * Smoothstep(20, 0, mm.y), 0};
  // At the lip the drop follows the gap; 26 mm further down it becomes a broad half of that. With
  // a drop of 12, the middle of the lip falls 12 mm and the chin 6.
  return vec3(0, -drop, drop * .18f) * mix(gap, .5f * Bell(mm.x, 42), Smoothstep(0, -26, mm.y));
}

vec3 Pucker(vec2 mm) {
  const float lips = Smoothstep(52, 16, mm.x) * Smoothstep(24, 7, std::abs(mm.y));
  return vec3(-.36f * mm.x, .16f * mm.y - 2.2f * CornerPull(mm, 2.4f), -3 - 4.5f * Bell(mm.x, 14)) * lips;
}

vec3 Frown(vec2 mm) {
  return vec3(-CornerPull(mm, 1), -6.6f * CornerPull(mm, 1.9f), 0) + vec3(0, 1.2f, -1.4f) * Spot(mm, {0, -5}, {14, 10});
}

/// Slides the skin of the brow up the forehead by so much at its head and its tail.
vec3 RaiseBrow(const SkinSpot& spot, float head, float tail) {
  if (!spot.aboveLids) return vec3(0);
  // Measured from the skin's place with open lids, which is where AtEase puts it.
  const vec2 seen = Unveiled(spot.chart, 1);
  const float x = std::abs(seen.x);
  const float reach =
      Smoothstep(.0135f, .024f, seen.y) * Smoothstep(.068f, .034f, seen.y) * Smoothstep(.079f, .064f, x);
  const float rise = mix(head, tail, Smoothstep(.014f, .058f, x)) * mix(.6f, 1.f, Smoothstep(0, .014f, x));
  // Taking the difference of two points on the face makes the skin slide over its curve instead of
  // lifting straight up.
  return (FacePoint(seen + vec2(0, rise * reach * kMm)) - FacePoint(seen)) / kMm;
}

/// Widens the jaw and shortens the chin, clear of the lips. `mm` is on the chart.
vec3 Jaw(vec2 mm, float wider, float shorter) {
  // Measured as a share of the skull's half width at that height, so the widening follows the
  // outline of the face. Negative amounts slim the jaw and lengthen the chin.
  const float across = mm.x * kMm / SkullAt(mm.y * kMm).halfWidth;
  return {wider * Smoothstep(.42f, 1.1f, across) * Smoothstep(-12, -62, mm.y) * Smoothstep(-100, -68, mm.y),
          shorter * Smoothstep(-70, -98, mm.y), 0};
}

vec3 HalfMovement(const SkinSpot& spot, Shape shape) {
  // Shapes of the mouth measure height from the mouth's line; those of jaw and nose use the chart
  // as it is.
  const vec2 mouth = vec2(std::abs(spot.chart.x), spot.chart.y - MouthLine(spot.chart.x)) / kMm;
  const vec2 mm = vec2(std::abs(spot.chart.x), spot.chart.y) / kMm;
  const bool left = spot.chart.x > 0;
  switch (shape) {
    case Shape::Smile:
      return Smile(mouth);
    case Shape::LidPull:
      return Tug(spot, .5f, .7f) * .5f + RaiseBrow(spot, 2.5f, -2);
    case Shape::Grin:
      return PartLips(mouth, spot.aboveMouth, 2.6f, 6.4f);
    case Shape::JawOpen:
      return PartLips(mouth, spot.aboveMouth, 1.6f, 12) - vec3(3 * CornerPull(mouth, 1), 0, 0);
    case Shape::Pucker:
      return Pucker(mouth);
    case Shape::Frown:
      return Frown(mouth);
    case Shape::Smirk:
      return left ? Smile(mouth) : vec3(0);
    case Shape::BrowsUp:
      return RaiseBrow(spot, 5.5f, 4.5f);
    case Shape::BrowsSad:
      return RaiseBrow(spot, 7.5f, -3);
    case Shape::LeftBrowUp:
      // The head's rise is 0 on both sides, so the two halves agree in the middle of the face.
      return RaiseBrow(spot, 0, left ? 7.5f : -2);
    case Shape::RoundJaw:
      return Jaw(mm, 7.5f, 3.5f);
    case Shape::SlimJaw:
      return Jaw(mm, -4, -2.5f);
    case Shape::BroadNose:
      return vec3(.42f * mm.x, 0, 2.2f * Bell(mm.x, 6)) * Spot(mm, {0, -33}, {16, 12}) * Smoothstep(-50, -43, mm.y) *
             Smoothstep(-10, -20, mm.y);
    case Shape::ButtonNose:
      return vec3(-.1f * mm.x, 2.6f, 1.2f * Bell(mm.x, 6)) * Spot(mm, {0, -33}, {14, 13}) * Smoothstep(-51, -42, mm.y) *
             Smoothstep(-10, -20, mm.y);
    default:
      break;
  }
  // Only the tugs get here. From kOutermostTug on they run outward as the number falls; the
  // earlier ones run from the outer corner at 0 to the inner at 5. Tug 2 has a place of .6 and so
  // pulls at .61 along the eye.
  const int tug = static_cast<int>(shape), last = static_cast<int>(Shape::LastTug);
  const float place =
      tug >= kOutermostTug ? float(last - tug) / (last - kOutermostTug) : 1 - tug / (kOutermostTug - 1.f);
  return Tug(spot, mix(.1f, .95f, place), .2f);
}

}  // namespace

std::string NameOf(Shape shape) {
  // Has to keep the order of the enum from BlinkLeft on, as the index is counted from there.
  // Morphs are named by this too, so a changed name must change wherever it is looked up.
  constexpr const char* kNames[] = {"BlinkLeft",      "BlinkRight", "Smile",     "LidPull",   "HalfBlinkLeft",
                                    "HalfBlinkRight", "Grin",       "JawOpen",   "Pucker",    "Frown",
                                    "Smirk",          "Squint",     "BrowsUp",   "BrowsSad",  "LeftBrowUp",
                                    "RoundJaw",       "SlimJaw",    "BroadNose", "ButtonNose"};
  const int index = static_cast<int>(shape);
  return shape <= Shape::LastTug ? "Tug" + std::to_string(index) : kNames[index - static_cast<int>(Shape::BlinkLeft)];
}

vec3 AtEase(const SkinSpot& spot) { return WithLids(spot, 1); }

vec3 Movement(const SkinSpot& spot, Shape shape) {
  switch (shape) {
    case Shape::BlinkLeft:
      return Blink(spot, Side::Left);
    case Shape::BlinkRight:
      return Blink(spot, Side::Right);
    case Shape::HalfBlinkLeft:
      return HalfBlink(spot, Side::Left);
    case Shape::HalfBlinkRight:
      return HalfBlink(spot, Side::Right);
    case Shape::Squint:
      return Squint(spot);
    default:
      // Turns millimetres into metres and, on the right half, reverses the sideways part.
      return HalfMovement(spot, shape) * vec3(spot.chart.x < 0 ? -kMm : kMm, kMm, kMm);
  }
}

}  // namespace art
