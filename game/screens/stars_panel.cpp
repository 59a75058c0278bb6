/*
 * Plays the result of a level as bars that fill in turn, each popping a star when it is full.
 * StarsUI queues one tween per bar, the tween feeds SetCurrentTime, and ShootBarData turns the
 * value into a fill between 0 and 1. A separate component turns an animator event into a
 * vibration.
 */
#include "game/screens/stars_panel.h"

#include "framework/services/vibration.h"
#include "platform/animation/animator.h"
#include "platform/tween/motions.h"
#include "platform/ui/image.h"

namespace {

constexpr float kFullScore = 100;
constexpr float kFullBarSeconds = 0.5f;
constexpr float kStarPopSeconds = 0.5f;

}  // namespace

void ShootBarData::SetMaxOfTime(float max, bool fillsAsValueRises) {
  // Keeps the former scale and direction, so that GetTheCurrent does not divide by a zero handed
  // in here.
  if (max <= 0) return;
  MaxValueOfTime = max;
  flip = fillsAsValueRises;
}

float ShootBarData::GetTheCurrent(float value) {
  return CurrentValue = Clamp01((flip ? value : MaxValueOfTime - value) / MaxValueOfTime);
}

void Bar::Describe(Fields& fields) { fields.Require("FullBarImage", FullBarImage); }

void Bar::InitTheBar(float max, bool flip) {
  data.SetMaxOfTime(max, flip);
  FullBarImage->fillAmount = 0;
}

void Bar::SetCurrentTime(float value) { FullBarImage->fillAmount = data.GetTheCurrent(value); }

void BarWithStarInTheEnd::Describe(Fields& fields) {
  Bar::Describe(fields);
  fields.Require("star", star);
}

void BarWithStarInTheEnd::SetCurrentTime(float value) {
  Bar::SetCurrentTime(value);
  // The exact comparison works because clamping gives precisely 1 at or above the maximum.
  if (data.CurrentValue == 1) TweenScale(*star, Vec3(1), kStarPopSeconds).SetEase(Ease::OutBack);
}

void StarsUI::Describe(Fields& fields) {
  fields.Add("Decorations", Decorations);
  fields.Add("Creativity", Creativity);
  fields.Add("Colors", Colors);
}

void StarsUI::SetTheStars(const StarsUiData& stars) {
  Sequence sequence(this);
  const auto fill = [&](Ref<BarWithStarInTheEnd> bar, float score) {
    // A bar that is not set is skipped and leaves no gap in the sequence.
    if (!bar) return;
    // Runs at once for each bar, so all of them are empty before the first begins to fill.
    bar->InitTheBar(kFullScore, true);
    // `bar` is captured by value, because the tween calls this after SetTheStars has returned.
    const auto show = [bar](float value) { bar->SetCurrentTime(value); };
    // The time grows with the score, so all bars fill at the same speed: 100 takes 0.5 s and 80
    // takes 0.4 s.
    sequence.Append(TweenFloat(bar.Get(), 0, score, score * kFullBarSeconds / kFullScore, show));
  };
  fill(Decorations, stars.Decorations);
  fill(Creativity, stars.Creativity);
  fill(Colors, stars.Colors);
}

void UiEndLevelAnimationControl::Vib() { Vibration::Instance().Light(); }

void UiEndLevelAnimationControl::OnCreate() {
  Owner().RequireComponent<Animator>().EventReached.Connect(this, [](const std::string& event) {
    // Other events of the same animator arrive here too and are ignored.
    if (event == "Vib") Vib();
  });
}
