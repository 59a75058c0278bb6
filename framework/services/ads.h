#pragma once

#include "framework/core/singleton.h"
#include "framework/events/event_listener.h"

/// A source of ads. Any of the actions it is given may be empty.
class KZ_Ads_BaseIntegration : public Object {
 public:
  virtual void LoadAndShowRewardVideo(Action isSuccess, const std::string& location, int levelNumber,
                                      Action beforeAdStart, Action isFailed) = 0;
  /// An offer of a video was shown.
  virtual void RewardedImpression(const std::string& /*location*/, int /*levelNumber*/) {}
  virtual void LoadAndShowInterstitial(const std::string& adsName, Action doWhenFinish) = 0;
  virtual void LoadAndSetBanner(bool /*value*/) {}
  virtual bool IsInitialized() const { return true; }
  virtual bool IsRewardedAdsReady() const = 0;

  Signal<bool> OnRewardedAdsReady;
};

/// For development: shows nothing, and grants every reward at once.
class KZ_Ads_Integration_Dummy : public KZ_Ads_BaseIntegration {
 public:
  void LoadAndShowRewardVideo(Action isSuccess, const std::string& location, int levelNumber, Action beforeAdStart,
                              Action isFailed) override;
  void LoadAndShowInterstitial(const std::string&, Action doWhenFinish) override { doWhenFinish(); }
  bool IsRewardedAdsReady() const override { return false; }
};

/// The publisher's ads. A request for a video takes over from one whose result has not come yet.
class KZ_Ads_Integration_QN : public KZ_Ads_BaseIntegration {
 public:
  KZ_Ads_Integration_QN();

  void LoadAndShowRewardVideo(Action isSuccess, const std::string& location, int levelNumber, Action beforeAdStart,
                              Action isFailed) override;
  void LoadAndShowInterstitial(const std::string& adsName, Action doWhenFinish) override;
  void LoadAndSetBanner(bool value) override;
  bool IsRewardedAdsReady() const override;

 private:
  void OnVideoResult(bool watched);

  std::string location;
  int levelNumber = 0;
  Action isSuccessAction;
  Action isFailedAction;
};

/// Serves the bus's requests for ads, through the integration that the development settings choose.
class KZ_Ads_Manager : public Listening<KZ_Patterns_SingletonMono<KZ_Ads_Manager>> {
 public:
  static inline bool IsRewardedAdsReady = false;
  static inline Signal<bool> OnRewardedAdsReady;

  void LoadAndShowRewardVideo(Action isSuccess, const std::string& location, int levelNumber, Action beforeAdStart,
                              Action isFailed);
  void LoadAndShowInterstitial(const std::string& adsName, Action doWhenFinish);
  void LoadAndSetBanner(bool bannerOn);
  void ImpressionEvent(const std::string& location, int levelNumber);

  void DeactivateIntegration(KZ_Ads_BaseIntegration& integration);
  static void SetHasAds() { IsRewardedAdsReady = true; }
  /// Makes the active integration announce that videos are, or are not, ready.
  void SendReadyEvent(bool isReady);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 private:
  void UseThisInsteadOfAwake() override;
  void RewardedAdsReady(bool isReady);

  std::vector<std::unique_ptr<KZ_Ads_BaseIntegration>> integrations;
  Ref<KZ_Ads_BaseIntegration> _activeIntegration;
};
