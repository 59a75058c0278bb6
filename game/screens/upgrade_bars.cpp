/*
 * Binds the upgrade buttons to their options, filters the mascara picks and runs the reminder of
 * mascara colours. The reminder lays out its swatches when a step's data is set, then ticks them
 * one by one as colours are reported for the eye being treated. Ticks live only in the active
 * state of the swatches' children, so whatever resets or copies them works on those objects
 * directly.
 */
#include "game/screens/upgrade_bars.h"

#include "game/common/steps.h"
#include "game/tools/mascara_upgrader.h"
#include "game/treatment/treatment_levels.h"
#include "platform/ui/image.h"

namespace {

SceneObject& TickOf(const Image& swatch, EyeSide eye) {
  return *swatch.Owner().Children().at(eye == EyeSide::Left ? 0 : 1);
}

}  // namespace

void BrushUpgradeButton::Describe(Fields& fields) {
  ChooseBarButtonBase::Describe(fields);
  fields.Require("brushUpgradeType", currentUpgrade);
}

void RemoveTweezerUpgradeButton::Describe(Fields& fields) {
  ChooseBarButtonBase::Describe(fields);
  fields.Require("removeTweezerUpgradeType", currentUpgrade);
}

void MascaraUpgradeButton::Describe(Fields& fields) {
  ChooseBarButtonBase::Describe(fields);
  fields.Add("mascaraUpgradeType", currentUpgrade);
  fields.Require("glitter", glitter);
}

void MascaraUpgradeButton::Init(int number) {
  // The option is read straight away, so currentUpgrade has to be set before Init is called.
  pictureColor = currentUpgrade->paintColorForBubble;
  glitter->SetActive(currentUpgrade->isMascaraWithGlitters);
  UpgradeChooseBarButton::Init(number);
}

void MascaraUpgradeReceiver::OnObjectSelected(Option kind) {
  // Picking the current colour again does nothing. The cast to a reference throws std::bad_cast if
  // the tool carries another kind of upgrader.
  if (kind != dynamic_cast<MascaraUpgrader&>(Upgrader()).CurrentUpgradeTypeEnum)
    ToolUpgradeReceiver::OnObjectSelected(kind);
}

void MascaraReminderUI::Describe(Fields& fields) {
  ReferenceReminderUI::Describe(fields);
  fields.Require("images", images);
  fields.Require("glitters", glitters);
  fields.Add("eachEye", eachEye);
}

void MascaraReminderUI::SetRequiredType(const LevelStateData* levelStateData) {
  if (!levelStateData) return;
  const std::vector<UpgradeKind>& colors = levelStateData->upgradeTypeEnum;
  SetEmpty(colors.empty());
  if (eachEye) eachEye->SetActive(colors.size() > 1);
  // Each eye is scored on its own, and keeps its ticks while the other is treated, but not into the other mascara
  // step. The wand's colours count for both eyes, so that those of the first are ticked on the second from its start.
  const EyeSide eye = VelmoraTargetEyeHelper::TargetEyeSide;
  // Steps are told apart by the address of their data. The stored pointer starts as null, so the
  // first showing counts as another step and begins with clean swatches.
  const bool otherStep = std::exchange(shownFor_, levelStateData) != levelStateData;
  for (const Ref<Image>& swatch : images) {
    if (otherStep) {
      swatch->Owner().Parent()->SetActive(false);
      for (const EyeSide side : {EyeSide::Left, EyeSide::Right}) TickOf(*swatch, side).SetActive(false);
    }
    // This only adds ticks: a colour ticked for the left eye gets its right tick once the right
    // eye is the target. After a reset both are off, so nothing is carried over.
    if (TickOf(*swatch, Opposite(eye)).IsActive()) TickOf(*swatch, eye).SetActive(true);
  }
  for (size_t i = 0; i < colors.size(); ++i) {
    const auto& color = dynamic_cast<const MascaraUpgradeType&>(*colors[i]);
    // The reset above hid every swatch, so with five images and two colours only the first two
    // come back. The checked access here also covers the plain index on the next line.
    images.at(i)->Owner().Parent()->SetActive(true);
    images[i]->color = color.paintColorForBubble;
    glitters.at(i)->Owner().SetActive(color.isMascaraWithGlitters);
  }
  SortUpgradeButtons<MascaraUpgradeButton>(colors);
}

void MascaraReminderUI::UpdateRequiredType(const LevelStateData* levelStateData, const UpgradeKind& value) {
  if (!levelStateData) return;
  // The shorter list sets the bound, so surplus swatches or colours are left alone. There is no
  // early exit: a colour listed twice is ticked in both places.
  for (size_t i = 0; i < std::min(images.size(), levelStateData->upgradeTypeEnum.size()); ++i) {
    if (levelStateData->upgradeTypeEnum[i] != value) continue;
    Log::Info("{}", images[i]->Owner().name);
    TickOf(*images[i], VelmoraTargetEyeHelper::TargetEyeSide).SetActive(true);
  }
}
