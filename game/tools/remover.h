#pragma once

#include "game/tools/tool.h"

class KZ_Objects_Eyelash_RemoveableEyelash;

using OldLashes = std::vector<Ref<KZ_Objects_Eyelash_RemoveableEyelash>>;

/// The tip of the remover tweezers. It catches the old lashes that it has passed, one at a time, and ends the step
/// with the last.
class Collider_Tool_RemoverTweezer : public ToolEventsListener, public IEyelashToolItemPrepare {
 public:
  static constexpr int kLastLash = 6;

  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;

  OldLashes RemoveableEyelashes;
  float delay = 0;  ///< From catching a lash to pulling it.
  int brushedEyelashCount = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Catch(KZ_Objects_Eyelash_RemoveableEyelash& lash);
  void Pull();
  void CheckForComplete();

  float _distance = 0.003f;  ///< At which the tip has left a lash.
  bool canRemove = true;
  bool checkCharacterTimeline = false;
  bool isHeartFeedbackPlayed = false;
  Ref<KZ_Objects_Eyelash_RemoveableEyelash> currentRemoveableEyelash;
};

/// Pulls off the old lashes as it is swept toward the outer corner.
class Tool_RemoverTweezer : public ToolBase {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  using ToolBase::ActiveTheTool;
  void ActiveTheTool();
  void SetRemoveableEyelashList(OldLashes lashes);

  Ref<Collider_Tool_RemoverTweezer> _colliderObject;
  float separateDelay = 0.1f;
};
