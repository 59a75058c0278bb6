#pragma once

#include "game/tools/tool.h"

class SkinnedMeshRenderer;

/// Curls the lashes for as long as it is held, over any number of holds, and ends its step when they are done.
class Tool_LashCurler : public ToolBase {
 public:
  void Describe(Fields& fields) override;
  void Prepare(Eyelash& eyelash) override;
  using ToolBase::ActiveTheTool;
  void ActiveTheTool();

  float curlingPower = 0.2f;  ///< The share of the curl that a second gives.
  Ref<SkinnedMeshRenderer> curlerToolSkinnedMeshRenderer;

 private:
  void OnToolApplying() override { CurlTheEyelash(); }
  /// A hold that let go just as the lashes got there leaves one squeeze to do, and the hand asks for it.
  void OnToolStoppedApply() override;
  void CurlTheEyelash();

  float _curlingRatio = 0;
  bool _onCurlingComplete = false;
};
