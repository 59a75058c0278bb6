#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // Ten percent.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InElastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kPi * 20 / 3); }

/// Four arcs of a ball, each a quarter as high as the next.
float InBounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// In the order of `Ease`, which has an in, an out and an in-out form of each.
constexpr std::array kFamilies = {InSine, InQuad, InCubic, InBack, InElastic, InBounce};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies.at(index / 3);
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
