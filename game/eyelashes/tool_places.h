#pragma once

#include "framework/core/key_value_pair.h"
#include "game/common/eye_side.h"
#include "game/common/tool_type.h"
#include "platform/scene/component.h"

class Collider;
class Eyelash;
class KZ_CameraSystem_CameraController;

/// Where a tool works at one eye, where it waits out of sight, and the camera that watches it.
struct EyelashInOutToolData {
  void Describe(Fields& fields);

  Ref<SceneObject> inPosition;
  Ref<SceneObject> outPosition;
  Ref<KZ_CameraSystem_CameraController> cameraControl;
};

/// The places of all tools at one eye.
class EyelashToolDataProvider : public Component {
 public:
  struct BrushingData {
    void Describe(Fields& fields);

    std::vector<Ref<SceneObject>> eyebrowClosestTransforms;  ///< Where the brush waits above each group of lashes.
    Ref<Collider> meshCollider;                              ///< What it slides on.
    std::vector<Ref<SceneObject>> upProviders;
  };

  void Describe(Fields& fields) override;

  /// What the tool's entry leaves out, or all of it when it has none, comes from `defaultData`.
  EyelashInOutToolData& GetToolData(ToolType toolType);
  EyelashInOutToolData& FillEmptyFields(EyelashInOutToolData& data) const;

  EyelashInOutToolData defaultData;
  std::vector<KZ_Core_KeyValuePair<ToolType, EyelashInOutToolData>> toolPositions;
  BrushingData brushingData;
};

/// The eyes of the client who is being treated.
class EyelashDataHelper {
 public:
  static Eyelash& GetEyelash(EyeSide eyeSide);
  static EyelashInOutToolData& GetEyelashToolData(EyeSide eyeSide, ToolType toolType);
};

/// Turns places that are written for the left eye into the right eye's, by mirroring across x = 0. Meshes are not
/// mirrored.
class TransformMirrorer : public Component {
 public:
  /// Mirrors every object below its own; it does so itself when it is created.
  void MirrorTransforms();
  static Vec3 Mirror(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
  static Quat Mirror(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }

 private:
  void OnCreate() override { MirrorTransforms(); }
};
