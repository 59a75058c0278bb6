#pragma once

// The places on an eye where extensions go.

#include "framework/core/singleton.h"

class ParticleSystem;

/// Where one bone of a strip is laid.
class AddedEyelashCollider : public Component {
 public:
  Ref<SceneObject> MainEyelashTransform;  ///< The natural lash bone.
  bool isAdded = false;
  int index = 0;
};

/// Makes a spot on each natural lash bone of the eye that it hangs below.
class AddedEyelashColliderHolder : public Component {
 public:
  std::vector<Ref<AddedEyelashCollider>> addedEyelashCollider;  ///< From the inner corner out.

 private:
  void OnCreate() override;
};

/// A single piece.
class EyelashPieceOfRingState : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> glue;
  Ref<ParticleSystem> sparkle;
};

/// Where a single piece can go, beside the collider that the ring has to touch.
class EyelashPieceCollider : public Component {
 public:
  void Describe(Fields& fields) override { fields.Require("dots", dots); }

  SceneObject& piecePosition() const { return *Owner().Children().at(0); }
  /// Null while it has none.
  EyelashPieceOfRingState* Piece() const {
    return Owner().GetComponentInChildren<EyelashPieceOfRingState>(Inactive::Include);
  }
  /// Takes a copy of what `other` holds, in place of its own piece.
  void Imitate(const EyelashPieceCollider& other);

  bool isInteracted = false;
  Ref<SceneObject> dots;  ///< Marks it while it is free.
};

class EyelashPieceColliderHolder : public Component {
 public:
  void Describe(Fields& fields) override { fields.Require("eyelashPieceColliders", eyelashPieceColliders); }

  std::vector<Ref<EyelashPieceCollider>> eyelashPieceColliders;
};

// Marks for designers, which the game does not read.

class BonePosition : public Component {
 public:
  void Describe(Fields& fields) override;
  void ChangeInteracted() { isInteracted = true; }

  bool isInteracted = false;
  bool isLastBone = false;
};

class PickedEyelashPosition : public Component {
 public:
  void Describe(Fields& fields) override;

  int index = 0;
  bool isSetted = false;
};

class SettedBoneRotations : public KZ_Patterns_SingletonMono<SettedBoneRotations> {
 public:
  void Describe(Fields& fields) override;

  std::vector<Ref<SceneObject>> settedCorrectBoneRotations;
  std::vector<Ref<SceneObject>> settedFailedBoneRotations;
  bool isFailed = false;
};

class ExtensionEyelash : public Component {};
