/*
 * Moves each fill toward its target every frame, writes it to an image and tells others when it
 * arrives. Targets come in through SetRatio, directly or from an event that carries the bar's id.
 * An arrival goes from the fill's own signal to the bar, which runs the shared one-time action and
 * then emits the fill's index. The text and slider components follow the same pattern of per-frame
 * updates.
 */
#include "framework/ui/progress_bar.h"

#include <fmt/core.h>

#include "framework/events/events.h"
#include "framework/ui/generic_text.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

void KZ_UIComponents_ProgressBarFillData::Describe(Fields& fields) {
  fields.Require("fillImage", fillImage);
  fields.Add("targetValue", targetValue);
  fields.Add("setHandle", setHandle);
  fields.Add("handle", handle);
  fields.Add("remap", remap);
  fields.Add("remapMin", remapMin);
  fields.Add("remapMax", remapMax);
  fields.Add("loop", loop);
  fields.Add("speedCalculator", speedCalculator);
}

// Leaves _isOnTarget alone, so a fill that was still travelling can report its arrival at the next
// Update, while one already at rest has no new arrival to report.
void KZ_UIComponents_ProgressBarFillData::SetDirectly(float value) {
  targetValue = _currentValue = fillImage->fillAmount = value;
  speedCalculator.Init(value);
}

void KZ_UIComponents_ProgressBarFillData::Update() {
  speedCalculator.targetValue = targetValue;
  speedCalculator.Update();
  _currentValue = speedCalculator.CurrentValue();
  // With a remap from 0 to 3, a current value of 0.5 maps to 1.5, which a looping bar shows as
  // 0.5. A mapped whole number such as 3 loops to 0.
  MappedValue = remap ? remapMin + (remapMax - remapMin) * _currentValue : _currentValue;
  fillImage->fillAmount = LoopedValue = loop ? glm::fract(MappedValue) : MappedValue;

  // Only the change from off target to on target emits. The flag starts as true, so a new fill
  // that rests on its target stays silent. The values above are already written when listeners
  // run.
  const bool wasOnTarget = std::exchange(_isOnTarget, speedCalculator.IsOnTarget(kArrivalDistance));
  if (_isOnTarget && !wasOnTarget) FillEvent.Emit(*this);
}

void KZ_UIComponents_ProgressBarFillData::SetHandle(const RectTransform& start, const RectTransform& end) const {
  SetHandle(glm::mix(start.Owner().Position(), end.Owner().Position(), LoopedValue));
}

void KZ_UIComponents_ProgressBarFillData::SetHandle(Vec3 position) const {
  // In a bar that is scaled to nothing, all places are one.
  if (handle->Owner().Scale().x != 0) handle->Owner().SetPosition(position);
}

void KZ_UIComponents_ProgressBar::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Add("fillData", fillData);
  fields.Add("handleStartTransform", handleStartTransform);
  fields.Add("handleEndTransform", handleEndTransform);
}

void KZ_UIComponents_ProgressBar::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  KZ_Events_UI_ProgressBarFillEvent::Subscribe(this, &KZ_UIComponents_ProgressBar::OnProgressBarFillEvent);
  for (auto& fill : fillData) fill.FillEvent.Connect(this, &KZ_UIComponents_ProgressBar::OnProgressBarFill);
}

void KZ_UIComponents_ProgressBar::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  KZ_Events_UI_ProgressBarFillEvent::Unsubscribe(this, &KZ_UIComponents_ProgressBar::OnProgressBarFillEvent);
  for (auto& fill : fillData) fill.FillEvent.Disconnect(this, &KZ_UIComponents_ProgressBar::OnProgressBarFill);
}

bool KZ_UIComponents_ProgressBar::CanShowHandleAttributes() const {
  return std::ranges::any_of(fillData, &KZ_UIComponents_ProgressBarFillData::setHandle);
}

void KZ_UIComponents_ProgressBar::OnUpdate() {
  for (auto& fill : fillData) {
    fill.Update();
    // Needs the LoopedValue that Update has just set. Arrival listeners run inside Update, before
    // the handle moves, and must not add or remove fills while this loop runs.
    if (fill.setHandle) fill.SetHandle(*handleStartTransform, *handleEndTransform);
  }
}

void KZ_UIComponents_ProgressBar::OnProgressBarFill(KZ_UIComponents_ProgressBarFillData& fill) {
  // The action is cleared before it is called, so it may set a successor without losing it.
  std::exchange(OnFillAction, nullptr)();
  // The index is the distance from the first element, so the third fill gives 2. `fill` must
  // therefore be an element of fillData and not a copy.
  FillEvent.Emit(static_cast<int>(&fill - fillData.data()));
}

void KZ_UIComponents_ProgressBar::OnProgressBarFillEvent(const std::string& elementID, float ratio, int index) {
  // The event reaches every subscribed bar; those that share an id all take the ratio.
  if (elementID == id) SetRatio(ratio, index);
}

void KZ_UIComponents_ProgressBarText::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Require("progressBar", progressBar);
  fields.Require("text", text);
  fields.Add("index", index);
}

void KZ_UIComponents_ProgressBarText::OnUpdate() {
  // Reads the eased value before remapping, so the number climbs with the movement: 0.5 shows
  // "50%" even if the target is 1.
  text->SetText(fmt::format("{}%", RoundToInt(progressBar->GetRatio(index) * 100)));
}

void KZ_UIComponents_SliderUI::Describe(Fields& fields) {
  fields.Require("slider", slider);
  fields.Add("targetValue", targetValue);
  fields.Add("lerpSpeed", lerpSpeed);
}

// A maximum of 10 and a ratio of 0.37 give 3.7, so the target is 3.
void KZ_UIComponents_SliderUI::SetRatio(float ratio) { targetValue = std::trunc(slider->maxValue * ratio); }

void KZ_UIComponents_SliderUI::OnUpdate() {
  // Covers a share of the remaining distance, so it slows as it nears: at speed 8, a frame of 0.02
  // seconds covers 0.16 of it.
  slider->value = Lerp(slider->value, targetValue, Clock::Delta() * lerpSpeed);
}
