#pragma once

#include "game/battle/battle_levels.h"
#include "game/battle/character.h"
#include "game/treatment/mini_game.h"

class Image;
class MiniGameChooseBattleBaseChooseObjectReceiver;

/// On the object that is active during one step, with that step's receiver on or below it.
class MiniGameChooseBattleBaseStateData : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("defaultObject", defaultObject); }
  SceneObject& StateGameObject() const { return Owner(); }
  MiniGameChooseBattleBaseChooseObjectReceiver& UpgradeChooseBarReceiver();

  Ref<SceneObject> defaultObject;  ///< What the model wears until the first pick; may be unset.

 private:
  Ref<MiniGameChooseBattleBaseChooseObjectReceiver> _upgradeChooseBarReceiver;
};

struct MiniGameChooseBattleStateHolder : MiniGamesBaseStateHolder {
  void Describe(Fields& fields);
  MiniGameChooseBattleBaseStateData& StateData(ChooseBattleStates step) const;

  Ref<MiniGameChooseBattleBaseStateData> clothesStateData, propsStateData, hairStateData, lipsStateData,
      makeUpStateData;
  Ref<MiniGameChooseBattleCharacter> character;
  Ref<MiniGameChooseBattleCharacter> aiCharacter;  ///< Made when the battle ends.
  std::shared_ptr<RenderTexture> characterRenderTexture, aiRenderTexture;
  Ref<SceneObject> aiSpawnParent;
  Ref<Image> themeCanvas;
};

/// "ChooseBattleHairState": a step's name, which is also the id of its bar and the name of its camera.
std::string ChooseBattleStateName(ChooseBattleStates step);

/// Plays a battle: the player dresses the model step by step against the clock, and then the likes are compared.
class MiniGameChooseBattleGameStateManager
    : public MiniGamesBaseGameStateManager<ChooseBattleStates, MiniGameChooseBattleStateHolder> {
 public:
  static constexpr const char* kStartScreenId = "CompetitorScreenStart";
  static constexpr const char* kThemeScreenId = "ThemeSelectionScreen";
  static constexpr const char* kEndScreenId = "CompetitorScreenEnd";

  /// Tells the competitor screen that has just been shown to begin.
  static inline Signal<> SetDoStartAnimation;
  /// Null unless the loaded core is a battle.
  static Ref<MiniGameChooseBattleGameStateManager> ChooseBattleStateManagerInstance();
  /// Throws `std::out_of_range` for a name that is no step's.
  static ChooseBattleStates GetChooseBattleState(const std::string& typeEnum);

  void Describe(Fields& fields) override;
  const ChooseBattleLevelData& chooseBattleLevelData() const { return levelDataProvider->GetCurrentLevelData(); }

  // Of the running step. Make-up and lips have no objects.
  MiniGameChooseBattleBaseStateData& GetChooseBattleStateData() const;
  MiniGameChooseBattleCharacter::Items GetChooseBattleStateObjects() const;

  // Each shows a screen, and gives the seconds that it needs.
  float DoTranstitionScreen();
  float DoThemeSelection();
  float DoEndScreen();

  Ref<MiniGameChooseBattleLevelDataProvider> levelDataProvider;
  std::string stateName;

 private:
  void CollectLevelData() override;
  void SetBackgroundMusic() override;
  StateType GetEndState() const override;
  StateType GetGameType(ChooseBattleStates step) const override;
};

/// The machine of the loaded battle. Throws when there is none.
inline MiniGameChooseBattleGameStateManager& Battle() {
  return *MiniGameChooseBattleGameStateManager::ChooseBattleStateManagerInstance();
}
