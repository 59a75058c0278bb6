/*
 * Registers the eyelash component classes with the platform's type registry, all through one
 * function.
 */
#include "game/eyelashes/types.h"

#include "game/eyelashes/bends.h"
#include "game/eyelashes/brushed_lashes.h"
#include "game/eyelashes/extension_spots.h"
#include "game/eyelashes/eyelash.h"
#include "game/eyelashes/eyelash_data.h"
#include "game/eyelashes/grime.h"
#include "game/eyelashes/lash_rider.h"
#include "game/eyelashes/level_set_up.h"
#include "game/eyelashes/lifting_effects.h"
#include "game/eyelashes/old_lashes.h"
#include "game/eyelashes/shapes_morpher.h"
#include "game/eyelashes/soft_body.h"
#include "game/eyelashes/spray_intro.h"
#include "game/eyelashes/tool_places.h"
#include "platform/data/types.h"

void RegisterEyelashTypes() {
  Types::Register<Eyelash, EyelashDataHolder, EyelashToolDataProvider, TransformMirrorer, LevelSetUpAutomizer>();
  // EyelashBone is not in the list: it is no component, and EyelashSoftBodyController builds its
  // links itself.
  Types::Register<LashRider, KZ_Objects_Eyelash_RemoveableEyelash, RemoveableEyelashHolder,
                  EyelashSoftBodyController>();
  Types::Register<AddedEyelashColliderHolder, EyelashPieceCollider, EyelashPieceColliderHolder, EyelashPieceOfRingState,
                  BonePosition, PickedEyelashPosition, SettedBoneRotations, ExtensionEyelash>();
  // The processors of LashLiftingCurledEyelash are absent for a like reason: they are plain
  // structs that the component holds by value and describes as one of its fields.
  Types::Register<LashLiftingGlue, LashLiftingCurledEyelash, ShapesMorpher>();
  Types::Register<BrushedEyelashColliderHolder, KZ_Objects_Eyelash_BrushedEyelash, Foam, Dirt, KZ_Objects_Spray>();
  Types::Register<PainterEyelashBlendShapeSetUp, PaintingEyelashBlendShapeTrigger>();
}
