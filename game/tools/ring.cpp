/*
 * Lays lash pieces on their spots, one per trip. CreateSelectedPiece has to come first, because
 * ActiveTheTool uses the piece at once; the tool then dips it in glue, flies back and is handed to
 * the finger. When the tip touches a free spot, the piece passes to that spot and the tool leaves.
 * The piece bar is then shown again, or the game moves on once the eye has all its pieces.
 * havePiece and IsActivated together decide whether a touch may lay anything.
 */
#include "game/tools/ring.h"

#include "framework/events/events.h"
#include "framework/services/audio.h"
#include "framework/services/vibration.h"
#include "game/eyelashes/extension_spots.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/screens/extension_receivers.h"
#include "game/tools/mover.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/treatment.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/tween/motions.h"

namespace {

constexpr Vec3 kHandOutOfSight{0, -0.11f, 0};
constexpr float kHandSeconds = 0.5f;

constexpr float kDipSeconds = 1;
constexpr float kDipArc = 0.04f;
// Counted from the start of the dip, so it has to stay below kDipSeconds for the sound to come
// before the tool turns back.
constexpr float kTouchesGlueAfter = 0.75f;
constexpr float kReturnArc = 0.025f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kStraightenSeconds = 0.25f;
constexpr float kLaySeconds = 0.5f;
// Counted from the start of the laying: the glue goes halfway through the piece's half second of
// movement.
constexpr float kGlueDriesAfter = 0.25f;

}  // namespace

void FingerWithRing::Describe(Fields& fields) { fields.Require("hands", hands); }

void FingerWithRing::MoveIn(EyeSide eyeSide, const Transform& place) {
  hands.Of(eyeSide)->SetActive(true);
  hands.Of(Opposite(eyeSide))->SetActive(false);
  // A hand still on its way out would otherwise be pulled both ways. The new move starts 0.11
  // below the place and rises to it.
  Tweens::Kill(&Owner());
  Owner().SetPosition(place.Position() + kHandOutOfSight);
  TweenMove(Owner(), place.Position(), kHandSeconds);
  TweenRotate(Owner(), place.Rotation(), kHandSeconds);
}

void FingerWithRing::MoveOut() {
  Tweens::Kill(&Owner());
  // Starts from where the hand is now, so one that was interrupted on its way in leaves without a
  // jump.
  TweenMove(Owner(), Owner().Position() + kHandOutOfSight, kHandSeconds).SetEase(Ease::InQuad);
}

void FingerWithRing::PlayGlueAnimation() const { Owner().RequireComponent<Animator>().SetTrigger("Glue"); }

void Collider_Tool_Ring::Describe(Fields& fields) {
  fields.Require("ToolRing", ToolRing);
  fields.Add("leftEyePosition", leftEyePosition);
  fields.Add("rightEyePosition", rightEyePosition);
}

void Collider_Tool_Ring::Prepare(Eyelash& eyelash) {
  Owner().SetLocalPosition(eyelash.eyeSide == EyeSide::Left ? leftEyePosition : rightEyePosition);
}

void Collider_Tool_Ring::OnTriggerStay(Collider& other) {
  auto* spot = other.Owner().GetComponent<EyelashPieceCollider>();
  // A stay event repeats for as long as the colliders touch. The spot's own mark and havePiece
  // make sure that one piece is laid once, even when the tip touches two spots together.
  if (!spot || spot->isInteracted || !ToolRing->havePiece || !ToolRing->IsActivated) return;
  Lay(*spot);
  KZ_Audio_Manager::Instance().PlaySound(Sound::OneByOneAddToLashes);
  Vibration::Instance().Light();
  // Raised before CheckForComplete, since both that method and DeactivateTheTool go by the count.
  ++ToolRing->addedPieceCount;
  ToolRing->havePiece = false;
  // Let go without being destroyed: the piece belongs to the spot now, and Prepare destroys
  // whatever is still held here.
  ToolRing->pickedEyelashPiece = nullptr;
  CheckForComplete();
}

void Collider_Tool_Ring::Lay(EyelashPieceCollider& spot) const {
  spot.isInteracted = true;
  spot.dots->SetActive(false);
  SceneObject& piece = *ToolRing->pickedEyelashPiece;
  // The spot has it from now on, so that a step that ends while it is on its way copies it too.
  piece.SetParent(&spot.piecePosition());
  RotationTween::DoRotateCustom(piece, spot.piecePosition().Rotation(), kLaySeconds);
  // Zero is the spot's own place, since the piece already hangs below it.
  TweenLocalMove(piece, Vec3(0), kLaySeconds).OnComplete([&piece] {
    piece.RequireComponent<EyelashPieceOfRingState>().sparkle->Play();
    // Lines the piece up exactly with its spot, whose world rotation was read when the turn began
    // and may have changed since.
    piece.SetLocalRotation(kNoRotation);
  });
  SceneObject& glue = *ToolRing->glue;
  // Captures this piece's own glue, because ToolRing->glue may belong to the next piece by the
  // time the delay ends.
  Tween::Delay(&glue, kGlueDriesAfter, [&glue] { glue.SetActive(false); }).SetUnscaled();
}

