/*
 * Hands the interface's component classes to the type registry, group by group, and the coin save
 * data to the separate registry of saved records. The includes above are there because the classes
 * are named as template arguments.
 */
#include "framework/ui/types.h"

#include "framework/ui/animations.h"
#include "framework/ui/coins.h"
#include "framework/ui/generic_text.h"
#include "framework/ui/guide_ui.h"
#include "framework/ui/guides.h"
#include "framework/ui/loading_screen.h"
#include "framework/ui/options_panel.h"
#include "framework/ui/progress_bar.h"
#include "framework/ui/reward_buttons.h"
#include "framework/ui/save_banner.h"
#include "framework/ui/ui_manager.h"
#include "platform/data/types.h"

// Registration goes by explicit lists: including a header here does not register its classes, so a
// new component has to be named in one of the calls too.
void RegisterInterfaceTypes() {
  Types::Register<KZ_UISystem_UIManager, KZ_UISystem_UIScreen, KZ_UISystem_UIElement, KZ_UISystem_AnimatedUIElement,
                  KZ_UIComponents_UIButton, KZ_UI_OptionsPanel, KZ_UIComponents_LoadingScreenInitializer,
                  KZ_UIComponents_FakeLoadingScreenInitializer>();
  Types::Register<KZ_UIComponents_Animation_FadeAnim, KZ_UIComponents_Animation_MoveAtOpenAnim,
                  KZ_UIComponents_Animation_ScaleAnim, KZ_UIComponents_Animation_TransformScale, UIMask>();
  Types::Register<KZ_UIComponents_GenericText, KZ_UIComponents_ProgressBar, KZ_UIComponents_ProgressBarText,
                  KZ_UIComponents_SliderUI>();
  Types::Register<KZ_Coinsystem_CoinManager, KZ_Coinsystem_CounterUI, KZ_CoinSystem_TextCounter, KZ_Coinsystem_CoinUI,
                  KZ_Coinsystem_CoinCollectUi>();
  // Derived buttons are listed beside their base `KZ_UIComponents_LevelButton`, because naming a
  // base class does not name the classes derived from it.
  Types::Register<KZ_UIComponents_LevelButton, KZ_UIComponents_NoThanksButton, KZ_UIComponents_BonusScaleButton,
                  KZ_UIComponents_LoadCurrentProgressionButton, KZ_UIComponents_UICoinEndLevelCounter,
                  KZ_UIComponents_UiEndLevelControl>();
  Types::Register<KZ_Guide_GuideWithTypeUI, KZ_Guide_Instructions, KZ_Guide_Guide, KZ_Guide_GuideUIElementActivator,
                  KZ_Guide_GuideWithTypeUIActivator, KZ_Guide_GuidesManager, KZ_Guide_ButtonInstructions,
                  KZ_Guide_HandPath>();
  Types::Register<SaveBanner>();
  // This one is data to be saved and not a component, hence the other registry.
  SavedRecords::Register<KZ_Coinsystem_CoinSaveData>();
}
