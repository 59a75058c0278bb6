/*
 * Dresses a model in the opponent's picks, in one of two ways. CreateFrom clones the player's
 * model and SetUp then dresses the copy, while a model already in the scene dresses herself in
 * PrepareShooting. Both put the picks on through WearOpponentsPicks.
 */
#include "game/battle/opponent.h"

#include "framework/core/collections.h"
#include "game/battle/battle.h"
#include "game/character/timelines.h"
#include "game/levels/level_counters.h"

namespace {

void WearOpponentsPicks(MiniGameChooseBattleCharacter& character, const ChooseBattleLevelData& level) {
  for (const BattleOption& pick : level.GetAIChoices()) character.SetUpgrade(pick);
}

}  // namespace

MiniGameChooseBattleCharacter& CharacterAIHelper::CreateFrom(const MiniGameChooseBattleCharacter& character,
                                                             SceneObject& parent) {
  constexpr float kAboutTurn = 180;
  SceneObject& copy = character.Owner().Clone(&parent);
  copy.SetLocalPosition(Vec3(0));
  copy.SetLocalRotation(glm::angleAxis(glm::radians(kAboutTurn), kUp));
  // The default items are switched off in the copy alone, and stay there inactive.
  for (auto* item : copy.GetComponentsInChildren<MiniGameChooseBattleDefaultObject>()) item->Owner().SetActive(false);
  return copy.RequireComponent<MiniGameChooseBattleCharacter>();
}

void CharacterAIHelper::SetUp(MiniGameChooseBattleCharacter& character) {
  // This has to come before the picks: it empties all slots in use, and would take the opponent's
  // own make-up off again.
  character.FaceTextureDataProvider().ClearAll();
  WearOpponentsPicks(character, Battle().chooseBattleLevelData());
  character.characterTimelineController->PlayChooseBattleAnim("Idle");
}

void MiniGameChooseBattleAICharacter::Describe(Fields& fields) {
  MiniGameChooseBattleCharacter::Describe(fields);
  fields.Add("battles", battles);
}

void MiniGameChooseBattleAICharacter::PrepareShooting() {
  SetRenderCameraInPlace();
  Owner().SetActive(true);
  WearOpponentsPicks(*this, Opposed());
  characterTimelineController->IdlePose();
}

const ChooseBattleLevelData& MiniGameChooseBattleAICharacter::Opposed() const {
  // The battle under way is asked for only when no table is set, so with a table she can be
  // dressed in a scene that has no battle.
  if (!battles) return Battle().chooseBattleLevelData();
  return KZ_Utility_CollectionHelper::GetModularItem(battles->levelsData,
                                                     ProgressionHelper::MiniGameChooseBattleGameCoreProgression());
}
