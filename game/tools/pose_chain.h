#pragma once

#include <numeric>

#include "platform/scene/component.h"

/// One stretch of a chain, from `start` to `target`. Its `weight` is its share of the whole way.
template <class End>
struct Weight {
  virtual ~Weight() = default;
  void Describe(Fields& fields) {
    fields.Require("start", start);
    fields.Require("target", target);
    fields.Add("weight", weight);
  }
  void SetRatio() { Lerp(currentRatio); }
  virtual void Lerp(float ratio) = 0;

  End start{};
  End target{};
  float weight = 1;
  float currentRatio = 0;
};

/// Poses an object between two others.
struct TransformWeight : Weight<Ref<SceneObject>> {
  void Describe(Fields& fields);
  void Lerp(float ratio) override;

  Ref<SceneObject> controllerTransform;  ///< When unset, the object that the chain's user names.
};

/// Shares one ratio out among stretches that follow one another.
template <class WeightType>
struct WeightController {
  void Describe(Fields& fields) { fields.Add("weights", weights); }

  /// Gives each stretch its own ratio, and finds the current one.
  void CalculateWeights() {
    for (int i = 0; i < std::ssize(weights); ++i) {
      weights[i].currentRatio = InverseLerp(GetStartWeightFor(i), GetStartWeightFor(i + 1), currentRatio);
      if (GetStartWeightFor(i) <= currentRatio) currentValue = i;
    }
  }
  /// Null for an empty chain.
  WeightType* Current() { return currentValue < std::ssize(weights) ? &weights[currentValue] : nullptr; }
  /// The share of the whole way that lies before stretch `i`, and that of the stretch itself.
  float GetStartWeightFor(int i) const {
    return i >= std::ssize(weights) ? 1 : InverseLerp(0, SumBefore(std::ssize(weights)), SumBefore(i));
  }
  float GetWeightFor(int i) const { return GetStartWeightFor(i + 1) - GetStartWeightFor(i); }
  bool IsFinished() const { return std::abs(1 - currentRatio) < 0.01f; }

  std::vector<WeightType> weights;
  float currentRatio = 0;
  int currentValue = 0;

 private:
  float SumBefore(int end) const {
    return std::accumulate(weights.begin(), weights.begin() + end, 0.0f,
                           [](float sum, const auto& it) { return sum + it.weight; });
  }
};

/// Leads an object along a chain of poses while a one-axis tool travels its straight line.
class ToolMovementAnimationByProgress : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Poses the object for `ratio`.
  void Progress();
  SceneObject& ControlledTransform();

  WeightController<TransformWeight> weightsController;
  Ref<SceneObject> controlledTransformIfNoWeightsController;
  float ratio = 0;

  // Where the object belongs on the tool.
  Ref<SceneObject> controlledTransformParent;
  Vec3 controllerLocalPositionFromStart{0};
  Quat controllerLocalRotationFromStart = kNoRotation;

  /// Notes that place, the first time.
  void RememberHome();
  void ReturnHome();
};
