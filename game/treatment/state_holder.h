/*
 * Gives the treatment's steps one shared struct through which they reach the objects of the loaded
 * scene. Describe lists the members for the data under their own names, and code then reads them
 * directly or, for the lashes, by side through GetEyelash. VelmoraGameStateManager keeps the
 * struct as miniGameData, and Treatment() hands it out.
 */
#pragma once

#include "game/character/movement.h"
#include "game/common/eye_side.h"
#include "game/treatment/mini_game.h"

// Declarations are enough for the Ref and shared_ptr members, so code that calls into a tool or a
// lash has to include that class's own header.
class Animator;
class Eyelash;
class FingerWithRing;
class LashLiftStateHolder;
class Material;
class Tool_AdderTweezer;
class EyelidMakeUpStateHolder;
class LipsMakeUpStateHolder;
class PaintingStateData;
class Tool_CleaningBrush;
class Tool_CleaningSpray;
class Tool_EyelashBrush;
class Tool_LashCurler;
class Tool_RemoverTweezer;
class Tool_Ring;
class VelmoraCharacter;

/// The treatment's way into its scene: the client, and each step's root object and tools.
struct StateHolder : MiniGamesBaseStateHolder {
  void Describe(Fields& fields);

  // The const covers the holder alone: the lash that comes back can be changed.
  Eyelash& GetEyelash(EyeSide eyeSide) const;
  /// The left, then the right.
  std::vector<Eyelash*> GetEyelashes() const { return {&GetEyelash(EyeSide::Left), &GetEyelash(EyeSide::Right)}; }

  Ref<VelmoraCharacter> velmoraCharacter;
  CharacterInOutPositions characterInOutPositions;
  Ref<Eyelash> leftEyelash;
  Ref<Eyelash> rightEyelash;

  Ref<SceneObject> removingState;
  Ref<Tool_RemoverTweezer> ToolRemoverTweezer;
  Ref<SceneObject> addingState;
  Ref<Tool_AdderTweezer> ToolAdderTweezer;
  Ref<SceneObject> ringState;
  Ref<Tool_Ring> ToolRing;
  Ref<FingerWithRing> fingerWithRing;

  EyeSideDataProvider<Ref<Animator>> sticker;
  Ref<SceneObject> brushingState;
  Ref<Tool_EyelashBrush> toolEyelashBrush;
  Ref<SceneObject> cleaningState;
  Ref<Tool_CleaningSpray> ToolCleaningSpray;
  Ref<Tool_CleaningBrush> toolCleaningBrush;
  // The leading :: names the class, which the member of the same name hides inside this struct.
  Ref<::PaintingStateData> PaintingStateData;
  Ref<::PaintingStateData> PaintingStateV2Data;

  Ref<EyelidMakeUpStateHolder> eyelidMakeUpStateHolder;
  Ref<LipsMakeUpStateHolder> lipsMakeUpStateHolder;
  Ref<SceneObject> paintMirror;

  Ref<SceneObject> curlingState;
  Ref<Tool_LashCurler> ToolLashCurler;
  Ref<LashLiftStateHolder> lashLiftStateHolder;

  Ref<SceneObject> eyeChangeState;
  std::vector<std::shared_ptr<Material>> eyeTypes;  ///< The lenses, then the natural eyes.
  int defaultEyeCount = 7;
  int defaultEyeIndex = 0;  ///< Which of the natural eyes the client came with.
  Ref<SceneObject> endLevelPoseState;
};
