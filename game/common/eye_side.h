#pragma once

#include "platform/data/fields.h"

/// The client's own left and right. Her left eye is at +x, on the screen's right.
enum class EyeSide { Left, Right };

inline EyeSide Opposite(EyeSide side) { return side == EyeSide::Left ? EyeSide::Right : EyeSide::Left; }
/// The sign of x toward that eye's outer corner.
inline float Outward(EyeSide side) { return side == EyeSide::Left ? 1.0f : -1.0f; }

/// Something of which each eye has its own.
template <class T>
class EyeSideDataProvider {
 public:
  void Describe(Fields& fields) {
    fields.Add("leftEyeData", leftEyeData);
    fields.Add("rightEyeData", rightEyeData);
  }

  T& Of(EyeSide eyeSide) { return eyeSide == EyeSide::Right ? rightEyeData : leftEyeData; }
  void Select(EyeSide eyeSide) { selected_ = eyeSide; }
  T& Selected() { return Of(selected_); }

  T leftEyeData{};
  T rightEyeData{};

 private:
  EyeSide selected_ = EyeSide::Left;
};
