#pragma once

#include "game/tools/tool.h"

class LashLiftingGlue;
class ShapesMorpher;
class ToolMovementInOneAxis;

/// Lays the stripe of glue along the lid, all by itself.
class ToolGlueTube : public ToolBase {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void Prepare(Eyelash& eyelash) override;
  void ActiveTheTool(Action onCompleteAction) override;
  bool CanTap() override { return false; }

  ToolMovementInOneAxis& Mover() const;
  Signal<>& Completed() const;

  float glueDuration = 0.3f;

 private:
  void OnUpdate() override;
  void Squeeze();
  void OnComplete();
  LashLiftingGlue& Glue() const;

  bool _isDone = false;
};

/// Works only while the player's drag is on the glue.
class ToolGlueSpreader : public ToolBase {
 public:
  void Prepare(Eyelash& eyelash) override;
  bool CanTap() override;

  Ref<ShapesMorpher> shapesMorpher;
  bool isTouchingTheGlue = false;

 private:
  void OnToolApplying() override;
  void OnToolStoppedApply() override;
};
