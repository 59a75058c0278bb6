/*
 * Provides rotations, pose matrices and repeatable noise. Noise sums octaves of LatticeNoise,
 * which blends Hash values from the eight corners of a cell.
 */
#include "art/kit/maths.h"

namespace art {
namespace {

float LatticeNoise(vec3 point) {
  const glm::ivec3 cell(glm::floor(point));
  // The easing is flat at both ends, so no crease shows between cells.
  const vec3 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
  const auto row = [&](int y, int z) {
    return mix(Hash(cell.x, cell.y + y, cell.z + z), Hash(cell.x + 1, cell.y + y, cell.z + z), blend.x);
  };
  return 2 * mix(mix(row(0, 0), row(1, 0), blend.y), mix(row(0, 1), row(1, 1), blend.y), blend.z) - 1;
}

}  // namespace

quat Euler(vec3 degrees) {
  const vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

quat UpTo(vec3 direction) { return quat(kUp, glm::normalize(direction)); }

mat4 Pose::Matrix() const {
  mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns, not the rows, applies the scale before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = vec4(position, 1);
  return matrix;
}

float Hash(int x, int y, int z) {
  uint32_t bits = 0x9E3779B9u;
  for (const int part : {x, y, z}) {
    bits = (bits ^ part) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 15)) * 0xC2B2AE35u;
    bits ^= bits >> 13;
  }
  // The 24 bits kept fit a float exactly, so the result never rounds up to 1.
  return static_cast<float>(bits >> 8) / (1 << 24);
}

float Noise(vec3 point, int octaves) {
  float sum = 0;
  float total = 0;
  for (float weight = 1; octaves > 0; --octaves, weight /= 2) {
    // `weight` is also the feature size: the second octave counts half and samples at doubled
    // coordinates. `octaves` must be at least 1, or `total` stays 0.
    sum += weight * LatticeNoise(point / weight);
    total += weight;
  }
  return sum / total;
}

}  // namespace art
