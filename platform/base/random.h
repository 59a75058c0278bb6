#pragma once

#include <cstdint>

#include "platform/base/math.h"

/// The game's only source of chance. The same seed gives the same draws on every machine.
class Random {
 public:
  static void Seed(uint64_t seed);

  /// From 0 up to but not including 1.
  static float Value();
  static float Range(float min, float max);
  /// From `min` up to but not including `end`; `min` when the range is empty.
  static int Range(int min, int end);
  static Vec3 InsideUnitSphere();
};
