/*
 * Provides development aids: a frame time label, a message list, and components that drive frame
 * rate, time scale, guides, ads and progression by hand. The label and the message list ask
 * DebugTools::AreShown() first; the others act whenever they are used.
 */
#include "framework/extras/debug_tools.h"

#include "framework/core/game_manager.h"
#include "framework/events/events.h"
#include "framework/extras/motion.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_file.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

bool DebugTools::AreShown() {
  return forced || KZ_GameManagement_GameManager::DevelopmentSettings().applicationMode != ApplicationMode::Release;
}

void KZ_Debug_FPSDisplay::OnUpdate() {
  constexpr float kSmoothing = 0.1f;
  constexpr int kLinesOnScreen = 50;
  // Runs before the check below, so the average is current when the label appears. Each frame
  // moves it a tenth of the way: 20 ms followed by a 30 ms frame gives 21 ms. Unscaled time keeps
  // TimeScaler from distorting it.
  deltaTime = Lerp(deltaTime, Clock::UnscaledDelta(), kSmoothing);
  if (!DebugTools::AreShown() || deltaTime <= 0) return;
  if (!label_)
    label_ = Assets::Load<const Prefab>("ui/debug_label")->Instantiate(&Owner()).GetComponentInChildren<Text>();
  // A height of 1000 pixels gives 20 per line; dividing by a canvas scale of 2 gives 10, which the
  // canvas enlarges again.
  label_->size = Screen::Height() / kLinesOnScreen / Canvas::ScreenScale();
  label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
}

void KZ_Debug_FPSDisplay::OnDisable() {
  // The label itself stays, and OnUpdate fills it again once enabled.
  if (label_) label_->text.clear();
}

void KZ_Debug_FrameRateTester::Describe(Fields& fields) {
  fields.Add("setTargetFrameRate", setTargetFrameRate);
  fields.Add("targetFrameRate", targetFrameRate);
  fields.Add("testRandom", testRandom);
  fields.Add("testInterval", testInterval);
}

void KZ_Debug_FrameRateTester::OnStart() {
  if (setTargetFrameRate) SetFrameRate();
  if (testRandom) StartRoutine(Alternate());
}

Routine KZ_Debug_FrameRateTester::Alternate() {
  constexpr Vec2 kHighRates{150, 300};
  constexpr Vec2 kLowRates{15, 60};
  // Starts with a high rate and swaps after each interval, with no end of its own, so it overrides
  // a fixed rate set in OnStart.
  for (bool high = true;; high = !high) {
    const Vec2 rates = high ? kHighRates : kLowRates;
    Clock::targetFrameRate = static_cast<int>(Random::Range(rates.x, rates.y));
    co_await Wait::Seconds(testInterval);
  }
}

void KZ_Debug_ObjectBasedLogger::Log(std::string text) {
  // Messages that arrive while the tools are hidden are dropped, not kept for later.
  if (DebugTools::AreShown()) logs.push_back({std::move(text), Clock::Now()});
}

void KZ_Development_SendProgressionNextLevelButton::OnClick() {
  // Send returns after its handlers have run, so their changes to the progression precede the base
  // class's click.
  KZ_Events_Progression_ProgressionEvent::Send();
  KZ_UIComponents_LoadCurrentProgressionButton::OnClick();
}

void KZ_Development_TimeScaler::Describe(Fields& fields) {
  KZ_Execute_KeyPressedExecutor::Describe(fields);
  fields.Add("scaleRatio", scaleRatio);
}

void KZ_Development_TimeScaler::Execute() {
  isScaled = !isScaled;
  // Tweens have a time scale of their own, so both are set together. Switching off restores 1, not
  // an earlier value.
  Clock::timeScale = Tweens::timeScale = isScaled ? scaleRatio : 1;
}

void GuidesTester::SetGuide(TypeOfGuide typeOfGuide, Vec2 position, float size, bool setDotsEnabled) const {
  KZ_Events_SetGuideEvent::Send(typeOfGuide, position, size, setDotsEnabled);
}

void AdsTester::ShowInterstitial() const {
  KZ_Events_Ads_LoadAndShowInterstitial::Send("testAd", [] { Log::Info("Intersititial ended"); });
}

void KZ_Test_SpeedTest::OnUpdate() {
  SpeedCalculator.Update();
  MoveBy(Owner(), Owner().Forward() * SpeedCalculator.CurrentValue() * Clock::Delta());
}
