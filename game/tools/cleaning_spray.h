#pragma once

#include "game/tools/tool.h"
#include "platform/physics/collider.h"

/// The spray's mist: a 2D trigger that raises the flat bubbles it meets.
class Collider_Tool_CleaningSpray : public ToolEventsListener, public ITriggerListener, public IEyelashToolItemPrepare {
 public:
  static constexpr int kBubblesToRaise = 505;

  void Prepare(Eyelash& eyelash) override;
  void OnTriggerEnter(Collider& other) override;

  Signal<> Completed;  ///< Once an eye, after an interstitial.

 private:
  void PrepareColliderOffsetForEyeSide(EyeSide eyeSide);
  void ScaleBubble(SceneObject& bubble);
  void CheckForComplate();

  int _createdBubbleCount = 0;
  int counter = 0;  ///< Contacts, for the rhythm of the haptics.
  std::optional<float> _colliderXLeftEyeOffset;
};

/// Is swept over the eye to cover it with foam.
class Tool_CleaningSpray : public ToolBase {
 public:
  void Describe(Fields& fields) override;
  using ToolBase::ActiveTheTool;
  void ActiveTheTool() { ActiveTheTool({this, &Tool_CleaningSpray::SetGuide}); }

  Ref<Collider_Tool_CleaningSpray> colliderToolCleaningSpray;

 private:
  void SetGuide();
  void OnToolApplying() override { PlayCleaningSpraySound(true); }
  void OnToolStoppedApply() override;
  void PlayCleaningSpraySound(bool play);

  bool _isSoudPlaying = false;
};
