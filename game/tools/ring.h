#pragma once

#include "game/tools/tool.h"
#include "platform/physics/collider.h"

class EyelashPieceCollider;
class EyelashPieceColliderHolder;
class EyelashPieceOfRingState;
class Tool_Ring;
class ToolMovementWithLimit;

/// The hand that wears the glue ring.
class FingerWithRing : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Comes up to `place` from below the picture, as the hand that serves that eye.
  void MoveIn(EyeSide eyeSide, const Transform& place);
  void MoveOut();
  void PlayGlueAnimation() const;

  EyeSideDataProvider<Ref<SceneObject>> hands;
};

/// Lays the glued piece on the first free spot that it touches.
class Collider_Tool_Ring : public Component, public IEyelashToolItemPrepare, public ITriggerListener {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  /// Sends the tool out, and ends the step if that was the last piece.
  void CheckForComplete() const;

  Ref<Tool_Ring> ToolRing;
  Vec3 leftEyePosition{0};
  Vec3 rightEyePosition{0};

 private:
  void OnTriggerStay(Collider& other) override;
  void Lay(EyelashPieceCollider& spot) const;
};

/// Tweezers that take one piece after another to the glue, and then wait at the eye to be dragged to a spot.
class Tool_Ring : public ToolBase {
 public:
  static constexpr int kPiecesPerEye = 3;

  struct EyeDataOneByOneTweezer {
    void Describe(Fields& fields);

    Ref<SceneObject> dipTransform;                 ///< Where it dips into the glue.
    Ref<SceneObject> gfxStraightTransform;         ///< Its turn on the way there.
    Ref<SceneObject> gluedToolTransform;           ///< Its turn afterwards,
    Ref<SceneObject> addedPieceRotation;           ///< and the piece's.
    Ref<SceneObject> meshRendererTargetTransform;  ///< The local place of `meshRendererPivot`.
  };

  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  /// Takes the piece that was created last to the glue. The action is not used.
  void ActiveTheTool(Action onCompleteAction) override;
  /// Goes out of the picture, and asks for the next piece unless the eye has all.
  void DeactivateTheTool() override;

  /// Puts a copy of `eyelashPieces[index]` in the tweezers.
  void CreateSelectedPiece(int index);
  /// Puts another piece like the last on `rightPiecePos`.
  void CreateSelectedForRightPiece(SceneObject& rightPiecePos) const;
  void Activate();
  void DoStraightGfx(float duration);
  void PlayParticleForEyelashPiece() const;

  Ref<SceneObject> _GFXObject;  ///< Its parent is what turns.
  Ref<Collider_Tool_Ring> _colliderToolRing;
  std::vector<Ref<SceneObject>> eyelashPieces;
  Ref<SceneObject> meshRendererPivot;
  EyeSideDataProvider<EyeDataOneByOneTweezer> dataForEyes;

  Ref<SceneObject> pickedEyelashPiece;
  Ref<EyelashPieceOfRingState> eyelashPieceOfRingState;
  Ref<SceneObject> glue;
  bool havePiece = false;  ///< And it has been glued.
  int addedPieceCount = 0;

 private:
  // The okay button is the step's, and stays when the finger lifts.
  void OnToolStoppedPreparingApply() override {}
  void OnToolStoppedApply() override {}
  void OnDipped();
  /// The way from the ring's return point that lays the piece on the free spot nearest to it; none when every spot has
  /// a piece.
  HandPath WayToASpot() const;

  int pickedEyelashIndex = 0;
  Vec3 returnPoint{0};  ///< Where it comes back to from the glue: the in-position as it was when it set off.
  Ref<EyelashPieceColliderHolder> spots;
};

/// Keeps the dragged tool as deep as the nearest of some points along the left lash line.
class Tool_Ring_LimitChanger : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<ToolMovementWithLimit> toolMovementWithLimit;
  std::vector<Ref<SceneObject>> zPositions;
  Ref<SceneObject> nearest;

 private:
  void OnUpdate() override;
};

class RotationTween {
 public:
  /// To a rotation in the world.
  static void DoRotateCustom(SceneObject& transform, Quat target, float duration);
  static void DoFloat(float current, float target, float duration, const std::string& tweenID,
                      Callback<float> onUpdateFloat);
};
