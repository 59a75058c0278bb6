#pragma once

#include <optional>

#include "framework/core/singleton.h"
#include "framework/events/event_listener.h"
#include "framework/events/vocabulary.h"
#include "platform/publisher/publisher.h"

/// Writes an event that was sent to the publisher's `service`, "Ads" or "Analytics", to the debug log.
void PrintEventData(std::string_view service, const std::string& name, const EventParameters& parameters);
/// What the event "rvClicked" carries.
EventParameters RewardedClickParameters(const std::string& location, int levelNumber);

/// A place that reports go to.
class KZ_Analytics_BaseIntegration {
 public:
  virtual ~KZ_Analytics_BaseIntegration() = default;

  virtual void StartLevel(int /*CurrentLevel*/) {}
  virtual void EndLevel(int /*CurrentLevel*/) {}
  virtual void LevelUp(int /*nextLevelIndex*/) {}
  virtual void SetDesignEvent(DesignEventType type, const std::string& name, float value) = 0;
};

/// Writes the two paint statistics to the console.
class KZ_Analytics_Integration_LogOnly : public KZ_Analytics_BaseIntegration {
 public:
  void SetDesignEvent(DesignEventType type, const std::string& name, float value) override;
};

/// Reports to the publisher, whose set-up it runs.
class KZ_Analytics_Integration_Pellmark : public KZ_Analytics_BaseIntegration {
 public:
  KZ_Analytics_Integration_Pellmark();

  void StartLevel(int CurrentLevel) override;
  void EndLevel(int CurrentLevel) override;
  void LevelUp(int nextLevelIndex) override;
  void SetDesignEvent(DesignEventType type, const std::string& name, float value) override;
  static void RewardedClicked(const std::string& location, int levelNumber);
};

/// Passes the game's reports to every integration, and fronts the publisher's rating and privacy dialogs.
class KZ_Analytics_Manager : public KZ_Patterns_SingletonMono<KZ_Analytics_Manager>,
                             public KZ_EventSystem_IEventSubscriber {
 public:
  void Describe(Fields& fields) override;

  void StartLevel(int CurrentLevel);
  void EndLevel(int CurrentLevel);
  void LevelUp(int nextLevelIndex);
  void SetDesignEvent(DesignEventType type, const std::string& name, float value);

  bool HasRateUs(int level) const;
  bool RateUs();
  /// Whether the player has answered the question about personalised ads, and so can change her answer.
  bool ShouldShowPtivacySettings() const;
  void PrivacySettingsButtonClick();
  /// These two give the full address of a page that no browser could show (see `Browser::Open`).
  std::optional<std::string> PrivacyPolicyButtonClick();
  std::optional<std::string> TermsOfUseButtonClick();

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  std::vector<int> levelsOfRateUs{2};
  // Web addresses, or pages among the assets (see `Browser::Open`). An empty one opens nothing.
  std::string privacyPolicyAddress;
  std::string termsOfUseAddress;

 private:
  void UseThisInsteadOfAwake() override;
  void OnDisable() override { UnsubscribeEvents(); }

  std::vector<std::unique_ptr<KZ_Analytics_BaseIntegration>> integration;
};
