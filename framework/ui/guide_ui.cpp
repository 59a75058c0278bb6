/*
 * Shows the player what to do next: a hand or dots that act out a gesture, a notice, and a line of
 * instruction text. `SetGuide` raises `guideOn` and starts the matching animation; a hand gesture
 * also drops the old target, so pointing the hand has to come afterwards. Late updates then keep
 * the hand over its target on screen. A press off the interface, a long hold or `setOffTheGuide`
 * makes `OnUpdate` call `Reset`, which clears the guide and runs the stored action. Instructions
 * have their own timer, and `EndStep` ends both.
 */
#include "framework/ui/guide_ui.h"

#include "framework/core/collections.h"
#include "framework/events/events.h"
#include "framework/input/input_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_file.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

constexpr const char* kResetTrigger = "Reset";
constexpr float kNoAdsSeconds = 3;
/// A hint that comes while the finger is down stays this long.
constexpr float kHeldSeconds = 2;
constexpr float kListSettleSeconds = 0.1f;
constexpr float kListOverlapSeconds = 0.3f;

// The values are handed to `Animator::Play` as state names, so they have to match the hand's
// animator letter for letter.
const std::map<TypeOfGuide, std::string> kHandStates = {
    {TypeOfGuide::HandDown, "HandDown"},
    {TypeOfGuide::HandInfinity, "HandInfinityIdle"},
    {TypeOfGuide::HandLeftToRight, "HandLefttoRight"},
    {TypeOfGuide::HandRightToLeft, "HandRighttoLeft"},
    {TypeOfGuide::HandTap, "HandTap"},
    {TypeOfGuide::HandTapAndHold, "HandTap"},
    {TypeOfGuide::HandTapAndHoldMold, "HandTapandHold"},
    {TypeOfGuide::HandCarving, "HandCarving"},
    {TypeOfGuide::HandSandDrag, "HandSandDrag"},
    {TypeOfGuide::HandUp, "HandUp"},
};

/// The gestures that can be carried along a path, and their states when they are.
const std::map<TypeOfGuide, std::string> kAlongStates = {{TypeOfGuide::HandInfinity, "HandInfinityAlong"}};

const std::map<TypeOfGuide, std::string> kDotsStates = {
    {TypeOfGuide::DotsHandSwipeLeft, "DotsHandSwipeLeft"},
    {TypeOfGuide::DotsHandSwipeRight, "DotsHandSwipeRight"},
    {TypeOfGuide::DotsHandTap, "DotsHandTap"},
};

// `SetInstruction` puts these in capitals, so their case does not matter on screen. A type without
// an entry shows the box with no text.
const std::map<InstructionType, std::string> kInstructionTexts = {
    {InstructionType::TapToStart, "Tap To Start"},
    {InstructionType::PushTheObjectToTheSand, "Push The Object To The Sand"},
    {InstructionType::ChooseTheWaxColor, "Choose The Wax Color"},
    {InstructionType::TapAndHoldToRoll, "Tap & Hold To Roll"},
    {InstructionType::TapAndHoldToDipCandle, "Tap & Hold To Dip Candle"},
    {InstructionType::TAPAndHOLDTOMOLD, "TAP & HOLD TO MOLD"},
    {InstructionType::TapAndHoldToBurn, "Tap & Hold To Burn"},
    {InstructionType::TapFinishDecorations, "Tap To Finish Decorate"},
    {InstructionType::RemoveTheEyelash, "Pull to the right"},
    {InstructionType::RemoveTheEyelashLeftward, "Pull to the left"},
    {InstructionType::PaintTheEyelash, "Paint the lashes"},
    {InstructionType::BrushTheEyelash, "Brush the lashes"},
    {InstructionType::CleanTheEyelash, "Clean the skin"},
    {InstructionType::PickNewEyelash, "Apply extension"},
    {InstructionType::SpreadTheGlue, "Spread The Glue"},
    {InstructionType::CurlTheLashes, "Curl The Lashes"},
};

}  // namespace

void KZ_Guide_Instructions::Describe(Fields& fields) { fields.Require("TextBox", TextBox); }

void KZ_Guide_Instructions::OnStart() {
  // An instruction may be set before this runs, and then `OnObject` is filled and the box has to
  // stay visible.
  if (!OnObject) TextBox->Owner().SetActive(false);
}

void KZ_Guide_Instructions::SetInstruction(InstructionType type, Action action, float duration) {
  TextBox->text = kInstructionTexts.contains(type) ? ToUpper(kInstructionTexts.at(type)) : "";
  OnObject = TextBox->Owner();
  OnObject->SetActive(true);
  AfterAction = std::move(action);
  // Unscaled, so the text also goes away while game time is stopped.
  Tween::Delay(this, duration, {this, &KZ_Guide_Instructions::ResetTheInstruction}).SetUnscaled();
}

