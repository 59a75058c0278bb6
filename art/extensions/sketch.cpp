/*
 * Paints shapes into a clear picture, one over another. Each drawing method hands Cover a box in
 * millimetres and a function that returns a colour with its coverage as alpha; Cover blends that
 * over what is already there, so the order of calls decides what lies on top. DrawFeather is
 * itself made of calls to Draw.
 */
#include "art/extensions/sketch.h"

namespace art {
namespace {

// With 16 pixels to the millimetre, Coverage falls from 1 at 1/32 mm inside an edge to 0 at 1/32
// mm outside it.
constexpr float kPixelsPerMm = 16;

/// How much of a pixel a shape covers whose edge is `distance` away; negative is inside.
float Coverage(float distance) { return Saturate(.5f - distance * kPixelsPerMm); }

/// The share of the way from `from` to `to` that is nearest to `point`.
float Nearest(vec2 point, vec2 from, vec2 to) {
  // The two ends must differ, since their squared distance is the divisor.
  return Saturate(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
}

/// How far out a point is in a cut of radius 1, whose edge is at 1.
float Outwardness(Cut cut, vec2 point) {
  // Folds the angle from straight up into `lobe`, which is 0 in the middle of a point or petal and
  // 36 degrees between two.
  const float radius = glm::length(point), lobe = std::abs(std::remainder(std::atan2(point.x, -point.y), kTau / 5));
  switch (cut) {
    case Cut::Star:
      // The edge is a straight line from radius 1 at a point to about .52 in a notch, where the
      // factor is .81 + 1.9 * .59.
      return radius * (std::cos(lobe) + 1.9f * std::sin(lobe));
    case Cut::Bow:
      // The half height grows outward from .2 at the knot. The half width of 1.2 has to fit in
      // DrawJewel's box of 1.3 radii.
      return glm::length(glm::pow(glm::abs(point / vec2(1.2f, .2f + .75f * std::abs(point.x))), vec2(1.7f)));
    case Cut::Flower:
      return radius / (.5f + .5f * std::sqrt(std::abs(std::cos(2.5f * lobe))));
    case Cut::Round:
      break;
  }
  return radius;
}

}  // namespace

Sketch::Sketch(float width, Color ground) : picture_(width * kPixelsPerMm, kHeight * kPixelsPerMm, {vec3(ground), 0}) {}

void Sketch::Cover(vec2 low, vec2 high, const std::function<Color(vec2)>& paint) {
  const glm::ivec2 first = glm::max(glm::ivec2(low * kPixelsPerMm) - 1, 0);
  const glm::ivec2 last = glm::min(glm::ivec2(high * kPixelsPerMm) + 1, {picture_.Width() - 1, picture_.Height() - 1});
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Color over = paint((vec2(x, y) + .5f) / kPixelsPerMm);
      // Clear paint on clear ground would make the division below 0 / 0.
      if (over.a <= 0) continue;
      Color& under = picture_.At(x, y);
      const float alpha = over.a + under.a * (1 - over.a);
      // Paint of alpha .5 keeps its own colour on clear ground, as .5 / .5 is 1, but mixes evenly
      // with an opaque one.
      under = {mix(vec3(under), vec3(over), over.a / alpha), alpha};
    }
  }
}

void Sketch::Draw(const Hair& hair) {
  constexpr int kPieces = 8;
  // Halfway along, 4 * bow * t * (1 - t) peaks at `bow`, so the curve strays no further sideways.
  const vec2 margin(hair.width + std::abs(hair.bow), hair.width);
  const vec2 tip = hair.At(1);
  Cover(glm::min(hair.root, tip) - margin, glm::max(hair.root, tip) + margin, [&](vec2 point) {
    float cover = 0, along = 0;
    for (float piece = 0; piece < kPieces; ++piece) {
      const vec2 from = hair.At(piece / kPieces), to = hair.At((piece + 1) / kPieces);
      const float share = Nearest(point, from, to), t = (piece + share) / kPieces;
      const float here = Coverage(glm::distance(point, mix(from, to, share)) - hair.width / 2 * (1 - t * t));
      // Keeps the greatest coverage instead of blending the pieces, which would thicken the soft
      // edge where they meet.
      if (here > cover) cover = here, along = t;
    }
    return Color(vec3(mix(hair.rootColor, hair.tipColor, Smoothstep(.1f, .65f, along))), cover);
  });
}

void Sketch::DrawFeather(const Hair& spine, float breadth) {
  constexpr int kBarbs = 26;
  for (float barb = 0; barb < kBarbs; ++barb) {
    const float t = mix(.18f, .97f, barb / kBarbs), length = breadth * (.15f + .85f * std::sin(kPi * t));
    const vec2 ahead = glm::normalize(spine.At(t + .05f) - spine.At(t)), aside(ahead.y, -ahead.x);
    const Color color = mix(spine.rootColor, spine.tipColor, t);
    for (const float side : {-1, 1}) {
      Draw({spine.At(t), (ahead * 1.1f + aside * side) * length, .12f * side, .3f, Shade(color, .9f),
            mix(color, kWhite, .25f)});
    }
  }
  // The spine comes last, to lie over the roots of the barbs.
  Draw({spine.root, spine.reach, spine.bow, spine.width, Shade(spine.rootColor, .6f), spine.rootColor});
}

void Sketch::DrawBand(vec2 from, vec2 to, float width, Color color) {
  Cover(glm::min(from, to) - width, glm::max(from, to) + width, [&](vec2 point) {
    return Color(vec3(color), Coverage(glm::distance(point, mix(from, to, Nearest(point, from, to))) - width / 2));
  });
}

void Sketch::DrawJewel(Cut cut, vec2 centre, float radius, Color color) {
  constexpr vec2 kGlint(-.28f, -.32f);
  Cover(centre - 1.3f * radius, centre + 1.3f * radius, [&](vec2 point) {
    const vec2 within = (point - centre) / radius;
    const float out = Outwardness(cut, within);
    // As y runs down, the last term darkens the lower rim sooner.
    Color lit = mix(color, Shade(color * color, .8f), Smoothstep(.6f, 1.05f, out + .12f * within.y));
    if (cut == Cut::Flower || cut == Cut::Bow) {
      lit = mix(lit, kGold, Coverage((glm::length(within) - .3f) * radius));
    } else {
      lit = mix(lit, kWhite, Bell(glm::distance(within, kGlint), .3f));
    }
    return Color(vec3(lit), Coverage((out - 1) * radius));
  });
}

Color Sketch::At(vec2 point) const {
  // Truncation would turn -.3 into pixel 0, which is inside; floor gives -1, which ends up clear.
  const glm::ivec2 pixel = glm::floor(point * kPixelsPerMm);
  const glm::ivec2 inside = glm::clamp(pixel, {0, 0}, {picture_.Width() - 1, picture_.Height() - 1});
  return picture_.At(inside.x, inside.y) * Color(1, 1, 1, pixel == inside);
}

}  // namespace art
