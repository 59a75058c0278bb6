#pragma once

#include "platform/scene/component.h"

class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;

/// A stripe of glue that grows from one mesh into another, which has the same vertices in other places.
class LashLiftingGlue : public Component {
 public:
  void Describe(Fields& fields) override;
  /// The stripe cannot be seen before this.
  void DoStartAnimation(float duration);

  Ref<MeshRenderer> meshFilter;
  std::shared_ptr<Mesh> initialMesh;
  std::shared_ptr<Mesh> fullGluedMesh;
  // The stripe's places at ratios 0 and 1. Without them it stays where it is.
  Ref<SceneObject> initialTransform;
  Ref<SceneObject> stripePosition;
  float ratio = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Vec3 _regularScale{1};
};

struct BlendShapeProcessor {
  void Describe(Fields& fields);
  void Update(SkinnedMeshRenderer& renderer, float ratio) const;

  int index = 0;
  float startValue = 0;
  float endValue = 0;
};

/// Moves some shapes while the ratio passes through a window. An empty window is a jump.
struct CurlingEyelashProcessor {
  void Describe(Fields& fields);
  void Update(SkinnedMeshRenderer& renderer, float ratio);
  void Reset() { currentRatio = 0; }

  std::vector<BlendShapeProcessor> blendShapeProcessors;
  float startRatio = 0;
  float completeRatio = 1;
  float currentRatio = 0;
};

/// Curls the target eye's lashes in stages, by one ratio.
class LashLiftingCurledEyelash : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("curlingEyelashProcessors", curlingEyelashProcessors); }
  /// Takes the eye that is being treated.
  void Init();
  void Curl();

  std::vector<CurlingEyelashProcessor> curlingEyelashProcessors;
  float ratio = 0;
  bool CanCurl = false;
  Ref<::SkinnedMeshRenderer> SkinnedMeshRenderer;

 private:
  void OnUpdate() override {
    if (CanCurl) Curl();
  }
};
