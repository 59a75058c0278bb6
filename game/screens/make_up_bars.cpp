/*
 * Applies make-up picks to the client. Lipstick, eyeliner and eyeshadow picks go through
 * HandPickToTool, which brings in the step's tool or changes the look of one already at work.
 * Glitter has no tool: its receiver writes textures and a colour straight into the face's material
 * and handles undo itself. In both cases the bar gives way to the undo button, and for glitter to
 * the okay button as well.
 */
#include "game/screens/make_up_bars.h"

#include "framework/events/events.h"
#include "framework/services/feedback.h"
#include "game/character/face.h"
#include "game/screens/buttons.h"
#include "game/tools/eyeliner.h"
#include "game/tools/upgrader.h"
#include "game/treatment/make_up_steps.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace {

// SetGlitter writes these two slots and ClearMakeUp restores them. The names must match those in
// the face's shader.
constexpr const char* kGlitterTexture = "_OverlayTexture4";
constexpr const char* kGlitterEmissionTexture = "_OverlayEmissionTexture4";

}  // namespace

void LipstickChooseBarButton::Describe(Fields& fields) {
  UpgradeChooseBarButton::Describe(fields);
  fields.Require("textureImage", textureImage);
}

// SetUp reads `currentUpgrade` without a null check, so the option must be set before Init is
// called.
void LipstickChooseBarButton::Init(int number) {
  UpgradeChooseBarButton::Init(number);
  SetUp();
}

void LipstickChooseBarButton::SetUp() {
  textureImage->sprite = currentUpgrade->sprite;
  // Without a sprite the image is switched off, and the colour of `setUpObject` stands for the
  // lipstick instead.
  textureImage->SetEnabled(currentUpgrade->sprite != nullptr);
  if (!currentUpgrade->sprite) setUpObject->RequireComponent<Image>().color = currentUpgrade->uiColor;
}

void HandPickToTool(ToolMakeUpBase& tool, const std::shared_ptr<const MakeUpUpgradeBase>& look, const char* barId) {
  auto& upgrader = tool.Owner().RequireComponent<ToolUpgrader>();
  // A tool already at work only changes its look. Otherwise the look is stored before the tool is
  // activated, so that it is there when the tool comes in, and the items are changed to match
  // afterwards.
  if (tool.IsActivated) {
    upgrader.Upgrade(look);
  } else {
    tool.CurrentUpgrade = look;
    tool.ActiveTheTool(nullptr);
    upgrader.UpgradeItems(look);
  }
  KZ_Events_HideUIItemEvent::Send(barId);
  KZ_Events_ShowUIItemEvent::Send(UndoButton::kId);
  UIEvents::HideReminderUI.Emit(tool.toolType);
}

// The tool is looked up in the current treatment at each pick, so the receiver holds no reference
// to a tool from an earlier one.
ToolMakeUpBase& EyelinerObjectReceiver::Tool() const { return *Treatment().eyelidMakeUpStateHolder->eyelinerTool; }

ToolMakeUpBase& EyeshadowSelectionReceiver::Tool() const { return *Treatment().eyelidMakeUpStateHolder->eyeShadowTool; }

ToolMakeUpBase& SmallEyeshadowSelectionReceiver::Tool() const {
  return *Treatment().eyelidMakeUpStateHolder->eyeShadowSmall;
}

ToolMakeUpBase& LipstickChooseBarReceiver::Tool() const { return *Treatment().lipsMakeUpStateHolder->toolLipstick; }

void EyeshadowSelectionReceiver::OnObjectSelected(std::shared_ptr<const EyeshadowUpgrade> option) {
  // The move gives `option` away, so the log line below must not read it.
  MakeUpToolReceiver::OnObjectSelected(std::move(option));
  Log::Info("Object selected {}", TypeName(typeid(*this)));
}

void GlitterSelectionReceiver::OnEnable() {
  UpgradeChooseBarReceiver::OnEnable();
  VelmoraGlitterMakeUp::IsGlitterMakeUpStateEntered.Connect(this, &GlitterSelectionReceiver::OnGlitterStepEntered);
}

void GlitterSelectionReceiver::OnDisable() {
  UpgradeChooseBarReceiver::OnDisable();
  VelmoraGlitterMakeUp::IsGlitterMakeUpStateEntered.Disconnect(this);
  // Leaving through the same handler drops the click listener too, even if the receiver is
  // disabled in the middle of the glitter step.
  OnGlitterStepEntered(false);
}

