#pragma once

#include "platform/scene/component.h"

class Animator;
class CharacterTimelineController;

struct CharacterMovementEvents {
  Signal<> StartedMovingIn;
  Signal<> MovedIn;
  Signal<> MoveOutAnimStarted;
  Signal<> MovedOut;
};

struct CharacterInOutPositions {
  void Describe(Fields& fields) { fields.Require("characterComeFromPos", characterComeFromPos); }

  /// The chair itself: the walks carry the body to and from the door.
  Ref<SceneObject> characterComeFromPos;
};

/// Someone who can be walked in and out. The numbers returned are seconds.
class IInOutCharacter {
 public:
  virtual float DoInAnimation() = 0;
  virtual float DoOutAnimation() = 0;
  virtual SceneObject& GetTransform() const = 0;
  virtual float PrepareOut() = 0;
  virtual void PrepareIn() = 0;

 protected:
  ~IInOutCharacter() = default;
};

/// Walks the client in and out. Walking out needs no `VelmoraCharacter`, which is gone by then.
class CharacterMovement : public Component, public IInOutCharacter {
 public:
  void Describe(Fields& fields) override { fields.Add("CanAnimate", CanAnimate); }

  float DoInAnimation() override;
  float DoOutAnimation() override;
  SceneObject& GetTransform() const override { return Owner(); }
  float PrepareOut() override { return 1; }
  /// Leaves her waiting at the door.
  void PrepareIn() override;
  float DoIdle();
  /// Slides the whole client from one place to another, with the animator's triggers "Walk" and "Idle".
  void MoveBetweenTransforms(const Transform& inTransform, const Transform& outTransform, Action onCompleteAction);

  ::CharacterMovementEvents CharacterMovementEvents;
  bool CanAnimate = true;

 private:
  CharacterTimelineController& Timelines() const;
  void SetAnimators();
  void GetOut();

  Ref<Animator> rightEyeAnimator;
  Ref<Animator> leftEyeAnimator;
};
