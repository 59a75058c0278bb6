#include "game/screens/types.h"

#include "game/screens/choose_bar.h"
#include "game/screens/days_bar.h"
#include "game/screens/end_level_screen.h"
#include "game/screens/round_bar.h"
#include "game/screens/steps_bar.h"
#include "game/screens/tool_progress_bar.h"
#include "platform/data/types.h"

void RegisterScreenTypes() {
  Types::Register<UiDotsBarControl, UiDotsBarElement, KZ_UI_DaysBar, DaysBarController, EyelashStateBar, StateUiBarItem,
                  VelmoraStateUIBarDataHolder>();
  Types::Register<ToolProgressBar, RoundBarControl, RoundBarControlWithStarsSystem, CurlingStateBar>();
  Types::Register<EyelashUIChooseBarControl, EyelashChooseBarButton, UpgradeChooseBar, BarAnimation, RvButtonAdsReady,
                  LockByAdsRvButton>();
  Types::RegisterAs<UpgradeChooseBarButton<UpgradeTypeEnum>>("UpgradeChooseBarButton");
  Types::Register<EndLevelScreenController, EndLevelRenderCamera>();
}
