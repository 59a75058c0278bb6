/*
 * Runs what follows a won level. Enabling the screen clears the queue, fills it with the level's
 * reward, the unlocks and the day's reward, and starts it. From then on each screen's end brings
 * up the next, and the end of the queue leads to the next level or to the store. The star count is
 * static, so a treatment can set it before this screen is enabled.
 */
#include "game/screens/end_level_screen.h"

#include "framework/core/debug_log.h"
#include "framework/core/game_manager.h"
#include "framework/core/progression.h"
#include "framework/events/events.h"
#include "framework/services/analytics.h"
#include "framework/ui/progress_bar.h"
#include "game/levels/days.h"
#include "game/levels/level_counters.h"
#include "game/levels/store_visits.h"
#include "game/levels/vip_levels.h"
#include "game/screens/days_bar.h"
#include "game/screens/reward_screens.h"
#include "game/screens/unlock_progress.h"
#include "game/screens/unlock_screen.h"
#include "platform/ui/controls.h"

namespace {

constexpr float kMostForOneStar = 33;
constexpr float kLeastForThreeStars = 80;

}  // namespace

void RateUsButton::OnClick() {
  Log::Info("Rate us function called");
  KZ_Analytics_Manager::Instance().RateUs();
  Owner().Destroy();
}

// Both limits belong to the outer ratings: 33 gives one star, 33.5 and 79.9 give two, and 80 gives
// three.
void EndLevelScreenController::SetGameEndStarNumber(float accuracy) {
  DebugHelper::Log("yellow", fmt::format("Total Success for hearts is: {}", accuracy));
  numberOfStars = accuracy <= kMostForOneStar ? 1 : accuracy < kLeastForThreeStars ? 2 : kMostStars;
}

void EndLevelScreenController::Describe(Fields& fields) {
  KZ_UISystem_UIScreen::Describe(fields);
  fields.Require("unlockScreenUiControl", unlockScreenUiControl);
  fields.Require("daysBar", daysBar);
  fields.Require("endDayScreen", endDayScreen);
  fields.Require("endLevelPerType", endLevelPerType);
  fields.Require("unlockScreenControllerWithoutLoading", unlockScreenControllerWithoutLoading);
  fields.Add("button", button);
  fields.Add("rateUsButton", rateUsButton);
}

void EndLevelScreenController::ConnectEndAction(Action action) { button->Clicked.Connect(std::move(action)); }

// The order matters. Clear also drops the listeners of EndScreensDone, so connecting has to come
// after it, and Restart comes last because it shows the first screen at once.
void EndLevelScreenController::OnEnable() {
  KZ_UISystem_UIScreen::OnEnable();
  const int level = ProgressionHelper::CurrentCoreProgression();

  // The interface's scene may have been kept from the last level, with that level's screens still up.
  _endScreenProcessor.Clear();
  endDayScreen->Owner().SetActive(false);
  unlockScreenUiControl->SetUnlockScreen(false);
  if (rateUsButton) rateUsButton->Owner().Parent()->SetActive(false);

  _endScreenProcessor.EndScreensDone.Connect(this, &EndLevelScreenController::OnEndScreensDone);
  // The exchange uses the rating up. A level that sets no accuracy shows three stars rather than
  // the last level's rating.
  endLevelPerType->Init(StarsUiData(std::exchange(numberOfStars, kMostStars)));
  endLevelPerType->ConnectEndAction({this, &EndLevelScreenController::FreezePortrait});
  _endScreenProcessor.AddEndScreen(EndScreenType::GameEndScreen, *endLevelPerType);
  daysBar->Owner().SetActive(!VipLevelDataProvider::IsVipLevelPlaying);
  // A VIP level shows no day and queues no unlocks or day's reward, so its own reward is the only
  // screen in the queue.
  if (VipLevelDataProvider::IsVipLevelPlaying) {
    unlockScreenUiControl->progressBars.at(0).progressBar->Owner().SetActive(false);
  } else {
    ShowDay(level);
    QueueProgressScreens(level);
  }
  // `level` was read before the win counts, so `level + 1` is the value that the progression
  // reaches with this win.
  if (KZ_Analytics_Manager::Instance().HasRateUs(level + 1) && rateUsButton) {
    Log::Info("Has rate us");
    // This has to follow the queueing of the other screens, since AddRateUs looks at the length of
    // the queue. With the level's reward alone the offer shows now, otherwise along with the last
    // screen.
    _endScreenProcessor.AddRateUs([offer = Ref(rateUsButton->Owner().Parent())] { offer->SetActive(true); });
  }
  _endScreenProcessor.Restart();
}

void EndLevelScreenController::FreezePortrait() { EndLevelRenderCamera::Instance().SetActive(false); }

void EndLevelScreenController::ShowDay(int level) {
  // InitTheDotsBar only adds dots, so those of the last level would stay in a kept scene.
  daysBar->RemoveDots();
  daysBar->InitTheDotsBar(level);
  // The level is won, so its own dot is filled too, unlike on the bar that DaysBarController sets
  // up before play.
  daysBar->SetTheCurrentStep(level);
}

void EndLevelScreenController::QueueProgressScreens(int level) {
  unlockScreenUiControl->HandleUnlock();
  unlockScreenControllerWithoutLoading->InitForLevel(level);
  // One screen object is queued once for each unlock, so two unlocks show it twice in a row.
  for (size_t left = UnlockScreenControllerWithoutLoading::GetUnlocks(level).size(); left > 0; --left) {
    _endScreenProcessor.AddEndScreen(EndScreenType::UnlockScreen, *unlockScreenControllerWithoutLoading);
  }
  // Added after the others of its type, this screen is shown before them.
  if (unlockScreenUiControl->IsUnlockedInLevel(0)) {
    _endScreenProcessor.AddEndScreen(EndScreenType::UnlockScreen, *unlockScreenUiControl);
  }
  if (DaysDataController::Instance().IsEndOfTheDay(level)) {
    _endScreenProcessor.AddEndScreen(EndScreenType::DayScreen, *endDayScreen);
  }
}

void EndLevelScreenController::OnEndScreensDone() {
  // The win has advanced the progression by now.
  const int played = KZ_ProgressionSystem_ProgressionManager::CurrentCoreProgression() - 1;
  StoreOpenerAtLevel& visits = StoreOpenerAtLevel::Instance();
  if (!visits.ShouldOpenStore(played)) return KZ_Events_Level_LoadCurrentProgressionEvent::Send();
  visits.SetTutorialCompleteIfHas(played);
  KZ_GameManagement_GameManager::Instance().LoadAdditionalCore(StoreOpenerAtLevel::kStoreCore);
}

void EndLevelRenderCamera::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("cameraObject", cameraObject);
}

void EndLevelRenderCamera::SetActive(bool active) {
  if (!cameraObject) return Log::Error("Render camera is not found");
  cameraObject->SetActive(active);
}
