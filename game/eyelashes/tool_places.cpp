/*
 * Looks up where a tool works and waits at an eye, and which camera watches it. The static helper
 * finds the eye through the running treatment and asks its provider, which fills gaps in the
 * tool's entry from the defaults. Separately, a mirroring component turns left-eye places into
 * right-eye ones.
 */
#include "game/eyelashes/tool_places.h"

#include "framework/services/cameras.h"
#include "game/eyelashes/eyelash.h"
#include "game/treatment/treatment.h"
#include "platform/physics/collider.h"

void EyelashInOutToolData::Describe(Fields& fields) {
  fields.Add("inPosition", inPosition);
  fields.Add("outPosition", outPosition);
  fields.Add("cameraControl", cameraControl);
}

void EyelashToolDataProvider::BrushingData::Describe(Fields& fields) {
  fields.Add("eyebrowClosestTransforms", eyebrowClosestTransforms);
  fields.Add("meshCollider", meshCollider);
  fields.Add("upProviders", upProviders);
}

void EyelashToolDataProvider::Describe(Fields& fields) {
  fields.Require("defaultData", defaultData);
  fields.Add("toolPositions", toolPositions);
  fields.Add("brushingData", brushingData);
}

EyelashInOutToolData& EyelashToolDataProvider::GetToolData(ToolType toolType) {
  // The first entry with the key wins. The result refers to the stored data, so a caller's changes
  // to it last.
  for (auto& [key, value] : toolPositions) {
    if (key == toolType) return FillEmptyFields(value);
  }
  return defaultData;
}

EyelashInOutToolData& EyelashToolDataProvider::FillEmptyFields(EyelashInOutToolData& data) const {
  // The default is written into the entry itself, so a later change of defaultData does not reach
  // a field filled here.
  if (!data.inPosition) data.inPosition = defaultData.inPosition;
  if (!data.outPosition) data.outPosition = defaultData.outPosition;
  if (!data.cameraControl) data.cameraControl = defaultData.cameraControl;
  return data;
}

Eyelash& EyelashDataHelper::GetEyelash(EyeSide eyeSide) { return Treatment().GetEyelash(eyeSide); }

EyelashInOutToolData& EyelashDataHelper::GetEyelashToolData(EyeSide eyeSide, ToolType toolType) {
  return GetEyelash(eyeSide).eyelashToolDataProvider->GetToolData(toolType);
}

// Mirroring each local place and turn mirrors the whole tree: x = 0.2 becomes -0.2, and a turn of
// 30 degrees about y becomes -30, while one about x stays. A second call would undo the first.
void TransformMirrorer::MirrorTransforms() {
  for (SceneObject* object : Owner().Subtree(Inactive::Include)) {
    object->SetLocalPosition(Mirror(object->LocalPosition()));
    object->SetLocalRotation(Mirror(object->LocalRotation()));
  }
}
