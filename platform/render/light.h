#pragma once

#include "platform/scene/component.h"

class Fingerprint;
class Shader;

/// The key light, which shines along its object's +z and wraps softly round shapes. The one enabled last lights all
/// scenes; without any, one of these colours shines along +z from the upper left.
class Light : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Gives the current light to the current program.
  static void Apply(const Shader& shader);
  /// Adds what `Apply` gives.
  static void AddTo(Fingerprint& print);

  Color color = kDefaultColor;
  Color ambient = kDefaultAmbient;  ///< What a surface gets that faces away.

 private:
  static constexpr Color kDefaultColor{1.04f, 1.02f, 1.0f};
  static constexpr Color kDefaultAmbient{0.74f, 0.63f, 0.66f};

  /// Null when none is running.
  static const Light* Current();

  void OnEnable() override { RunningList<Light>::Add(*this); }
  void OnDisable() override { RunningList<Light>::Remove(*this); }
};