void Collider_Tool_Ring::CheckForComplete() const {
  if (ToolRing->addedPieceCount == Tool_Ring::kPiecesPerEye) {
    // Keeps the okay button from being pressed during the second before the next state.
    ToolRing->SetIsOkayButtonActivated(false);
    // The wait belongs to the step, and ends with it if that is left in some other way.
    Tween::Delay(VelmoraGameStateManager::Instance->CurrentStep(), 1,
                 [] { VelmoraGameStateManager::Instance->NextState(0, 1); });
  }
  ToolRing->DeactivateTheTool();
}

void Tool_Ring::EyeDataOneByOneTweezer::Describe(Fields& fields) {
  fields.Require("dipTransform", dipTransform);
  fields.Require("gfxStraightTransform", gfxStraightTransform);
  fields.Require("gluedToolTransform", gluedToolTransform);
  fields.Require("addedPieceRotation", addedPieceRotation);
  fields.Require("meshRendererTargetTransform", meshRendererTargetTransform);
}

void Tool_Ring::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("_GFXObject", _GFXObject);
  fields.Require("_colliderToolRing", _colliderToolRing);
  fields.Require("eyelashPieces", eyelashPieces);
  fields.Require("meshRendererPivot", meshRendererPivot);
  fields.Require("dataForEyes", dataForEyes);
}

void Tool_Ring::Prepare(Eyelash& eyelash) {
  ToolBase::Prepare(eyelash);
  spots = eyelash.EyelashDataHolder().EyelashRingStateData.eyelashPieceColliderHolder;
  // Has to come before DoStraightGfx and the pose below, which read the selected eye's data.
  dataForEyes.Select(eyelash.eyeSide);
  // A piece that was picked but not laid would otherwise stay on the tool for the new eye.
  if (pickedEyelashPiece) std::exchange(pickedEyelashPiece, nullptr)->Destroy();
  havePiece = false;
  addedPieceCount = 0;
  // A flight out that is still running would move the tool away from where PlaceOutside puts it.
  Tweens::Kill(ToolDeactivateAnimID());
  PlaceOutside();
  DoStraightGfx(0);
  const SceneObject& pose = *dataForEyes.Selected().meshRendererTargetTransform;
  meshRendererPivot->SetLocalPosition(pose.LocalPosition());
  meshRendererPivot->SetLocalRotation(pose.LocalRotation());
}

void Tool_Ring::DoStraightGfx(float duration) {
  SceneObject& pivot = *_GFXObject->Parent();
  const Quat straight = dataForEyes.Selected().gfxStraightTransform->Rotation();
  // Ends the turn that OnDipped started on the same pivot, which may still be running when the
  // tool is sent away.
  Tweens::Kill(&pivot);
  if (duration == 0) return pivot.SetLocalRotation(straight);
  TweenRotate(pivot, straight, duration);
}

void Tool_Ring::CreateSelectedPiece(int index) {
  // The clone hangs below the tool's graphics and moves with them, while the entry in
  // eyelashPieces stays as a pattern. An index out of range throws.
  pickedEyelashPiece = eyelashPieces.at(index)->Clone(&*_GFXObject);
  pickedEyelashIndex = index;
}

void Tool_Ring::CreateSelectedForRightPiece(SceneObject& rightPiecePos) const {
  // Cloned from the pattern by the remembered index and not from the laid piece, so it needs an
  // earlier CreateSelectedPiece.
  SceneObject& piece = eyelashPieces.at(pickedEyelashIndex)->Clone(&rightPiecePos);
  piece.SetLocalPosition(Vec3(0));
  piece.SetLocalRotation(kNoRotation);
  piece.SetLocalScale(Vec3(1));
  piece.SetActive(true);
}

void Tool_Ring::ActiveTheTool(Action) {
  Reappear();
  pickedEyelashPiece->SetActive(true);
  eyelashPieceOfRingState = pickedEyelashPiece->GetComponentInChildren<EyelashPieceOfRingState>();
  glue = eyelashPieceOfRingState->glue;
  // Noted before the hint is shown, because WayToASpot measures from this point.
  returnPoint = EyelashInOutToolData.inPosition->Position();
  // It waits where the ring comes back to with its piece, rather than going down to the glue and back with it, and
  // carries its loop to where the piece goes.
  ShowHint(TypeOfGuide::HandInfinity, EyelashInOutToolData.inPosition.Get(), WayToASpot());
  // Shares the activation id with the flight, so DeactivateTheTool cancels the glue animation and
  // sound along with it.
  Tween::Delay(this, kTouchesGlueAfter,
               [] {
                 Treatment().fingerWithRing->PlayGlueAnimation();
                 KZ_Audio_Manager::Instance().PlaySound(Sound::OneByOneDipInGlue);
               })
      .SetId(ToolActivateAnimID())
      .SetUnscaled();
  TweenJump(Owner(), dataForEyes.Selected().dipTransform->Position(), kDipArc, 1, kDipSeconds)
      .SetId(ToolActivateAnimID())
      .OnComplete({this, &Tool_Ring::OnDipped});
}