void KZ_Guide_Instructions::ResetTheInstruction() {
  // Both the timer and `EndStep` lead here. When one has cleared the instruction and no new one
  // was set, the other finds nothing and the action does not run again.
  if (!OnObject) return;
  std::exchange(OnObject, nullptr)->SetActive(false);
  // Both fields are emptied before the action runs, so an instruction that the action itself sets
  // is kept.
  std::exchange(AfterAction, nullptr)();
}

void KZ_Guide_GuideWithTypeUI::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("handAnimator", handAnimator);
  fields.Require("dotAnimator", dotAnimator);
  fields.Require("dotAnimatorHolder", dotAnimatorHolder);
  fields.Add("dots", dots);
  fields.Require("noAdsPrefab", noAdsPrefab);
  fields.Require("instructions", instructions);
}

void KZ_Guide_GuideWithTypeUI::UseThisInsteadOfAwake() {
  if (!handAnimator) handAnimator = Owner().GetComponentInChildren<Animator>();
  // Noted before any pointing moves the hand, as `UnpointHand` brings it back to this place.
  handHome = handAnimator->Owner().LocalPosition();
  // May find nothing. The hand can then still point at a target, but `PointHandAlong` does not
  // carry it along a path.
  handPath = handAnimator->Owner().GetComponentInChildren<KZ_Guide_HandPath>(Inactive::Include);
  CanShowGuide = true;
}

void KZ_Guide_GuideWithTypeUI::SubscribeEvents() {
  KZ_Events_SetGuideEvent::Subscribe(this, [this](TypeOfGuide type, Vec2 position, float size, bool withDots) {
    SetGuide(type, position, size, withDots);
  });
  KZ_Events_SetInstructionEvent::Subscribe(this, &KZ_Guide_GuideWithTypeUI::SetInstructions);
  KZ_Events_PointGuideHandEvent::Subscribe(this, &KZ_Guide_GuideWithTypeUI::PointHandAt);
  KZ_Events_PointGuideHandAlongEvent::Subscribe(this, &KZ_Guide_GuideWithTypeUI::PointHandAlong);
  KZ_Input_InputManager::Tap.Connect(this, &KZ_Guide_GuideWithTypeUI::OnTap);
}

void KZ_Guide_GuideWithTypeUI::UnsubscribeEvents() {
  KZ_Events_SetGuideEvent::Unsubscribe(this);
  KZ_Events_SetInstructionEvent::Unsubscribe(this, &KZ_Guide_GuideWithTypeUI::SetInstructions);
  KZ_Events_PointGuideHandEvent::Unsubscribe(this, &KZ_Guide_GuideWithTypeUI::PointHandAt);
  KZ_Events_PointGuideHandAlongEvent::Unsubscribe(this, &KZ_Guide_GuideWithTypeUI::PointHandAlong);
  KZ_Input_InputManager::Tap.Disconnect(this);
  GuideList.reset();  // Its routine ends with the disabling.
}

void KZ_Guide_GuideWithTypeUI::SetGuide(TypeOfGuide type, Vec2 position, float size, bool setDotsEnabled) {
  if (!CanShowGuide) return;
  // `OnUpdate` measures a long hold from here, so each new guide gets its full time even if the
  // finger is already down.
  lastTime = Clock::Now();
  guideOn = true;
  dotAnimatorHolder->SetLocalScale({size, size, 0});
  for (const Ref<SceneObject>& dot : dots) dot->RequireComponent<Image>().SetEnabled(setDotsEnabled);

  if (kHandStates.contains(type)) {
    // Clears the old target and path before the new gesture plays, so the hand begins at its home
    // place. It also empties `pathEnd`, which makes the next `PointHandAlong` start its state
    // afresh.
    UnpointHand();
    handShown = type;
    handAnimator->Play(kHandStates.at(type));
  } else if (kDotsStates.contains(type)) {
    dotAnimatorHolder->SetPosition(Vec3(position, 0));
    dotAnimator->Play(kDotsStates.at(type));
  } else if (type == TypeOfGuide::NoAds) {
    SceneObject& notice = noAdsPrefab->Instantiate(&Owner());
    // The delay belongs to the notice and not to the guide, so `Reset` does not cut the notice
    // short.
    Tween::Delay(&notice, kNoAdsSeconds, {&notice, &SceneObject::Destroy});
  }
}

void KZ_Guide_GuideWithTypeUI::SetGuide(TypeOfGuide type, Action whenCleared) {
  // Stored before the guide starts, and held until `Reset` runs it.
  action = std::move(whenCleared);
  SetGuide(type);
}

void KZ_Guide_GuideWithTypeUI::SetGuideList(std::vector<TypeOfGuide> types, Action whenCleared) {
  if (types.empty()) throw std::invalid_argument("a list of guides needs at least one");
  action = std::move(whenCleared);
  ListguideOn = true;
  // A handle that is still set means that a cycle is under way, so no second routine starts to
  // compete for the same hand.
  if (!GuideList) GuideList = StartRoutine(CycleGuides(std::move(types)));
}

