#pragma once

#include "game/treatment/base_state.h"

class LashLiftingCurledEyelash;
class LashLiftingGlue;
class LashLiftingSilicon;
class ShapesMorpher;
class SiliconRemoverHand;
class ToolGlueSpreader;
class ToolGlueTube;
class ToolLashLiftingBrush;

/// The root of the lash-lifting step, with its tools and what they lay on each lid.
class LashLiftStateHolder : public Component {
 public:
  struct LashLiftingTargetEyeData {
    void Describe(Fields& fields);

    Ref<ShapesMorpher> shapesMorpher;
    Ref<LashLiftingGlue> lashLiftingGlue;
    Ref<SceneObject> glueTubeEndPosition;
    Ref<LashLiftingSilicon> silicon;
  };

  /// The one that `part` belongs to.
  static LashLiftStateHolder& Above(const Component& part) {
    return *Ref(part.Owner().GetComponentInParent<LashLiftStateHolder>());
  }

  void Describe(Fields& fields) override;
  /// The one that is being treated.
  LashLiftingTargetEyeData& Eye() { return lashLiftingData.Selected(); }
  Ref<LashLiftingSilicon> silicon() { return Eye().silicon; }

  Ref<ToolGlueTube> toolGlueTube;
  Ref<ToolGlueSpreader> glueSpreaderTool;
  Ref<ToolLashLiftingBrush> toolLashLiftingBrush;
  Ref<SiliconRemoverHand> siliconRemoverHand;
  Ref<LashLiftingCurledEyelash> lashLiftingCurledEyelash;
  EyeSideDataProvider<LashLiftingTargetEyeData> lashLiftingData;
};

/// Glue is laid and spread, a pad goes on, the lashes are swept up onto it, and the pad is peeled off.
class VelmoraLashLiftingState : public VelmoraBothEyesState {
 public:
  /// The spread glue's progress beyond which the pad is laid; the bar fills toward it.
  static constexpr float kSpreadEnough = 0.935f;

  void InitState() override;
  void OnExit() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  Action SetOtherEyeFromTargetEye(Eyelash& currentEye, Eyelash& otherEye) override;

 private:
  std::string GetAdLocation() const override { return "LashLiftingStarted"; }
  void StartState() override;
  void OnUpdate() override;

  // The phases, in order.
  void OnTubeCompleted();
  void StartSpreading();
  void LayPad();
  void OnBrushComplete();
  void OnSiliconSwipeCompleted();

  LashLiftStateHolder& Lifting() const { return *Holder().lashLiftStateHolder; }

  bool _isSpreadingState = false;
};
