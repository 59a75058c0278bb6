/*
 * Brushes tangled lashes group by group. The bristles' trigger takes hold of the sideways nearest
 * group, ties the mover to it and blends it frame by frame until it is done or left behind. Each
 * release goes through `Out()`, which also has the group check for completion. The tool keeps the
 * list of groups still to brush and glides above the lowest when the finger lifts.
 */
#include "game/tools/lash_brush.h"

#include <numeric>

#include "framework/services/feedback.h"
#include "game/character/character.h"
#include "game/character/face.h"
#include "game/eyelashes/brushed_lashes.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/tools/aiming.h"
#include "game/tools/mover.h"
#include "game/tools/tool_hints.h"
#include "game/treatment/treatment.h"

namespace {

using Group = KZ_Objects_Eyelash_BrushedEyelash;

constexpr float kGlideSeconds = 0.25f;

// The part needs a collider on its own object. The centre of its bounds is used, not its pivot.
Vec3 MiddleOf(const Component& part) { return part.Owner().RequireComponent<Collider>().GetBounds().Center(); }

}  // namespace

SkinnedMeshRenderer& Tool_EyelashBrush::girlFaceSkinnedMeshRenderer() {
  return Treatment().velmoraCharacter->faceWithBlendShapes->SkinnedMeshRenderer();
}

void Tool_EyelashBrush::Describe(Fields& fields) {
  ToolBase::Describe(fields);
  fields.Require("toolMovementWithLimit", toolMovementWithLimit);
  fields.Require("_colliderObject", _colliderObject);
  fields.Require("colliderPositionSetter", colliderPositionSetter);
  fields.Require("rotationSetterAtRaycast", rotationSetterAtRaycast);
}

void Tool_EyelashBrush::Prepare(Eyelash& eyelash) {
  const EyelashToolDataProvider::BrushingData& data = eyelash.eyelashToolDataProvider->brushingData;
  _eyebrowClosestTransforms = data.eyebrowClosestTransforms;
  ToolBase::Prepare(eyelash);
  CreateEyelashesToBrushList();
  rotationSetterAtRaycast->upVectorProviders = data.upProviders;
  colliderPositionSetter->targetCollider = data.meshCollider;
}

void Tool_EyelashBrush::ActiveTheTool() {
  ActiveTheTool([this] {
    ShowHint(TypeOfGuide::HandDown);
    GuidesHelper::ShowInstruction(InstructionType::BrushTheEyelash);
    EnableRotator();
  });
}

void Tool_EyelashBrush::EnableRotator() { rotationSetterAtRaycast->SetEnabled(true); }

void Tool_EyelashBrush::CreateEyelashesToBrushList() {
  brushedEyelashList.resize(Eyelash::kGroupCount);
  std::iota(brushedEyelashList.begin(), brushedEyelashList.end(), 0);
  // A new eye's first release waits above its own first group, not where the last eye ended.
  smallestUnbrushedEyelash = brushedEyelashList.front();
}

void Tool_EyelashBrush::FindSmallestUnbrushedEyelash(int newSmallest) {
  // Keeping the last entry keeps `front()` valid. Erasing preserves the rising order: from 0, 1,
  // 2, striking 1 leaves the brush waiting at 0, and striking 0 as well moves it to 2.
  if (brushedEyelashList.size() > 1) std::erase(brushedEyelashList, newSmallest);
  smallestUnbrushedEyelash = brushedEyelashList.front();
}

void Tool_EyelashBrush::OnToolStoppedApply() {
  ToolBase::OnToolStoppedApply();
  if (CanTap()) GoToClosestBrushedEyelash();
  _colliderObject->OnToolStoppedApply();
}

void Tool_EyelashBrush::GoToClosestBrushedEyelash() {
  if (brushedEyelashList.empty()) return;
  // The eye's data must hold a pose for each group number, since `at()` throws beyond the end.
  MoveLocalManually(_eyebrowClosestTransforms.at(smallestUnbrushedEyelash)->LocalPosition(), kGlideSeconds, true);
}

void Collider_Tool_Eyebrow::Describe(Fields& fields) {
  fields.Require("toolEyelashBrush", toolEyelashBrush);
  fields.Add("curlyBlendshapeCount", curlyBlendshapeCount);
}

void Collider_Tool_Eyebrow::Prepare(Eyelash& eyelash) {
  // The total is static and would otherwise carry the last eye's progress into this one.
  brushedEyelashCount = totalbrushedBlendShape = 0;
  // The customizer has not seen a step that the player chose, nor does it run again for a second brushing.
  SceneObject& groups = eyelash.EyelashDataHolder().eyelashBrushingData.BrushedEyelashColliderHolder->Owner();
  groups.SetActive(true);
  for (Group* group : groups.GetComponentsInChildren<Group>()) group->Prepare();
}

// Works on staying rather than entering, so that the choice is made anew while several groups
// overlap and the brush slides between them.
void Collider_Tool_Eyebrow::OnTriggerStay(Collider& other) {
  Group* group = other.Owner().GetComponent<Group>();
  if (!group) return;
  const Vec3 middle = MiddleOf(*this);
  const auto distanceTo = [&](const Group& lashes) { return std::abs(MiddleOf(lashes).x - middle.x); };
  // The held group is no nearer than itself, so its own contacts end here, and a tie keeps the
  // present hold.
  if (brushedEyelash && distanceTo(*group) >= distanceTo(*brushedEyelash)) return;
  ToolMovementBase& mover = *toolEyelashBrush->toolMovementWithLimit;
  if (!group->ObjectAttachment().CheckIfWeCloseToTheStartOfTheLashes(middle.y, mover.Velocity().y)) return;
  // Has to come before the new hold, because it clears both the held group and the mover's
  // attachment.
  Out();
  brushedEyelash = group;
  mover.objectAttachment = group->ObjectAttachment();
}

void Collider_Tool_Eyebrow::OnTriggerExit(Collider& other) {
  // Groups that were overlapped but not held may leave without disturbing the hold.
  if (brushedEyelash && &brushedEyelash->Owner() == &other.Owner()) Out();
}

void Collider_Tool_Eyebrow::OnUpdate() {
  if (!brushedEyelash || !toolEyelashBrush->canTap) return;
  Group& group = *brushedEyelash;
  group.BlendTheShape(*this);
  if (group.IsBlended()) Out();
}

void Collider_Tool_Eyebrow::Out() {
  // The hold is emptied before anything else runs, so a second call finds nothing and returns.
  // Lifting the finger and leaving the trigger can therefore both release the same group.
  const Ref<Group> group = std::exchange(brushedEyelash, nullptr);
  if (!group) return;
  toolEyelashBrush->toolMovementWithLimit->objectAttachment = nullptr;
  group->ObjectAttachment().Reset();
  group->CheckForComplate(*this);
}

void Collider_Tool_Eyebrow::CheckIfPlayHeartParticle() const {
  KZ_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByChance(Owner(), brushedEyelashCount % 2 == 0);
}

void Collider_Tool_Eyebrow::CheckIfBrushingStateComplated() const {
  // The bar's length follows the static total, while its full state and the signal follow this
  // brush's own count. Without the cast, whole-number division would show 0 until the last group.
  ToolProgress::Fill(static_cast<float>(totalbrushedBlendShape) / totalBlendShape,
                     brushedEyelashCount == totalBlendShape);
  if (brushedEyelashCount == totalBlendShape) toolEyelashBrush->BrushCompleted.Emit();
}