Routine KZ_Guide_GuideWithTypeUI::CycleGuides(std::vector<TypeOfGuide> types) {
  for (int turn = 0; ListguideOn; ++turn) {
    SetGuide(KZ_Utility_CollectionHelper::GetModularItem(types, turn));
    // Gives the animator time to enter the state that was just played; read at once,
    // `CurrentState` could still describe the one before.
    co_await Wait::Seconds(kListSettleSeconds);
    const auto state = handAnimator->CurrentState();
    co_await Wait::Seconds(state.length + state.normalizedTime - kListOverlapSeconds);
  }
  // `Reset` only lowers `ListguideOn`, which the loop sees after its current waits. Dropping the
  // handle here is what lets a later `SetGuideList` start a new cycle.
  GuideList.reset();
}

void KZ_Guide_GuideWithTypeUI::SetInstructions(InstructionType type, const Action& afterwards, float duration) {
  if (CanShowGuide) instructions->SetInstruction(type, afterwards, duration);
}

void KZ_Guide_GuideWithTypeUI::PointHandAt(Ref<SceneObject> target) {
  // Ignored while no guide is on, so a late event cannot tie the resting hand to an object.
  if (guideOn) handTarget = std::move(target);
}

void KZ_Guide_GuideWithTypeUI::PointHandAlong(Ref<SceneObject> from, Ref<SceneObject> to, Vec3 offset) {
  if (!guideOn) return;
  handTarget = std::move(from);
  // Of the gestures only `HandInfinity` has a state for a path. With another one, or with no `to`,
  // the hand just points at `from`.
  const bool along = to && handPath && handShown && kAlongStates.contains(*handShown);
  if (!along) return;
  // The same way again, as from a tool that has come to where its hand waited, goes on with the gesture under way.
  const bool sameWay = pathEnd == to;
  pathEnd = std::move(to);
  pathEndOffset = offset;
  if (!sameWay) handAnimator->Play(kAlongStates.at(*handShown));
}

void KZ_Guide_GuideWithTypeUI::UnpointHand() {
  handTarget = pathEnd = nullptr;
  handAnimator->Owner().SetLocalPosition(handHome);
  if (handPath) handPath->Owner().SetLocalPosition(Vec3(0));
}

// Runs after the frame's ordinary updates, so the hand follows where target and camera are now.
// Each world position goes to the screen and from there into the parent's local space, which is
// where the hand is placed.
void KZ_Guide_GuideWithTypeUI::OnLateUpdate() {
  SceneObject& hand = handAnimator->Owner();
  const RectTransform* parent = hand.Parent() ? hand.Parent()->GetComponent<RectTransform>() : nullptr;
  const Camera* camera = Camera::Main();
  if (!handTarget || !parent || !camera) return;
  const auto seen = [&](Vec3 world) { return parent->ScreenToLocal(Vec2(camera->WorldToScreenPoint(world))); };
  const std::optional<Vec2> start = seen(handTarget->Position());
  // A point that cannot be mapped into the parent leaves the hand where it was last frame.
  if (!start) return;
  hand.SetLocalPosition(Vec3(*start, 0));
  if (!pathEnd) return;
  if (const std::optional<Vec2> end = seen(pathEnd->Position() + pathEndOffset)) {
    // The path object sits below the hand, so its place is relative to the start. From (100, 50)
    // to (300, 150) with a `share` of 0.5 it is put at (100, 50). `handPath` needs no check, since
    // `pathEnd` is set only once it has been found.
    handPath->Owner().SetLocalPosition(Vec3((*end - *start) * handPath->share, 0));
  }
}

void KZ_Guide_GuideWithTypeUI::Reset() {
  for (const Ref<Animator>& animator : {handAnimator, dotAnimator}) {
    if (animator) animator->SetTrigger(kResetTrigger);
  }
  // Lowered before the action runs, so a guide that the action sets stays on.
  guideOn = ListguideOn = setOffTheGuide = false;
  UnpointHand();
  std::exchange(action, nullptr)();
  action = nullptr;  // One that was stored meanwhile is forgotten too.
}

void KZ_Guide_GuideWithTypeUI::EndStep() {
  // The guide's action runs before the instruction's.
  Reset();
  instructions->ResetTheInstruction();
}

bool KZ_Guide_GuideWithTypeUI::IsPointerOnUIObject() { return UiPointer::IsOverUi(); }

void KZ_Guide_GuideWithTypeUI::OnUpdate() {
  if (!guideOn) return;
  // A guide set at second 10 with the finger down is cleared once the clock has passed 12.
  const bool heldTooLong = Input::PointerHeld() && Clock::Now() - lastTime > kHeldSeconds;
  // The interface holds back all three causes, so presses on buttons leave the guide up.
  // `setOffTheGuide` stays set meanwhile and takes effect in the first frame in which the pointer
  // is off the interface.
  if ((Input::PointerWentDown() || setOffTheGuide || heldTooLong) && !IsPointerOnUIObject()) Reset();
}
