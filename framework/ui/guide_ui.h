#pragma once

#include "framework/core/singleton.h"
#include "framework/events/event_listener.h"
#include "framework/events/vocabulary.h"

class Animator;
class Prefab;
class Text;

/// The box that tells the player what to do.
class KZ_Guide_Instructions : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows the text for `duration` unscaled seconds and then runs `action`. A second instruction replaces the text and
  /// the action, and ends with whichever time runs out first.
  void SetInstruction(InstructionType type, Action action, float duration);
  void ResetTheInstruction();

  Ref<Text> TextBox;

 private:
  void OnStart() override;

  Action AfterAction;
  Ref<SceneObject> OnObject;  ///< The box, while it shows.
};

/// How far along its path a guide hand's gesture has come, from 0 to 1, as its clip keys it. Its object carries the
/// hand's finger along the path.
class KZ_Guide_HandPath : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("share", share); }

  float share = 0;
};

/// The hand that shows the player a gesture until she touches the screen outside the interface.
class KZ_Guide_GuideWithTypeUI : public Listening<KZ_Patterns_SingletonMono<KZ_Guide_GuideWithTypeUI>> {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// `position`, in screen pixels, and `size` matter only to the guides with dots. A hand shows at its own place until
  /// it is pointed elsewhere.
  void SetGuide(TypeOfGuide type, Vec2 position = Vec2(0), float size = 1, bool setDotsEnabled = true);
  /// `whenCleared` runs at the next clearing, even if hints are not allowed now.
  void SetGuide(TypeOfGuide type, Action whenCleared);
  /// Shows the hints in turn, round and round. Throws `std::invalid_argument` for an empty list.
  void SetGuideList(std::vector<TypeOfGuide> types, Action whenCleared);
  void SetInstructions(InstructionType type, const Action& afterwards, float duration);
  /// Lets the hand of the hint that shows begin its gesture where `target` is seen, for as long as the hint shows.
  void PointHandAt(Ref<SceneObject> target);
  /// The same, and a loop that shows presses where `from` is seen, goes to where `to` is seen, moved by `offset` in
  /// the world, and is drawn there. Other gestures stay where `from` is.
  void PointHandAlong(Ref<SceneObject> from, Ref<SceneObject> to, Vec3 offset);
  /// What the hand is pointing at; none for a hand at its own place.
  SceneObject* HandTarget() const { return guideOn ? handTarget.Get() : nullptr; }

  /// Clears the hint.
  void Reset();
  /// Clears the hint and takes the instruction down: what a step asked for is not to be done once it is over.
  void EndStep();
  /// The same, in the next frame.
  void SetOffTheGuide() { setOffTheGuide |= guideOn; }
  static bool IsPointerOnUIObject();

  /// While this is off, hints and instructions are dropped.
  static inline bool CanShowGuide = true;

  Ref<Animator> handAnimator;
  Ref<Animator> dotAnimator;
  Ref<SceneObject> dotAnimatorHolder;
  std::vector<Ref<SceneObject>> dots;  ///< Each has an image.
  std::shared_ptr<Prefab> noAdsPrefab;
  Ref<KZ_Guide_Instructions> instructions;
  bool guideOn = false;
  bool ListguideOn = false;

 private:
  void UseThisInsteadOfAwake() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnTap() { Reset(); }
  /// Back to the hand's own place.
  void UnpointHand();
  Routine CycleGuides(std::vector<TypeOfGuide> types);

  double lastTime = 0;
  Action action;
  bool setOffTheGuide = false;
  std::optional<RoutineId> GuideList;
  Ref<SceneObject> handTarget;
  Vec3 handHome{0};                      ///< The hand's own place, under its parent.
  std::optional<TypeOfGuide> handShown;  ///< The gesture that the hand plays.
  Ref<KZ_Guide_HandPath> handPath;
  Ref<SceneObject> pathEnd;  ///< None while the gesture stays at the hand's place.
  Vec3 pathEndOffset{0};
};
