#pragma once

#include "platform/data/asset.h"
#include "platform/publisher/publisher.h"

class PublisherCard;
class SceneObject;

/// All that a real publisher would decide from afar.
class LocalPublisherSettings : public DataAsset {
 public:
  /// The asset "Publisher".
  static const LocalPublisherSettings& Shipped() { return *Assets::Load<const LocalPublisherSettings>("Publisher"); }
  void Describe(Fields& fields) override;

  std::map<std::string, bool> remoteFlags;
  float remoteConfigDelay = 0;  ///< Seconds from the set-up until the flags count as having arrived.
  bool rewardedReady = true;
  bool interstitialReady = false;
  bool bannerReady = false;
  Consent consent = Consent::NotApplicable;
};

/// A publisher that opens no network connection. Its ads and dialogs are the plain cards under prefabs/publisher/, and
/// its analytics go to the log.
class LocalPublisher : public Publisher {
 public:
  explicit LocalPublisher(LocalPublisherSettings settings) : settings_(std::move(settings)) {}

  void SetUp() override;

  bool IsRemoteConfigReady() const override;
  bool RemoteFlag(const std::string& key, bool fallback) const override;

  bool IsRewardedReady() const override { return setUpAt_ && settings_.rewardedReady; }
  void ShowRewarded(const std::string& location, Callback<bool> done) override;
  bool IsInterstitialReady() const override { return setUpAt_ && settings_.interstitialReady; }
  void ShowInterstitial(const std::string& name, Action mayContinue) override;
  void SetBannerShown(bool shown) override;

  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void MissionStarted(int level, const EventParameters& parameters) override;
  void MissionComplete(const EventParameters& parameters) override;
  void LevelUp(int level, const EventParameters& parameters) override;

  Consent GetConsent() const override { return settings_.consent; }
  void ShowPrivacySettings() override;
  void ShowRateUs() override;

 private:
  PublisherCard& ShowAd(const std::string& prefab, Callback<bool> done);

  LocalPublisherSettings settings_;
  std::optional<double> setUpAt_;
  Ref<PublisherCard> rewardedCard_;
  Ref<SceneObject> banner_;
};
