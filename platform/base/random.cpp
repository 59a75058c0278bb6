#include "platform/base/random.h"

#include <random>

namespace {
// The standard fixes this engine's output, but not that of its distributions, so those are written out below.
std::mt19937_64 engine;
}  // namespace

void Random::Seed(uint64_t seed) { engine.seed(seed); }

float Random::Value() { return static_cast<float>(engine() >> 40) * 0x1p-24f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int end) {
  if (end <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(engine() % static_cast<uint64_t>(int64_t{end} - min)));
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}
