#pragma once

#include "game/tools/tool.h"

class ToolObjectAttachment;

class IToolMover {
 public:
  /// Metres a second.
  virtual Vec3 Velocity() const = 0;
  virtual SceneObject& GetTransform() const = 0;

 protected:
  ~IToolMover() = default;
};

/// Moves the activated tool on its object smoothly toward `TargetPos`, while a finger is down. Its `plane` faces the
/// camera: the plane's x is the world's x, and its z the world's y.
class ToolMovementBase : public KZ_Input_InputHandlerWithPlane, public IToolMover, public IEyelashToolItemPrepare {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void Prepare(Eyelash&) override {}
  bool CanTap() override { return canTap && Tool().IsActivated && !Tool().IsPressLeftOver(); }

  ToolBase& Tool() const { return Owner().RequireComponent<ToolBase>(); }
  Vec3 Velocity() const override { return velocity; }
  SceneObject& GetTransform() const override { return Owner(); }
  float VelocityMagnitude() const { return glm::length(velocity); }
  bool IsMoving() const { return VelocityMagnitude() > 0.0001f; }

  /// To a point of the world; the second form turns `gfx` too.
  virtual void MoveManually(Vec3 position, float duration, bool changeCamera);
  virtual void MoveManually(Vec3 position, Quat rotation, float duration, bool changeCamera);

  float smoothTime = 0.01f;
  bool onlyMoveOnApplying = false;
  float maxToolSpeed = 1000;
  Ref<SceneObject> gfx;
  bool moveOnFixedUpdate = false;

  Vec3 TargetPos{0};                           ///< In the space of the tool's parent.
  Ref<ToolObjectAttachment> objectAttachment;  ///< Told of the tool's way down.

 protected:
  void OnTap() override;
  void OnTapHold() override;
  void OnTapUp() override;

  virtual void SetTargetPositionOnTapHold() {}
  virtual void Move(float deltaTime);
  virtual void OnToolStartApply() {}
  virtual void OnToolApplying() {}
  virtual void OnToolStoppedApply() {}
  virtual void OnToolDeactivated() {}

  Vec3 velocity{0};

 private:
  void OnFixedUpdate() override;
  void Halt();

  bool _canMoveInFixedUpdate = false;
};

struct AxisLimit {
  void Describe(Fields& fields);
  /// `min` and `max` may be either way round.
  float Limit(float n) const {
    return constant ? constantValue : std::clamp(n, std::min(min, max), std::max(min, max));
  }
  void Mirror();
  std::string ToString() const;

  float min = 0;
  float max = 0;
  bool constant = false;
  float constantValue = 0;
};

struct ToolLimit {
  void Describe(Fields& fields);
  Vec3 LimitPosition(Vec3 position) const { return {x.Limit(position.x), y.Limit(position.y), z.Limit(position.z)}; }
  std::string ToString() const { return x.ToString() + " " + y.ToString() + " " + z.ToString(); }

  AxisLimit x, y, z;
};

/// Lets the tool follow the finger within a box. The box is given for the left eye, and mirrored for the right.
class ToolMovementWithLimit : public ToolMovementBase {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;

  /// Builds both boxes from the fields.
  void HandleLimit();
  const ::ToolLimit& ToolLimit() const {
    return _currentEyeside == EyeSide::Right ? _rightEyeToolLimit : leftEyeToolLimit;
  }
  Vec3 LimitPosition(Vec3 position) const { return ToolLimit().LimitPosition(position); }
  /// Whether the finger is not going back toward the inner corner.
  bool CanMoveHorizontal() const;

  ::ToolLimit leftEyeToolLimit;
  bool useToolLimitValues = true;  ///< The left box is made of the five numbers below.
  bool limitTool = true;
  bool canMoveOnlyXDirection = false;  ///< Only outward, and a stroke downward pushes that way too.
  float limitMinX = 0, limitMaxX = 0, limitMinY = 0, limitMaxY = 0, zPos = 0;

 protected:
  void OnCreate() override { HandleLimit(); }
  void Move(float deltaTime) override;

 private:
  ::ToolLimit _rightEyeToolLimit;
  EyeSide _currentEyeside = EyeSide::Left;
};

class LashCurlerMovementWithLimit : public ToolMovementWithLimit {};

/// Measures how far a tool has been pulled down through the collider on its object, once it has entered at the top.
class ToolObjectAttachment : public Component {
 public:
  void UpdatePosition(float yPosition, float velocity);
  void Reset();
  bool CheckIfWeCloseToTheStartOfTheLashes(float yPosition, float velocity);
  bool CheckIfWeInTheCollider(float yPosition);
  Vec3 GetPoint();

  float progressValue = 0;  ///< 0 to 1.

 private:
  /// The collider's corners, as they are now.
  void SetStartPosition();

  Vec3 startPosition{0};
  Vec3 endPosition{0};
  bool startTheUpdate = false;
};
