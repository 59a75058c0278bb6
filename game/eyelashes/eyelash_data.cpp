/*
 * Names the members of each step's data to `Fields`, under keys spelled exactly like the members.
 * The holder names seven groups, and each group is a plain struct with a Describe of its own that
 * names the references inside it. The headers included here complete types that the data header
 * only declares.
 */
#include "game/eyelashes/eyelash_data.h"

#include "game/eyelashes/brushed_lashes.h"
#include "game/eyelashes/extension_spots.h"
#include "game/tools/lifting_brush.h"
#include "platform/physics/collider.h"

void EyelashDataHolder::Describe(Fields& fields) {
  fields.Add("eyelashBrushingData", eyelashBrushingData);
  fields.Add("eyelashCleaningData", eyelashCleaningData);
  fields.Add("eyelashPaintingData", eyelashPaintingData);
  fields.Add("eyelashRemovingData", eyelashRemovingData);
  fields.Add("eyelashExtentionData", eyelashExtentionData);
  // The capital at the start belongs to the key, as it does to the member, unlike in the
  // neighbouring entries.
  fields.Add("EyelashRingStateData", EyelashRingStateData);
  fields.Add("eyelashLiftingData", eyelashLiftingData);
}

void EyelashBrushingData::Describe(Fields& fields) {
  fields.Add("BrushedEyelashColliderHolder", BrushedEyelashColliderHolder);
}

void EyelashCleaningData::Describe(Fields& fields) {
  fields.Add("dirtyThings", dirtyThings);
  fields.Add("cleaningBubbles", cleaningBubbles);
}

void EyelashPaintingData::Describe(Fields& fields) {
  fields.Add("paintingMeshCollider", paintingMeshCollider);
  fields.Add("PainterEyeleshTriggerHolder", PainterEyeleshTriggerHolder);
  fields.Add("mascaraUpProviders", mascaraUpProviders);
}

void EyelashRemovingData::Describe(Fields& fields) { fields.Add("removableEyelashHolder", removableEyelashHolder); }

void EyelashExtentionData::Describe(Fields& fields) {
  // The member shares its name with its class, which is why the header writes the type with a
  // leading `::`.
  fields.Add("AddedEyelashColliderHolder", AddedEyelashColliderHolder);
}

void EyelashRingStateData::Describe(Fields& fields) {
  fields.Add("eyelashPieceColliderHolder", eyelashPieceColliderHolder);
  fields.Add("fingerPosition", fingerPosition);
}

void EyelashLiftingData::Describe(Fields& fields) { fields.Add("lashLiftingPositions", lashLiftingPositions); }
