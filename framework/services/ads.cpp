/*
 * Carries out the game's requests for rewarded videos, interstitials and banners. The manager
 * takes them from the event bus and passes them to one integration, chosen at start-up by the ads
 * mode. A video request is kept until its result arrives, which runs either the success or the
 * failure action. Readiness flows the other way, from the publisher through the integration's
 * signal to the manager's static flag and signal.
 */
#include "framework/services/ads.h"

#include "framework/core/debug_log.h"
#include "framework/core/game_manager.h"
#include "framework/events/events.h"
#include "framework/services/analytics.h"
#include "framework/services/feedback.h"
#include "platform/publisher/publisher.h"

namespace {

using Manager = KZ_Ads_Manager;

void Report(const std::string& name, const EventParameters& parameters) {
  Publisher::Current().LogEvent(name, parameters);
  PrintEventData("Ads", name, parameters);
}

}  // namespace

// Keeps the order of a real video, `beforeAdStart` and then the reward; the failure action is not
// used.
void KZ_Ads_Integration_Dummy::LoadAndShowRewardVideo(Action isSuccess, const std::string&, int, Action beforeAdStart,
                                                      Action) {
  beforeAdStart();
  isSuccess();
}

// Passes on changes only; the state at start-up has to be read through `IsRewardedAdsReady`.
KZ_Ads_Integration_QN::KZ_Ads_Integration_QN() {
  Publisher::Current().RewardedReadyChanged.Connect(this, [this](bool isReady) { OnRewardedAdsReady.Emit(isReady); });
}

bool KZ_Ads_Integration_QN::IsRewardedAdsReady() const { return Publisher::Current().IsRewardedReady(); }

void KZ_Ads_Integration_QN::LoadAndSetBanner(bool value) { Publisher::Current().SetBannerShown(value); }

void KZ_Ads_Integration_QN::LoadAndShowInterstitial(const std::string& adsName, Action doWhenFinish) {
  // With no ad ready the follow-up runs at once, so the caller's flow goes on.
  if (!Publisher::Current().IsInterstitialReady()) return doWhenFinish();
  Publisher::Current().ShowInterstitial(adsName, std::move(doWhenFinish));
}

// The request is stored in members because `OnVideoResult` receives nothing but whether the video
// was watched.
void KZ_Ads_Integration_QN::LoadAndShowRewardVideo(Action isSuccess, const std::string& location, int levelNumber,
                                                   Action beforeAdStart, Action isFailed) {
  this->location = location;
  this->levelNumber = levelNumber;
  isSuccessAction = std::move(isSuccess);
  isFailedAction = std::move(isFailed);
  // Reported before readiness is tested, so that a click with no video ready is counted too, with
  // `adReady` 0.
  Report("rvClicked", RewardedClickParameters(location, levelNumber));
  // No ad starts on this path, so `beforeAdStart` is skipped and the request ends in the failure
  // action.
  if (!IsRewardedAdsReady()) return OnVideoResult(false);
  beforeAdStart();
  Publisher::Current().ShowRewarded(location, {this, &KZ_Ads_Integration_QN::OnVideoResult});
}

void KZ_Ads_Integration_QN::OnVideoResult(bool watched) {
  // Taken out first, since the action may ask for the next video.
  const EventParameters request = {{"location", location}, {"lastMissionID", levelNumber}};
  // The exchange also empties the chosen member, so a second result for the same request cannot
  // run this action again.
  const Action action = std::exchange(watched ? isSuccessAction : isFailedAction, nullptr);
  if (watched) {
    action();
    // Uses the copy made above: if a video for level 3 was watched and the action asked for one
    // for level 4, this still reports 3.
    Report("rvWatched", request);
  } else {
    KZ_FeedbackSystem_FeedBackManager::Instance().PlayFeedback("noAds");
    action();
    Log::Info("There is no Ads");
  }
}

void Manager::UseThisInsteadOfAwake() {
  if (KZ_GameManagement_GameManager::DevelopmentSettings().adsMode == AdsMode::Release) {
    integrations.push_back(std::make_unique<KZ_Ads_Integration_QN>());
  } else {
    integrations.push_back(std::make_unique<KZ_Ads_Integration_Dummy>());
  }
  // Exactly one integration has been added by now. `integrations` owns it, and this only refers to
  // it.
  _activeIntegration = integrations.front().get();
  // The signal tells of later changes only, so the present state is read here.
  IsRewardedAdsReady = _activeIntegration->IsRewardedAdsReady();
  _activeIntegration->OnRewardedAdsReady.Connect(this, &Manager::RewardedAdsReady);
}

// Every subscription made here needs its counterpart in `UnsubscribeEvents`, with the same method.
void Manager::SubscribeEvents() {
  KZ_Events_Ads_ShowAndLoadRewardedVideoEvent::Subscribe(this, &Manager::LoadAndShowRewardVideo);
  KZ_Events_Ads_LoadAndShowInterstitial::Subscribe(this, &Manager::LoadAndShowInterstitial);
  KZ_Events_Ads_LoadAndSetBanner::Subscribe(this, &Manager::LoadAndSetBanner);
  KZ_Events_Ads_ImpressionEvent::Subscribe(this, &Manager::ImpressionEvent);
}

void Manager::UnsubscribeEvents() {
  KZ_Events_Ads_ShowAndLoadRewardedVideoEvent::Unsubscribe(this, &Manager::LoadAndShowRewardVideo);
  KZ_Events_Ads_LoadAndShowInterstitial::Unsubscribe(this, &Manager::LoadAndShowInterstitial);
  KZ_Events_Ads_LoadAndSetBanner::Unsubscribe(this, &Manager::LoadAndSetBanner);
  KZ_Events_Ads_ImpressionEvent::Unsubscribe(this, &Manager::ImpressionEvent);
}

void Manager::LoadAndShowRewardVideo(Action isSuccess, const std::string& location, int levelNumber,
                                     Action beforeAdStart, Action isFailed) {
  _activeIntegration->LoadAndShowRewardVideo(isSuccess, location, levelNumber, beforeAdStart, isFailed);
}

void Manager::LoadAndShowInterstitial(const std::string& adsName, Action doWhenFinish) {
  DebugHelper::Log("lightblue", "KZ:Sdk:Ads:Showing interstitial " + adsName);
  _activeIntegration->LoadAndShowInterstitial(adsName, std::move(doWhenFinish));
}

void Manager::LoadAndSetBanner(bool bannerOn) {
  DebugHelper::Log("lightblue", fmt::format("KZ:Sdk:Ads:Showing banner {}", TrueOrFalse(bannerOn)));
  _activeIntegration->LoadAndSetBanner(bannerOn);
}

void Manager::ImpressionEvent(const std::string& location, int levelNumber) {
  _activeIntegration->RewardedImpression(location, levelNumber);
}

// The flag is set before the signal goes out, so a listener that reads it sees the new state.
void Manager::RewardedAdsReady(bool isReady) {
  IsRewardedAdsReady = isReady;
  OnRewardedAdsReady.Emit(isReady);
}

// Cuts only the readiness signal; `_activeIntegration` stays as it is.
void Manager::DeactivateIntegration(KZ_Ads_BaseIntegration& integration) {
  integration.OnRewardedAdsReady.Disconnect(this, &Manager::RewardedAdsReady);
}

// The signal comes back through `RewardedAdsReady`, which emits the manager's own. After
// `DeactivateIntegration` on the active integration that link is gone, and only the flag set here
// changes.
void Manager::SendReadyEvent(bool isReady) {
  IsRewardedAdsReady = isReady;
  _activeIntegration->OnRewardedAdsReady.Emit(isReady);
}
