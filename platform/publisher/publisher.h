#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/callback.h"

struct EventParameter {
  std::string key;
  std::variant<int, std::string> value;
};

using EventParameters = std::vector<EventParameter>;

/// "key : value " for each, in order.
std::string ParametersText(const EventParameters& parameters);

/// What the player has said about personalised ads.
enum class Consent { Undetermined, NonPersonalized, Personalized, NotApplicable };

/// The publisher's advertising and analytics services. All answers come on the main thread.
class Publisher {
 public:
  /// The local publisher with the game's own settings, unless another has been put in its place.
  static Publisher& Current();
  static void Use(std::unique_ptr<Publisher> publisher);
  virtual ~Publisher() = default;

  virtual void SetUp() = 0;

  virtual bool IsRemoteConfigReady() const = 0;
  virtual bool RemoteFlag(const std::string& key, bool fallback) const = 0;

  virtual bool IsRewardedReady() const = 0;
  /// `done` hears whether the video was watched to its end.
  virtual void ShowRewarded(const std::string& location, Callback<bool> done) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& name, Action mayContinue) = 0;
  virtual void SetBannerShown(bool shown) = 0;

  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
  virtual void MissionStarted(int level, const EventParameters& parameters) = 0;
  virtual void MissionComplete(const EventParameters& parameters) = 0;
  virtual void LevelUp(int level, const EventParameters& parameters) = 0;

  virtual Consent GetConsent() const = 0;
  virtual void ShowPrivacySettings() = 0;
  virtual void ShowRateUs() = 0;

  Signal<bool> RewardedReadyChanged;
  /// True when an ad begins, and false when it is over.
  Signal<bool> PauseMusic;
};
