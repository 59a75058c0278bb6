#include "game/battle/opponent.h"

#include "game/battle/battle.h"
#include "game/character/timelines.h"

namespace {

void WearOpponentsPicks(MiniGameChooseBattleCharacter& character) {
  for (const BattleOption& pick : Battle().chooseBattleLevelData().GetAIChoices()) character.SetUpgrade(pick);
}

}  // namespace

MiniGameChooseBattleCharacter& CharacterAIHelper::CreateFrom(const MiniGameChooseBattleCharacter& character,
                                                             SceneObject& parent) {
  constexpr float kAboutTurn = 180;
  SceneObject& copy = character.Owner().Clone(&parent);
  copy.SetLocalPosition(Vec3(0));
  copy.SetLocalRotation(glm::angleAxis(glm::radians(kAboutTurn), kUp));
  for (auto* item : copy.GetComponentsInChildren<MiniGameChooseBattleDefaultObject>()) item->Owner().SetActive(false);
  return copy.RequireComponent<MiniGameChooseBattleCharacter>();
}

void CharacterAIHelper::SetUp(MiniGameChooseBattleCharacter& character) {
  character.FaceTextureDataProvider().ClearAll();
  WearOpponentsPicks(character);
  character.characterTimelineController->PlayChooseBattleAnim("Idle");
}

void MiniGameChooseBattleAICharacter::PrepareShooting() {
  SetRenderCameraInPlace();
  Owner().SetActive(true);
  WearOpponentsPicks(*this);
  characterTimelineController->IdlePose();
}
