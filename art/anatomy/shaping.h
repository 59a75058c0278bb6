#pragma once

#include <vector>

#include "art/kit/maths.h"

namespace art {

constexpr float kMm = .001f;

constexpr float Sq(float x) { return x * x; }

/// A bell in two dimensions: 1 at `centre` and 1/e at `radii` from it.
inline float Spot(vec2 p, vec2 centre, vec2 radii) {
  const vec2 d = (p - centre) / radii;
  return std::exp(-glm::dot(d, d));
}

/// A measure drawn through knots (x, value) of rising x, with no kink in slope or bend. Level beyond its ends.
class Profile {
 public:
  explicit Profile(std::vector<vec2> knots);

  float operator()(float x) const;

 private:
  std::vector<vec2> knots_;
  std::vector<float> bends_;
};

}  // namespace art
