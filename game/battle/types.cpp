/*
 * Registers the battle's types by naming them as template arguments, group by group: option enums,
 * data, managers, models, the options bar with its countdown, the start and competitor screens,
 * and the results. A new battle type that needs registering has to be added to one of the lists,
 * with its header included above.
 */
#include "game/battle/types.h"

#include "game/battle/battle.h"
#include "game/battle/competitor_screens.h"
#include "game/battle/game_states.h"
#include "game/battle/opponent.h"
#include "game/battle/option_bar.h"
#include "game/battle/receivers.h"
#include "game/battle/result_screens.h"
#include "game/battle/start_screen.h"
#include "game/battle/theme_screen.h"
#include "game/battle/time_bar.h"
#include "platform/data/types.h"

void RegisterBattleTypes() {
  Types::Register<MiniGameChooseBattleMakeUpUpgradeTypeEnum, MiniGameChooseBattleLipsUpgradeTypeEnum,
                  MiniGameChooseBattleHairUpgradeTypeEnum, MiniGameChooseBattleClothesUpgradeTypeEnum,
                  MiniGameChooseBattlePropsUpgradeTypeEnum>();
  Types::Register<ChooseBattleCharacterData, CompetitorScreenProfiles, ThemeAsset,
                  MiniGameChooseBattleLevelDataHolder>();
  Types::Register<GameStateManagerChooseBattle, MiniGameChooseBattleGameStateManager,
                  MiniGameChooseBattleLevelDataProvider, MiniGameChooseBattleBaseStateData>();
  Types::Register<MiniGameChooseBattleCharacter, MiniGameChooseBattleAICharacter, MiniGameChooseBattleObject,
                  MiniGameChooseBattleDefaultObject, MiniGameChooseBattleEyesMakeupUpgrade,
                  MiniGameChooseBattleLipsMakeupUpgrade>();
  // Both skin receivers are named, while their shared base ChooseBattleOverlayReceiver is not; the
  // plain receiver they also derive from is named as a type in its own right.
  Types::Register<MiniGameChooseBattleBaseUiChooseBarControl, MiniGameChooseBattleBaseChooseBarButton,
                  MiniGameChooseBattleBaseChooseObjectReceiver, MiniGameChooseBattleMakeUpChooseObjectReceiver,
                  MiniGameChooseBattleLipsChooseObjectReceiver, MiniGameChooseBattleTimeBar, TimeBarWarning>();
  Types::Register<ChooseBattleUiStartScreen, ChooseBattleSkipLevelButton, CompetitorUI, CompetitorUIDataHolder,
                  CompetitorStartScreen, CompetitorEndScreen, UIAnimationWithAnimator, CompetitorThemeSelectionUI>();
  // ResultData is held by value inside UIThemeBackGroundSetter and has no entry of its own here.
  Types::Register<UIThemeBackGroundSetter, CompetitorLevelEndScreenHolder, ChooseBattleEndScreenPanel>();
}
