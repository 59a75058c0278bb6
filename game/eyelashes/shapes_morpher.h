#pragma once

#include "platform/data/curve.h"
#include "platform/physics/collider.h"
#include "platform/scene/layer_mask.h"

/// A mesh that the player rubs from one shape into another, as glue is spread. It only ever moves toward the end shape.
/// Its object has the renderer and a mesh collider. Strengths are thousandths of the way in a sixtieth of a second.
class ShapesMorpher : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Begins to listen to the pointer. Only the first call counts, and only on a running component.
  void Initialize();
  void StartManipulate(Vec2 screen);
  void Manipulate(Vec2 screen);
  void EndManipulate(Vec2 screen);

  /// `curve` gives a vertex's share by its closeness to `pos`: 1 there, 0 from `_radius` outward.
  void MovePoints(Vec3 pos, const Curve& curve, float strength, float vertInfluence, float horInfluence);
  void ManipulatePoints(Vec3 hitPos) {
    MovePoints(hitPos, _falloffCurve, _strength, _verticalStrength, _horizontalStrength);
  }
  /// From the tool's tip, straight away from the camera.
  Ray GetRay() const;
  /// From the first range to the second, without clamping. An empty first range gives `from2`.
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return from1 == to1 ? from2 : (value - from1) / (to1 - from1) * (to2 - from2) + from2;
  }
  float CalculatePercantage() const { return Progress; }

  std::shared_ptr<Mesh> _startShape;
  std::shared_ptr<Mesh> _endShape;  ///< The same vertices in other places.
  Ref<SceneObject> _toolRaycastPoint;
  Ref<SceneObject> _marker;  ///< Shows the place and the reach of the touch, if set.
  float _radius = 0.01f;
  float sphereCastRadius = 0.02f;
  LayerMask targetLayer;

  float _strength = 1;
  Curve _falloffCurve;
  float _horizontalStrength = 1;
  float _verticalStrength = 1;

  // It goes on flowing a little where it was last touched, and may flow by itself at the start.
  float _flowStrength = 0;
  float _flowDuration = 0;
  Curve _flowCurve;
  float _horizontalFlow = 1;
  float _verticalFlow = 1;
  bool _useStartFlow = false;
  float _startFlowDuration = 0;
  Curve _startFalloff{{{0, 1}, {1, 1}}};

  bool initAtStart = true;
  float Progress = 0;  ///< The mean of the way that the vertices have come, from 0 to 1.
  bool isToolApplying = false;
  bool _manipulating = false;  ///< A drag is on it.
  Signal<> Touched;

 private:
  void OnStart() override;
  void OnDisable() override;
  void InitDictionaries();
  std::optional<RaycastHit> Touch();
  void StartAfterFlow();
  Routine Flow(const Curve& curve, float duration);

  std::shared_ptr<Mesh> _mesh;
  std::vector<Vec3> _pointsNormalizedPos;  ///< How far each vertex has come, axis by axis.
  std::vector<float> _distanceToStrength;  ///< From 2 for the shortest way to 1 for the longest.
  Vec3 _lastHitPos{0};
  bool _wasFlowing = false;
  bool _isInitialized = false;
  std::optional<RoutineId> _afterTouch;
};
