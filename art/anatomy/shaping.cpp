/*
 * Fits a smooth curve through knots: the constructor solves for the bend at each knot once, and a
 * call then blends the two knots around x.
 */
#include "art/anatomy/shaping.h"

namespace art {

// A natural cubic spline: the second derivatives solve a tridiagonal system.
Profile::Profile(std::vector<vec2> knots) : knots_(std::move(knots)), bends_(knots_.size()) {
  // Needs at least two knots with strictly rising x, since the gaps are divisors. The first and
  // last bends stay 0.
  std::vector<float> factors(knots_.size());
  for (size_t i = 1; i + 1 < knots_.size(); ++i) {
    const vec2 before = knots_[i] - knots_[i - 1], after = knots_[i + 1] - knots_[i];
    const float pivot = 2 * (before.x + after.x) - before.x * factors[i - 1];
    factors[i] = after.x / pivot;
    bends_[i] = (6 * (after.y / after.x - before.y / before.x) - before.x * bends_[i - 1]) / pivot;
  }
  // Works back from the last inner knot, as each bend depends on the next.
  for (size_t i = knots_.size() - 2; i > 0; --i) bends_[i] -= factors[i] * bends_[i + 1];
}

float Profile::operator()(float x) const {
  // Clamping also ends the search below, which has no bounds check of its own.
  x = glm::clamp(x, knots_.front().x, knots_.back().x);
  size_t i = 0;
  while (x > knots_[i + 1].x) ++i;
  const float span = knots_[i + 1].x - knots_[i].x, t = (x - knots_[i].x) / span, s = 1 - t;
  return s * knots_[i].y + t * knots_[i + 1].y +
         ((s * s * s - s) * bends_[i] + (t * t * t - t) * bends_[i + 1]) * span * span / 6;
}

}  // namespace art
