/*
 * Builds the spots for a strip along the natural lash bones, and copies single pieces from one
 * place to another. Each strip spot is a child of its bone and so moves with it.
 */
#include "game/eyelashes/extension_spots.h"

#include "game/character/character.h"
#include "game/eyelashes/eyelash.h"
#include "platform/particles/particle_system.h"

void AddedEyelashColliderHolder::OnCreate() {
  const Ref<Eyelash> eyelash = Owner().GetComponentInParent<Eyelash>();
  // The character is read through the `Eyelash`, so its `velmoraCharacter` must be set by now,
  // from data or by its own OnCreate.
  for (const Ref<SceneObject>& bone : eyelash->velmoraCharacter->GetEyeData(eyelash->eyeSide).NaturalEyelashBones) {
    auto& spot = SceneObject::Create("StripSpot", &*bone).AddComponent<AddedEyelashCollider>();
    spot.MainEyelashTransform = bone;
    // The size before the push is the spot's place in the list, so the first gets 0.
    spot.index = std::ssize(addedEyelashCollider);
    addedEyelashCollider.push_back(spot);
  }
}

void EyelashPieceOfRingState::Describe(Fields& fields) {
  fields.Require("glue", glue);
  fields.Require("sparkle", sparkle);
}

void EyelashPieceCollider::Imitate(const EyelashPieceCollider& other) {
  dots->SetActive(false);
  // Removed at once, since Piece() below must find the new copy and not the old piece.
  if (EyelashPieceOfRingState* own = Piece()) own->Owner().DestroyImmediately();
  isInteracted = other.isInteracted;
  if (!other.Piece()) return;
  SceneObject& copy = other.Piece()->Owner().Clone(&piecePosition());
  copy.SetLocalPosition(Vec3(0));
  copy.SetLocalRotation(kNoRotation);
  // Piece() now returns the clone, so `other` keeps its glue showing.
  Piece()->glue->SetActive(false);
}

void BonePosition::Describe(Fields& fields) {
  fields.Add("isInteracted", isInteracted);
  fields.Add("isLastBone", isLastBone);
}

void PickedEyelashPosition::Describe(Fields& fields) {
  fields.Add("index", index);
  fields.Add("isSetted", isSetted);
}

void SettedBoneRotations::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("settedCorrectBoneRotations", settedCorrectBoneRotations);
  fields.Add("settedFailedBoneRotations", settedFailedBoneRotations);
  fields.Add("isFailed", isFailed);
}
