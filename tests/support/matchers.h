#pragma once

#include <gmock/gmock.h>

#include "platform/base/color.h"

/// For a vector or a colour: equal but for rounding, which for a colour is that of its bytes.
MATCHER_P(IsNear, expected, "") {
  constexpr float kTolerance = 0.01f;
  const auto numbers = [](auto value) {
    if constexpr (std::same_as<decltype(value), Color>) {
      return value.ToVec4();
    } else {
      return value;
    }
  };
  const auto actual = numbers(arg);
  for (int i = 0; i < actual.length(); ++i) *result_listener << actual[i] << " ";
  return glm::distance(actual, numbers(expected)) < kTolerance;
}
