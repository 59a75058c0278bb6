/*
 * Supplies the battle's part of a mini-game state machine: it turns the level's steps into state
 * types, finds the data and objects of the running step, and stages the start, theme and end
 * screens. The running step is known by `stateName`, which is matched against the names that
 * `ChooseBattleStateName` builds, so the two must agree. The screen methods return a number of
 * seconds to their caller and do not wait themselves.
 */
#include "game/battle/battle.h"

#include "framework/events/events.h"
#include "framework/services/audio.h"
#include "game/battle/opponent.h"
#include "game/battle/receivers.h"
#include "game/battle/steps.h"
#include "game/battle/theme_screen.h"
#include "game/character/timelines.h"
#include "platform/render/render_texture.h"
#include "platform/ui/image.h"

namespace {

using Manager = MiniGameChooseBattleGameStateManager;
using enum ChooseBattleStates;

constexpr float kCompetitorSeconds = 3;
constexpr float kThemeSeconds = 2;
constexpr float kCountingSeconds = 4.5f;

// Being `[[noreturn]]`, it lets the functions that end with it go without a return value there.
[[noreturn]] void ThrowUnknownStep() { throw std::out_of_range("typeEnum is no step of a battle"); }

}  // namespace

MiniGameChooseBattleBaseChooseObjectReceiver& MiniGameChooseBattleBaseStateData::UpgradeChooseBarReceiver() {
  // Looked up on first use and kept, so later calls do not search the children again.
  if (!_upgradeChooseBarReceiver) {
    _upgradeChooseBarReceiver = Owner().GetComponentInChildren<MiniGameChooseBattleBaseChooseObjectReceiver>();
  }
  return *_upgradeChooseBarReceiver;
}

void MiniGameChooseBattleStateHolder::Describe(Fields& fields) {
  fields.Require("clothesStateData", clothesStateData);
  fields.Require("propsStateData", propsStateData);
  fields.Require("hairStateData", hairStateData);
  fields.Require("lipsStateData", lipsStateData);
  fields.Require("makeUpStateData", makeUpStateData);
  fields.Require("character", character);
  fields.Require("characterRenderTexture", characterRenderTexture);
  fields.Require("aiRenderTexture", aiRenderTexture);
  fields.Require("aiSpawnParent", aiSpawnParent);
  fields.Require("themeCanvas", themeCanvas);
}

MiniGameChooseBattleBaseStateData& MiniGameChooseBattleStateHolder::StateData(ChooseBattleStates step) const {
  // The order must mirror `ChooseBattleStates`, whose value is the index: `MakeUp` is 0, `Hair` is
  // 2, `Props` is 4. Reordering the enum alone would hand out another step's data without any
  // error.
  const std::array inStepOrder{makeUpStateData, lipsStateData, hairStateData, clothesStateData, propsStateData};
  return *inStepOrder.at(static_cast<size_t>(step));
}

std::string ChooseBattleStateName(ChooseBattleStates step) { return "ChooseBattle" + EnumName(step) + "State"; }

Ref<Manager> Manager::ChooseBattleStateManagerInstance() {
  // The cast gives null when the current manager is of another mini-game.
  return dynamic_cast<Manager*>(GameStateManager::CurrentMiniGameStateManager.Get());
}

ChooseBattleStates Manager::GetChooseBattleState(const std::string& typeEnum) {
  for (const ChooseBattleStates step : {MakeUp, Lips, Hair, Clothes, Props}) {
    // Compares whole built names instead of cutting the string apart, so the format is written
    // down in one place. "ChooseBattleLipsState" differs from the name for `MakeUp` and then
    // matches the one for `Lips`. A new step has to be added to the list above, or its name will
    // throw.
    if (ChooseBattleStateName(step) == typeEnum) return step;
  }
  ThrowUnknownStep();
}

void Manager::Describe(Fields& fields) {
  MiniGamesBaseGameStateManager::Describe(fields);
  fields.Require("levelDataProvider", levelDataProvider);
}

MiniGameChooseBattleBaseStateData& Manager::GetChooseBattleStateData() const {
  return miniGameData.StateData(GetChooseBattleState(stateName));
}

MiniGameChooseBattleCharacter::Items Manager::GetChooseBattleStateObjects() const {
  const ChooseBattleStates step = GetChooseBattleState(stateName);
  if (step == Clothes) return miniGameData.character->clothes;
  if (step == Hair) return miniGameData.character->hairs;
  if (step == Props) return miniGameData.character->props;
  return {};
}

float Manager::DoTranstitionScreen() {
  KZ_Events_ShowUIItemEvent::Send(kStartScreenId);
  SetDoStartAnimation.Emit();
  return kCompetitorSeconds;
}

float Manager::DoThemeSelection() {
  const ThemeAsset& theme = *chooseBattleLevelData().themeAsset;
  KZ_Events_HideUIItemEvent::Send(kStartScreenId);
  KZ_Events_ShowUIItemEvent::Send(kThemeScreenId);
  // Sent after the show event, because the sprite is meant for the screen which that event brings
  // up.
  CompetitorThemeSelectionUI::SetThemeSprite.Emit(theme.themeSprite);
  miniGameData.themeCanvas->sprite = theme.sceneBackgroundSprite;
  return kThemeSeconds;
}

float Manager::DoEndScreen() {
  MiniGameChooseBattleStateHolder& holder = miniGameData;
  KZ_Events_ShowUIItemEvent::Send(kEndScreenId);
  holder.character->characterTimelineController->PlayChooseBattleAnim("Idle");
  // The opponent's model is made from the player's only here, so the calls below that dereference
  // `aiCharacter` cannot move above this line.
  holder.aiCharacter = CharacterAIHelper::CreateFrom(*holder.character, *holder.aiSpawnParent);
  CharacterAIHelper::SetUp(*holder.aiCharacter);
  CharacterCameraHelper::StartShooting(*holder.character);
  CharacterCameraHelper::StartShooting(*holder.aiCharacter);
  // Each model is shot into a texture of its own, which keeps the two pictures apart.
  CharacterCameraHelper::SetTargetTexture(*holder.character, holder.characterRenderTexture);
  CharacterCameraHelper::SetTargetTexture(*holder.aiCharacter, holder.aiRenderTexture);
  // Sent last, once both models have been set up and given their textures.
  SetDoStartAnimation.Emit();
  return kCountingSeconds;
}

void Manager::CollectLevelData() {
  // Cleared first, so that collecting again replaces the steps instead of appending them. The
  // level's list sets both choice and order: one with only `Hair` and `Props` gives those two
  // states.
  miniGameStates.clear();
  for (const auto& step : chooseBattleLevelData().miniGamesStateList) miniGameStates.push_back(step.stateType);
}

void Manager::SetBackgroundMusic() {
  KZ_Audio_Manager::Instance().PlayBackgroundSound(Sound::BackgroundChooseBattle, true);
}

StateType Manager::GetEndState() const { return StateType::Of<MiniGameChooseBattleEndState>(); }

StateType Manager::GetGameType(ChooseBattleStates step) const {
  // There is no default case, so compilers can warn when a new step lacks one; a value outside the
  // enum falls through to the throw.
  switch (step) {
    case MakeUp:
      return StateType::Of<MiniGameChooseBattleMakeUpState>();
    case Lips:
      return StateType::Of<MiniGameChooseBattleLipsState>();
    case Hair:
      return StateType::Of<MiniGameChooseBattleHairState>();
    case Clothes:
      return StateType::Of<MiniGameChooseBattleClothesState>();
    case Props:
      return StateType::Of<MiniGameChooseBattlePropsState>();
  }
  ThrowUnknownStep();
}
