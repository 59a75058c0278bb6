/*
 * Turns a list of steps into the buttons of a choice bar. The list arrives through the static
 * `SetButtons` signal; the bar looks up each step in its asset holder and gives the asset to the
 * button at the same index. The button keeps that asset as its option and derives its picture,
 * name and animated preview from it.
 */
#include "game/screens/step_choice_bar.h"

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using StepButton = UserChooseMechanicChooseButton;
using StepBar = UserChooseMechanicChooseBar;

/// Gives whether the step has an object.
bool ShowOnly(const StepButton::ByStep& objects, VelmoraStates step) {
  bool found = false;
  // The loop goes on after a match, because the remaining objects still have to be switched off.
  for (const auto& [key, object] : objects) {
    object->SetActive(key == step);
    found |= key == step;
  }
  return found;
}

}  // namespace

void StateChooseAsset::Describe(Fields& fields) {
  fields.Require("velmoraState", velmoraState);
  fields.Require("uiButtonImage", uiButtonImage);
}

StepChoice UserChooseStateAssetHolder::GetChooseAsset(VelmoraStates step) const {
  // The first match wins. The projection reads through each pointer up to the match, so the list
  // must hold no null entry.
  const auto found = std::ranges::find(stateChooseAssets, step, &StateChooseAsset::velmoraState);
  return found == stateChooseAssets.end() ? nullptr : *found;
}

void StepButton::Describe(Fields& fields) {
  ChooseBarButton::Describe(fields);
  fields.Require("image", image);
  fields.Add("toolGifPlayers", toolGifPlayers);
  fields.Add("stateNames", stateNames);
  fields.Require("useButton", useButton);
}

void StepButton::SetUp(StepChoice asset) {
  Log::Info("User choose asset {}", asset->Name());
  // Must come first: `SetUnlocked` and `ActivateGifPlayer` below get their step from the stored
  // asset and would otherwise show the previous one.
  SetOption(asset);
  image->sprite = asset->uiButtonImage;
  SetUnlocked();
  ActivateGifPlayer(Step());
}

void StepButton::SetUnlocked() {
  useButton->SetActive(true);
  SetStateString(Step());
  ChooseBarButton::SetUnlocked();
}

void StepButton::SetLocked() {
  useButton->SetActive(false);
  ChooseBarButton::SetLocked();
}

Vec2 StepButton::PointingPlace(Vec2 pressPoint) const {
  // At its right end, beside the word, which the fingertip would hide.
  constexpr Vec2 kBesideTheWord{0.85f, 0.3f};
  return useButton ? useButton->RequireComponent<RectTransform>().ScreenRect().At(kBesideTheWord) : pressPoint;
}

void StepButton::SetStateString(VelmoraStates step) {
  // A failed first pass has already hidden every name, so the second only has to bring up the
  // entry for `None`.
  if (!ShowOnly(stateNames, step)) ShowOnly(stateNames, VelmoraStates::None);
}

void StepButton::ActivateGifPlayer(VelmoraStates step) { image->SetEnabled(!ShowOnly(toolGifPlayers, step)); }

void StepBar::Describe(Fields& fields) {
  UiChooseBarControl::Describe(fields);
  fields.Require("userChooseStateAssetHolder", userChooseStateAssetHolder);
  fields.Require("skipButton", skipButton);
}

void StepBar::OnCreate() {
  UiChooseBarControl::OnCreate();
  skipButton->Clicked.Connect(this, [] { SkipButtonPressed.Emit(); });
}

void StepBar::SubscribeEvents() {
  UiChooseBarControl::SubscribeEvents();
  SetButtons.Connect(this, &StepBar::OnSetButtons);
}

void StepBar::UnsubscribeEvents() {
  UiChooseBarControl::UnsubscribeEvents();
  SetButtons.Disconnect(this);
}

void StepBar::OnSetButtons(const std::vector<VelmoraStates>& options) {
  // The buttons set the count. With three buttons, a fourth option is ignored, while a list of two
  // throws at `options.at(2)`, after the first two buttons are set up.
  for (size_t i = 0; i < UiChooseOptions.size(); ++i) {
    const StepChoice asset = userChooseStateAssetHolder->GetChooseAsset(options.at(i));
    if (!asset)
      throw DataError(userChooseStateAssetHolder->ResourcePath() + ": " + EnumName(options[i]) + " is not listed");
    UiChooseOptions[i]->SetUp(asset);
  }
}