void GlitterSelectionReceiver::OnGlitterStepEntered(bool entered) {
  // Disconnecting first means that entering the step twice still leaves one listener, so one click
  // on undo is answered once.
  KZ_UIComponents_UIButton::ButtonClicked.Disconnect(this);
  if (!entered) return;
  KZ_UIComponents_UIButton::ButtonClicked.Connect(this, &GlitterSelectionReceiver::OnButtonClicked);
  // A pick shows at once, with no tool's flight to load it in.
  for (auto* bar : Scene::FindComponents<GlitterChooseBar>(Inactive::Include)) {
    for (const auto& look : bar->GetAllOptions()) ToolMakeUpBase::FaceWithBlendShapes().Borrow(look->paintTexture);
  }
}

void GlitterSelectionReceiver::OnObjectSelected(std::shared_ptr<const GlitterUpgrade> option) {
  UpgradeChooseBarReceiver::OnObjectSelected(option);
  selectedObj = option;
  // One texture serves as both albedo and emission, and the colour is passed separately for the
  // material to apply.
  SetGlitter(option->paintTexture, option->paintTexture, option->color);
  IsSelected = true;
  // The bar goes first, so that the okay button takes the place that it has without one.
  KZ_Events_HideUIItemEvent::Send(GlitterChooseBarId);
  KZ_Events_ShowUIItemEvent::Send(OkayButton::ID);
  KZ_Events_ShowUIItemEvent::Send(UndoButton::kId);
  KZ_FeedbackSystem_FeedbackHelper::PlaySparkleFeedbackBigWithSound();
  SelectedUpgrade = option;
}

void GlitterSelectionReceiver::SetGlitter(const std::shared_ptr<Texture>& albedo,
                                          const std::shared_ptr<Texture>& emission, Color color) {
  Material& material = *ToolMakeUpBase::FaceWithBlendShapes().GetInstantiatedMaterial();
  material.SetTexture(kGlitterTexture, albedo);
  material.SetTexture(kGlitterEmissionTexture, emission);
  material.SetColor("_GlitterColor", color);
}

// Puts back the textures that the face type has in the two slots, rather than emptying them.
// `_GlitterColor` keeps its last value until the next pick sets it.
void GlitterSelectionReceiver::ClearMakeUp() {
  FaceWithBlendshapes& face = ToolMakeUpBase::FaceWithBlendShapes();
  for (const char* slot : {kGlitterTexture, kGlitterEmissionTexture}) {
    face.GetInstantiatedMaterial()->SetTexture(slot, face.characterUvlFaceType->GetTexture(slot));
  }
}

// Builds a new bitmap and leaves the source as it is. Each channel is multiplied by the matching
// channel of `color`: a red of 0.5 under a tint of 0.4 becomes 0.2. A call goes through 1024 by
// 1024 pixels, over a million, so it is too slow to repeat every frame.
std::shared_ptr<Texture> GlitterSelectionReceiver::GetTexture(const Texture& texture, Color color) {
  constexpr int kSide = 1024;
  const Bitmap& source = texture.Pixels();
  Bitmap tinted(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      tinted.At(x, y) =
          ToPixel(Color::FromVec4(ToColor(source.Stretched({x, y}, tinted.Size())).ToVec4() * color.ToVec4()));
    }
  }
  return std::make_shared<Texture>(std::move(tinted));
}

void GlitterSelectionReceiver::OnButtonClicked(const std::string& buttonID) {
  // The signal carries the clicks of other buttons too, so they are told apart by id.
  if (buttonID != UndoButton::kId) return;
  // Undo is handed over as the ad request's callback and is not called here, so the glitter stays
  // on the face until that callback runs.
  KZ_Events_Ads_LoadAndShowInterstitial::Send(UndoButton::kAdLocation, {this, &GlitterSelectionReceiver::Undo});
}

// Reverses what a pick did to the face and the interface: the glitter goes, the bar returns, and
// the undo and okay buttons leave until another look is picked.
void GlitterSelectionReceiver::Undo() {
  ClearMakeUp();
  KZ_Events_ShowUIItemEvent::Send(GlitterChooseBarId);
  KZ_Events_HideUIItemEvent::Send(UndoButton::kId);
  KZ_Events_HideUIItemEvent::Send(OkayButton::ID);
}