void Tool_Ring::OnDipped() {
  const EyeDataOneByOneTweezer& poses = dataForEyes.Selected();
  glue->SetActive(true);
  // The tool is not activated until it is back, so a spot that it brushes on the return flight
  // gets nothing.
  havePiece = true;
  TweenRotate(*_GFXObject->Parent(), poses.gluedToolTransform->Rotation(), kTurnSeconds);
  TweenLocalRotate(*pickedEyelashPiece, poses.addedPieceRotation->LocalRotation(), kTurnSeconds);
  // The turns above take half a second from the same moment, and Activate waits for this flight,
  // not for them.
  TweenJump(Owner(), returnPoint, kReturnArc, 1, kFlightSeconds)
      .SetId(ToolActivateAnimID())
      .OnComplete({this, &Tool_Ring::Activate});
}

void Tool_Ring::Activate() {
  IsActivated = canTap = true;
  ToolActivated.Emit();
  HoldHint(TypeOfGuide::HandInfinity, nullptr, WayToASpot());
  // Switched on last, when the tool is activated and has its piece.
  _colliderToolRing->Owner().SetActive(true);
}

HandPath Tool_Ring::WayToASpot() const {
  const auto distance = [this](const Ref<EyelashPieceCollider>& spot) {
    // A covered spot counts as infinitely far: with one covered at 0.02 and one free at 0.05, the
    // free one wins. Depth is left out of the distance.
    return spot->isInteracted ? INFINITY : glm::distance(Vec2(spot->Owner().Position()), Vec2(returnPoint));
  };
  const auto& all = spots->eyelashPieceColliders;
  const auto nearest = std::ranges::min_element(all, {}, distance);
  // When all spots are covered the search still returns one of them, hence the second check; the
  // first is for an empty list.
  if (nearest == all.end() || (*nearest)->isInteracted) return {};
  // The piece is laid where its root, the collider, touches the spot.
  return {(*nearest)->Owner(), Owner().Position() - _colliderToolRing->Owner().Position()};
}

void Tool_Ring::DeactivateTheTool() {
  // A dip or return flight left running would end in OnDipped or Activate and hand the tool back
  // to the finger.
  Tweens::Kill(ToolActivateAnimID());
  IsActivated = canTap = false;
  DoStraightGfx(kStraightenSeconds);
  // Without an outside position the tool stays where it is, though no longer activated.
  if (const Ref<SceneObject> outside = EyelashInOutToolData.outPosition) {
    TweenMove(Owner(), outside->Position(), kFlightSeconds).SetId(ToolDeactivateAnimID());
  }
  if (addedPieceCount < kPiecesPerEye) KZ_Events_ShowUIItemEvent::Send(EyelashPieceChooseObjectReceiver::kBar);
}

void Tool_Ring::PlayParticleForEyelashPiece() const { eyelashPieceOfRingState->sparkle->Play(); }

void Tool_Ring_LimitChanger::Describe(Fields& fields) {
  fields.Require("toolMovementWithLimit", toolMovementWithLimit);
  fields.Add("zPositions", zPositions);
}

void Tool_Ring_LimitChanger::OnUpdate() {
  // Taking the minimum of an empty range is undefined.
  if (zPositions.empty()) return;
  const float x = Owner().Position().x;
  // Compares x alone, so the height and depth of a point do not affect which one is chosen.
  nearest = std::ranges::min(zPositions, {}, [x](const auto& point) { return std::abs(point->Position().x - x); });
  toolMovementWithLimit->leftEyeToolLimit.z.constantValue = nearest->Position().z;
}

void RotationTween::DoRotateCustom(SceneObject& transform, Quat target, float duration) {
  // The starting rotation is captured once, and each step sets a world rotation between it and the
  // target: a share of 0.5 is halfway round. A parent that turns meanwhile does not bend the path.
  DoFloat(0, 1, duration, "", {&transform, [&transform, from = transform.Rotation(), target](float share) {
                                 transform.SetRotation(Slerp(from, target, share));
                               }});
}

void RotationTween::DoFloat(float current, float target, float duration, const std::string& tweenID,
                            Callback<float> onUpdateFloat) {
  TweenFloat(nullptr, current, target, duration, std::move(onUpdateFloat)).SetId(tweenID);
}
