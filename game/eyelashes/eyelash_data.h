#pragma once

#include "platform/scene/component.h"

class AddedEyelashColliderHolder;
class BrushedEyelashColliderHolder;
class Collider;
class EyelashPieceColliderHolder;
class LashLiftingPositions;

// What each step needs of one eye. The objects hang below the eye's `Eyelash`, and so stay with the client.

struct EyelashBrushingData {
  void Describe(Fields& fields);

  Ref<::BrushedEyelashColliderHolder> BrushedEyelashColliderHolder;
};

struct EyelashCleaningData {
  void Describe(Fields& fields);

  Ref<SceneObject> dirtyThings;
  Ref<SceneObject> cleaningBubbles;
};

struct EyelashPaintingData {
  void Describe(Fields& fields);

  Ref<Collider> paintingMeshCollider;  ///< Where the wand counts as on the lashes of the open eye.
  Ref<SceneObject> PainterEyeleshTriggerHolder;
  std::vector<Ref<SceneObject>> mascaraUpProviders;
};

struct EyelashRemovingData {
  void Describe(Fields& fields);

  Ref<SceneObject> removableEyelashHolder;
};

struct EyelashExtentionData {
  void Describe(Fields& fields);

  Ref<::AddedEyelashColliderHolder> AddedEyelashColliderHolder;
};

struct EyelashRingStateData {
  void Describe(Fields& fields);

  Ref<EyelashPieceColliderHolder> eyelashPieceColliderHolder;
  Ref<SceneObject> fingerPosition;  ///< Of the glue on the hand.
};

struct EyelashLiftingData {
  void Describe(Fields& fields);

  Ref<LashLiftingPositions> lashLiftingPositions;
};

class EyelashDataHolder : public Component {
 public:
  void Describe(Fields& fields) override;

  EyelashBrushingData eyelashBrushingData;
  EyelashCleaningData eyelashCleaningData;
  EyelashPaintingData eyelashPaintingData;
  EyelashRemovingData eyelashRemovingData;
  EyelashExtentionData eyelashExtentionData;
  ::EyelashRingStateData EyelashRingStateData;
  EyelashLiftingData eyelashLiftingData;
};
