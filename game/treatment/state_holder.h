#pragma once

#include "game/character/movement.h"
#include "game/eyelashes/eye_side.h"
#include "game/treatment/mini_game.h"

class Eyelash;
class Tool_LashCurler;
class VelmoraCharacter;

/// The treatment's way into its scene: the client, and each step's root object and tools.
struct StateHolder : MiniGamesBaseStateHolder {
  void Describe(Fields& fields);

  Eyelash& GetEyelash(EyeSide eyeSide) const;
  /// The left, then the right.
  std::vector<Eyelash*> GetEyelashes() const { return {&GetEyelash(EyeSide::Left), &GetEyelash(EyeSide::Right)}; }

  Ref<VelmoraCharacter> velmoraCharacter;
  CharacterInOutPositions characterInOutPositions;
  Ref<Eyelash> leftEyelash;
  Ref<Eyelash> rightEyelash;

  Ref<SceneObject> curlingState;
  Ref<Tool_LashCurler> ToolLashCurler;
};
