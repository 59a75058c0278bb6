/*
 * Plays the publisher's part on the device: settings stand in for remote decisions, cards for ads
 * and dialogs, and the log for analytics. SetUp starts the clock that the readiness questions
 * depend on. Each ad or dialog is a prefab placed in the persistent scene, whose card later calls
 * back with a yes or no; ads also pause the music until then.
 */
#include "platform/publisher/local_publisher.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/publisher/publisher_card.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_file.h"

namespace {

/// What the publisher shows lies over the game, whichever scenes come and go.
SceneObject& Overlay(const std::string& prefab) {
  SceneObject& overlay = Assets::Load<const Prefab>("publisher/" + prefab)->Instantiate();
  overlay.MoveToScene(Scene::Persistent());
  return overlay;
}

// The card holds `done` until it ends, so whatever the callback captures must live that long.
PublisherCard& ShowCard(const std::string& prefab, Callback<bool> done) {
  auto& card = Overlay(prefab).RequireComponent<PublisherCard>();
  card.done = std::move(done);
  return card;
}

}  // namespace

void LocalPublisherSettings::Describe(Fields& fields) {
  fields.Add("remoteFlags", remoteFlags);
  fields.Add("remoteConfigDelay", remoteConfigDelay);
  fields.Add("rewardedReady", rewardedReady);
  fields.Add("interstitialReady", interstitialReady);
  fields.Add("bannerReady", bannerReady);
  fields.Add("consent", consent);
}

void LocalPublisher::SetUp() {
  // Only the first call counts; a later one would restart the wait for the flags.
  if (setUpAt_) return;
  setUpAt_ = Clock::UnscaledNow();
  // Comes after the time is set, since IsRewardedReady is false until then.
  RewardedReadyChanged.Emit(IsRewardedReady());
}

// With a delay of 2, a set-up at 10 s makes the flags ready from 12 s on.
bool LocalPublisher::IsRemoteConfigReady() const {
  return setUpAt_ && Clock::UnscaledNow() - *setUpAt_ >= settings_.remoteConfigDelay;
}

// Answers at once, even before IsRemoteConfigReady is true; keys that are not in the settings give
// the fallback.
bool LocalPublisher::RemoteFlag(const std::string& key, bool fallback) const {
  const auto flag = settings_.remoteFlags.find(key);
  return flag == settings_.remoteFlags.end() ? fallback : flag->second;
}

PublisherCard& LocalPublisher::ShowAd(const std::string& prefab, Callback<bool> done) {
  PauseMusic.Emit(true);
  // The music is released before the caller hears, so that sounds it starts in answer come after
  // the pause.
  return ShowCard(prefab, [this, done](bool watched) {
    PauseMusic.Emit(false);
    done(watched);
  });
}

void LocalPublisher::ShowRewarded(const std::string& location, Callback<bool> done) {
  // A double press must not stack two videos, and so two answers.
  if (rewardedCard_ && rewardedCard_->IsActiveAndEnabled()) return;
  Log::Info("Publisher: rewarded video at {}", location);
  rewardedCard_ = ShowAd("rewarded", std::move(done));
}

void LocalPublisher::ShowInterstitial(const std::string& name, Action mayContinue) {
  Log::Info("Publisher: interstitial {}", name);
  // The answer is dropped: the game goes on whether the card ended with a yes or a no.
  ShowAd("interstitial", [mayContinue](bool) { mayContinue(); });
}

void LocalPublisher::SetBannerShown(bool shown) {
  // Made at the first showing that the settings allow, then kept and only switched on and off.
  // Hiding a banner that was never made does nothing.
  if (shown && !banner_ && settings_.bannerReady) banner_ = Overlay("banner");
  if (banner_) banner_->SetActive(shown);
}

void LocalPublisher::LogEvent(const std::string& name, const EventParameters& parameters) {
  Log::Info("Publisher: {} {}", name, ParametersText(parameters));
}

void LocalPublisher::MissionStarted(int level, const EventParameters& parameters) {
  LogEvent(fmt::format("mission {} started", level), parameters);
}

void LocalPublisher::MissionComplete(const EventParameters& parameters) { LogEvent("mission complete", parameters); }

void LocalPublisher::LevelUp(int level, const EventParameters& parameters) {
  LogEvent(fmt::format("level up to {}", level), parameters);
}

void LocalPublisher::ShowPrivacySettings() {
  ShowCard("privacy",
           [this](bool agreed) { settings_.consent = agreed ? Consent::Personalized : Consent::NonPersonalized; });
}

void LocalPublisher::ShowRateUs() {
  // The bool is stored as an int, so a yes is logged as "rate us liked : 1 ".
  ShowCard("rate_us", [this](bool liked) { LogEvent("rate us", {{"liked", liked}}); });
}
