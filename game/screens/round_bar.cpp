/*
 * Drives a bar by sliding its fill sideways instead of cutting it. The SetCurrent and SetTarget
 * signals feed the speed calculator, and each update passes its value to SetCurrentTime, which
 * turns it into an offset through RoundBarData. The version with stars hooks into that same call
 * and compares the value with its marks.
 */
#include "game/screens/round_bar.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

struct StarMark {
  float above;
  const char* state;
};
// Indexed by the number of stars already held, so the marks must stay in rising order.
constexpr StarMark kStarMarks[] = {{0, "ProgressBar1Star"}, {50, "ProgressBar2star"}, {95, "ProgressBar3star"}};

}  // namespace

float RoundBarData::GetTheCurrent(float value) {
  // With a width of 200, a maximum of 1 and a value of 0.25, `flip` gives a share of 0.25 and an
  // offset of 150; without it the share is 0.75 and the offset 50. Values outside the range are
  // clamped.
  const float share = Clamp01((flip ? value : MaxValueOfTime - value) / MaxValueOfTime);
  return CurrentValue = width - share * width;
}

void RoundBarControl::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("FullBarImage", FullBarImage);
  fields.Require("BarImage", BarImage);
  fields.Require("text", text);
  fields.Add("speedCalculator", speedCalculator);
}

void RoundBarControl::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  SetCurrent.Connect(this, [this](const std::string& barId, float value) {
    // The signal is shared by all bars, so each one picks out its own id.
    if (barId == id) speedCalculator.Init(value);
  });
  SetTarget.Connect(this, [this](const std::string& barId, float value) {
    if (barId == id) SetRatio(value);
  });
}

void RoundBarControl::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  // The signals are static and outlive the bar, so its handlers have to be taken off.
  SetCurrent.Disconnect(this);
  SetTarget.Disconnect(this);
}

void RoundBarControl::OnStart() {
  text->Owner().SetActive(false);
  SetUp(1, true);
  speedCalculator.Init(1);
}

void RoundBarControl::OnUpdate() {
  speedCalculator.Update();
  SetCurrentTime(speedCalculator.CurrentValue());
}

void RoundBarControl::SetUp(float max, bool flip) {
  // The width is measured only here, so a bar that is resized later needs another SetUp.
  const float width = BarImage->Owner().RequireComponent<RectTransform>().Size().x;
  SlideFillTo(-width);
  data = max > 0 ? RoundBarData{.MaxValueOfTime = max, .width = width, .flip = flip} : RoundBarData();
}

void RoundBarControl::SetCurrentTime(float value) {
  text->text = fmt::format("{}%", std::lround(value));
  SlideFillTo(-data.GetTheCurrent(value));
}

void RoundBarControl::SetTheBarZero() { FullBarImage->fillAmount = data.GetTheCurrent(data.MaxValueOfTime); }

void RoundBarControl::SlideFillTo(float x) {
  SceneObject& fill = FullBarImage->Owner();
  fill.SetLocalPosition({x, fill.LocalPosition().y, fill.LocalPosition().z});
}

void RoundBarControlWithStarsSystem::OnCreate() { animator = Owner().RequireComponent<Animator>(); }

void RoundBarControlWithStarsSystem::SetCurrentTime(float value) {
  RoundBarControl::SetCurrentTime(value);
  // The count is checked first, which keeps the index inside the table. The mark itself is not
  // enough: exactly 50 earns no second star. One mark is tested per call, so a jump from 0 to 96
  // takes three calls to give all three stars.
  if (stars == std::ssize(kStarMarks) || value <= kStarMarks[stars].above) return;
  animator->Play(kStarMarks[stars++].state);
  Log::Info("{}", stars);
}
