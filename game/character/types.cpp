/*
 * Adds the character's classes to the `Types` registry through `RegisterCharacterTypes`. The calls
 * are grouped by subject: the character and her movement, the face and its guides, the timelines
 * and what plays them, the parts that can be customised, and the eyelashes. A new class still
 * compiles when it is left out of these lists, but nothing here registers it then.
 */
#include "game/character/types.h"

#include "game/character/character.h"
#include "game/character/face.h"
#include "game/character/face_guides.h"
#include "game/character/movement.h"
#include "game/character/outfits.h"
#include "game/character/timeline_players.h"
#include "game/character/timelines.h"
#include "platform/data/types.h"

void RegisterCharacterTypes() {
  Types::Register<VelmoraCharacter, CharacterAnimator, CharacterMovement, CharacterFacePositionsForAutoComplete>();
  Types::Register<FaceWithBlendshapes, VeinData, CharacterFaceGuide, CharacterFaceGuideController>();
  Types::Register<CharacterTimelineController, TimelineBlendDirector, TimelineBlendMixer, PlayRandomTimeline,
                  ButtonClickedSource, PlayTimelinesOnButtonClick, TimelineBlendStateBehavior>();
  Types::Register<CharacterCustomizer, CharactersDataHolder, HairEyebrowMaterialRelationsData, Hair, Shirt, Pants, Shoe,
                  Glasses, Eyebrow, Eye, LipCustomizable, Skin>();
  Types::Register<CharacterEyelashCreator, EyelashContainer, EyelashData>();
}
