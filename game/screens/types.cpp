/*
 * Registers the components, screens, buttons and data assets of the game's screens with `Types`,
 * all in one function. The headers above are needed because the lists name the classes themselves
 * as template arguments.
 */
#include "game/screens/types.h"

#include "game/screens/buttons.h"
#include "game/screens/choose_bar.h"
#include "game/screens/days_bar.h"
#include "game/screens/end_level_screen.h"
#include "game/screens/extension_receivers.h"
#include "game/screens/make_up_bars.h"
#include "game/screens/make_up_reminders.h"
#include "game/screens/reminder.h"
#include "game/screens/request_bubble.h"
#include "game/screens/reward_screens.h"
#include "game/screens/round_bar.h"
#include "game/screens/step_choice_bar.h"
#include "game/screens/steps_bar.h"
#include "game/screens/tool_progress_bar.h"
#include "game/screens/tool_shelf.h"
#include "game/screens/unlock_progress.h"
#include "game/screens/unlock_screen.h"
#include "game/screens/upgrade_bar_manager.h"
#include "game/screens/upgrade_bars.h"
#include "platform/data/types.h"

// A new class of these kinds joins by having its header included above and its name put in a list.
// Plain structs that an owner describes as part of its own fields, such as `StateBarData` or
// `ProgressBarInLevel`, are not listed.
void RegisterScreenTypes() {
  // The dots bars, their elements and the asset with the step pictures. Assets and components go
  // through the same call.
  Types::Register<UiDotsBarControl, UiDotsBarElement, KZ_UI_DaysBar, DaysBarController, EyelashStateBar, StateUiBarItem,
                  VelmoraStateUIBarDataHolder>();
  Types::Register<ToolProgressBar, RoundBarControl, RoundBarControlWithStarsSystem, CurlingStateBar>();
  Types::Register<EyelashUIChooseBarControl, EyelashChooseBarButton, UpgradeChooseBar, BarAnimation, RvButtonAdsReady,
                  LockByAdsRvButton>();
  Types::Register<ToolUpgradeBarManager, ReferenceReminderUI>();
  // The name is given as text because this is an instance of a template. An instance for another
  // upgrade type would need a different name to be told apart.
  Types::RegisterAs<UpgradeChooseBarButton<UpgradeTypeEnum>>("UpgradeChooseBarButton");
  Types::Register<EndLevelScreenController, EndLevelRenderCamera, RateUsButton, UIEndLevelPerType, UIEndDayScreen,
                  StarsUI, Bar, BarWithStarInTheEnd, UiEndLevelAnimationControl>();
  Types::Register<UnlockScreenUiControl, UnlockScreenUiObject, UnlockItemsScreen, UnlockScreenControllerWithoutLoading,
                  UnlockScreenShelfAnimator, UnlockSprite>();
  // The make-up types come in sets: a bar, the object to select on it, the receiver of the choice
  // and a reminder. The glitter set below has no reminder.
  Types::Register<EyelinerChooseBar, EyelinerSelectObject, EyelinerObjectReceiver, EyelinerReferenceReminderUI>();
  Types::Register<EyeshadowChooseBar, EyeshadowSelectObject, EyeshadowSelectionReceiver,
                  EyeShadowReferenceReminderUI>();
  Types::Register<SmallEyeshadowChooseBar, SmallEyeshadowSelectObject, SmallEyeshadowSelectionReceiver,
                  SmallEyeShadowReferenceReminderUI>();
  Types::Register<LipstickChooseBar, LipstickChooseBarButton, LipstickChooseBarReceiver, LipstickReferenceReminderUI>();
  Types::Register<GlitterChooseBar, GlitterUIObject, GlitterSelectionReceiver>();
  // `ToolStowageData` is absent because its values live inside `ToolShelfSpritesDataHolder`, which
  // describes them.
  Types::Register<ToolShelf, ToolShelfStowage, ToolShelfButton, ToolShelfSpritesDataHolder>();
  Types::Register<OkayButton, OkayButtonWithChooseBar, OkayButtonWithOutChooseBar, EmptyChooseButton,
                  SkipSecondEyeButton, LevelTapToStartButton, LevelTapToStartButtonCorvane, MiniGameBaseSkipLevelButton,
                  VelmoraSkipLevelButton, VipSkipLevelButton, ObjectHiderIfMainProgressionIsNotEnough>();
  Types::Register<EyelashChooseObjectReceiver, EyelashPieceChooseObjectReceiver>();
  // `StateChooseAsset` is listed beside its holder, unlike `ToolStowageData` above, because it is
  // a data asset itself and the holder only points to it.
  Types::Register<StateChooseAsset, UserChooseStateAssetHolder, UserChooseMechanicChooseButton,
                  UserChooseMechanicChooseBar>();
  Types::Register<CharacterBubble, BubbleItem, ExtentionBubbleItem, EyeShadowBubbleItem, EyelinerBubbleItem,
                  LipstickBubbleItem, MascaraBubbleItem>();
  Types::Register<BrushUpgradeBar, BrushUpgradeButton, BrushUpgradeReceiver, RemoveTweezerUpgradeBar,
                  RemoveTweezerUpgradeButton, RemoveTweezerUpgradeReceiver>();
  Types::Register<MascaraUpgradeBar, MascaraUpgradeButton, MascaraUpgradeReceiver, MascaraReminderUI, TickIcon,
                  MascaraUpgradeBarSorter>();
}
