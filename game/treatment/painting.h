#pragma once

#include "game/treatment/base_state.h"

class PaintingV2MovementMechanic;
class Tool_PainterMascara;

/// Leads to the parts of one mascara step.
class PaintingStateData : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> paintingState;
  Ref<Tool_PainterMascara> toolPainterMascara;
};

/// Mascara, freehand, until the okay button. It scores the share of the wanted colours that were used.
class VelmoraPaintingState : public VelmoraBothEyesState {
 public:
  void OnExit() override;
  float GetSuccessRatio() override { return Accuracy() * 100; }
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;

 private:
  std::string GetAdLocation() const override { return "MascaraPaintingStarted"; }
  void StartState() override;
  Tool_PainterMascara& Wand() const { return *Holder().PaintingStateData->toolPainterMascara; }
  float Accuracy() const;
};

/// Mascara in set strokes, the last of which ends the step.
class VelmoraPaintingStateV2 : public VelmoraBothEyesState {
 public:
  void InitState() override;
  void OnExit() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;

 private:
  std::string GetAdLocation() const override { return "MascaraPaintingV2Started"; }
  void StartState() override;
  void OnComplete() { Manager().NextState(0, 1); }
  Tool_PainterMascara& Wand() const { return *_paintingStateData->toolPainterMascara; }

  Ref<PaintingStateData> _paintingStateData;
  Ref<PaintingV2MovementMechanic> _paintingV2MovementMechanic;
};
