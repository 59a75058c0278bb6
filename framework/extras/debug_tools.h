#pragma once

#include "framework/core/executors.h"
#include "framework/core/singleton.h"
#include "framework/core/speed_calculator.h"
#include "framework/events/vocabulary.h"
#include "framework/ui/reward_buttons.h"
#include "platform/render/debug_view.h"

class Text;

/// Whether the tools that are not for players' eyes show.
class DebugTools {
 public:
  /// In development mode, or when forced.
  static bool AreShown();

  static inline bool forced = false;
};

/// The debug view, which switches itself off where those tools do not show.
class DevelopmentView : public DebugView {
 private:
  void OnCreate() override { SetEnabled(DebugTools::AreShown()); }
};

/// Writes the length of a frame in the screen's top left corner.
class KZ_Debug_FPSDisplay : public Component {
 public:
  float deltaTime = 0;  ///< Smoothed.

 private:
  void OnUpdate() override;
  void OnDisable() override;

  Ref<Text> label_;
};

/// Sets a frame rate, or keeps changing it from very high to low and back.
class KZ_Debug_FrameRateTester : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetFrameRate() const { Clock::targetFrameRate = targetFrameRate; }

  bool setTargetFrameRate = false;
  int targetFrameRate = 30;
  bool testRandom = true;
  float testInterval = 2;  ///< Seconds.

 private:
  void OnStart() override;
  Routine Alternate();
};

/// One object's own log.
class KZ_Debug_ObjectBasedLogger : public Component {
 public:
  struct LogData {
    std::string log;
    double time;
  };

  void Log(std::string text = {});
  void Clear() { logs.clear(); }

  std::vector<LogData> logs;
};

/// Goes on to the next level as if this one were won.
class KZ_Development_SendProgressionNextLevelButton : public KZ_UIComponents_LoadCurrentProgressionButton {
 public:
  void OnClick() override;
};

/// Its key turns slow motion on and off.
class KZ_Development_TimeScaler : public KZ_Execute_KeyPressedExecutor {
 public:
  void Describe(Fields& fields) override;
  void Execute() override;

  float scaleRatio = 0.5f;
  bool isScaled = false;
};

class GuidesTester : public KZ_Patterns_SingletonMono<GuidesTester> {
 public:
  void SetGuide(TypeOfGuide typeOfGuide, Vec2 position, float size, bool setDotsEnabled) const;
};

class AdsTester : public Component {
 public:
  void ShowInterstitial() const;
};

/// Moves ahead at its calculator's speed.
class KZ_Test_SpeedTest : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("SpeedCalculator", SpeedCalculator); }

  KZ_SpeedCalculator SpeedCalculator;

 private:
  void OnUpdate() override;
};
