/*
 * Delivers the game's progress reports to the places that record them. The manager subscribes to
 * four analytics events and hands each to its integrations in turn: one writes paint statistics to
 * the console, the other calls the publisher and echoes the report to the debug log. Design events
 * are first translated from the game's type into the publisher's event name and parameters. Rating
 * and privacy requests bypass the integrations and go straight to the publisher or the browser.
 */
#include "framework/services/analytics.h"

#include "framework/core/collections.h"
#include "framework/core/debug_log.h"
#include "framework/core/game_rules.h"
#include "framework/core/progression.h"
#include "framework/events/events.h"
#include "platform/app/browser.h"

namespace {

using Manager = KZ_Analytics_Manager;
using Sdk = KZ_Analytics_Integration_Pellmark;

// Shared by the start and the end of a level, so both reports carry the same fixed values.
const EventParameters kMissionParameters = {{"missionStartedType", "new"}, {"CoinBalance", 0}};

// `parameters` is a copy, so adding the level leaves `kMissionParameters` unchanged. The added
// pair appears only in the log line.
void PrintLevelReport(const std::string& name, EventParameters parameters, const std::string& levelKey, int level) {
  parameters.push_back({levelKey, level});
  PrintEventData("Analytics", name, parameters);
}

struct DesignEvent {
  std::string name;  ///< Empty for those that the publisher does not take.
  EventParameters parameters;
};

// Builds the larger parameter sets first and then picks one by type. The game rules and the
// progression manager are therefore consulted for every event, even one that ends up without a
// name.
DesignEvent MakeDesignEvent(DesignEventType type, const std::string& name, int number) {
  const GameRules::Missions missions = GameRules::Current().CurrentMissions();
  // Counts from one: a `MainProgression` of 0 gives customer 1.
  const int customer = KZ_ProgressionSystem_ProgressionManager::Instance().MainProgression + 1;
  const EventParameters vipLevel = {{"lastMissionId", missions.regularId},
                                    {"optionalLevelID", number},
                                    {"optionalLevelName", name},
                                    {"missionStartedType", "new"}};
  // Here `name` and `number` describe the mini mission, while in `vipLevel` they describe the
  // optional level itself.
  const EventParameters step = {{"missionID", missions.regularId},
                                {"miniMissionName", name},
                                {"miniMissionID", number},
                                {"missionStartedType", "new"},
                                {"CustomerID", customer}};
  // A special step is tied to the current VIP mission, not the regular one, and carries no
  // customer.
  const EventParameters vipStep = {{"missionID", missions.vipId},
                                   {"optionalLevelName", missions.vipLevelName},
                                   {"miniMissionID", number},
                                   {"miniMissionName", name}};
  switch (type) {
    case DesignEventType::VipLevelStarted:
      return {"optionalMissionStarted", vipLevel};
    case DesignEventType::VipLevelFailed:
      return {"optionalLevelFailed", vipLevel};
    case DesignEventType::VipLevelCompleted:
      return {"optionalLevelCompleted", vipLevel};
    case DesignEventType::MiniLevelStarted:
      return {"miniLevelStarted", step};
    case DesignEventType::MiniLevelCompleted:
      return {"miniLevelCompleted", step};
    case DesignEventType::SpecialMiniLevelStarted:
      return {"specialMiniLevelStarted", vipStep};
    case DesignEventType::SpecialMiniLevelCompleted:
      return {"specialMiniLevelCompleted", vipStep};
    case DesignEventType::SkipSecondEye:
      return {"SkipSecondEye", {{"missionID", missions.regularId}}};
    // The two paint statistics end here, among others. The empty name tells `Sdk::SetDesignEvent`
    // not to send anything.
    default:
      return {};
  }
}

}  // namespace

// For the service "Ads" and the event "rvClicked" the line begins "KZ:Sdk:Ads:QN: rvClicked :: ",
// followed by the parameters.
void PrintEventData(std::string_view service, const std::string& name, const EventParameters& parameters) {
  DebugHelper::Log("lightblue", fmt::format("KZ:Sdk:{}:QN: {} :: {}", service, name, ParametersText(parameters)));
}

// `adReady` is 1 or 0 as things stand at the moment of the call, so this has to be built before
// the video is shown.
EventParameters RewardedClickParameters(const std::string& location, int levelNumber) {
  const int adReady = Publisher::Current().IsRewardedReady() ? 1 : 0;
  return {{"location", location}, {"adReady", adReady}, {"lastMissionID", levelNumber}};
}

void KZ_Analytics_Integration_LogOnly::SetDesignEvent(DesignEventType type, const std::string& name, float value) {
  const bool isAccuracy = type == DesignEventType::PaintAccuracy;
  // Types other than the two paint statistics are dropped. An accuracy of 0.5 named "lips" is
  // written as "Event PaintAccuracy:lips:Accuracy 0.5".
  if (!isAccuracy && type != DesignEventType::NumberOfColorThatThePlayerUse) return;
  Log::Info("Event {}:{}:{} {}", EnumName(type), name, isAccuracy ? "Accuracy" : "Counter", value);
}

// The manager builds this object before adding it to its list, so the set-up comes before any
// report that passes through the list.
Sdk::KZ_Analytics_Integration_Pellmark() { Publisher::Current().SetUp(); }

void Sdk::StartLevel(int CurrentLevel) {
  // Zero is logged as an error, but the report is still sent.
  if (CurrentLevel == 0) Log::Error("CurrentLevel Can't be 0");
  Publisher::Current().MissionStarted(CurrentLevel, kMissionParameters);
  PrintLevelReport("missionStarted", kMissionParameters, "CurrentLevel", CurrentLevel);
}

// The publisher is given no level number here; `CurrentLevel` goes only to the debug log.
void Sdk::EndLevel(int CurrentLevel) {
  Publisher::Current().MissionComplete(kMissionParameters);
  PrintLevelReport("missionEnd", kMissionParameters, "CurrentLevel", CurrentLevel);
}

void Sdk::LevelUp(int nextLevelIndex) {
  Publisher::Current().LevelUp(nextLevelIndex, {});
  PrintLevelReport("levelUp", {}, "nextLevelIndex", nextLevelIndex);
}

void Sdk::SetDesignEvent(DesignEventType type, const std::string& name, float value) {
  // The publisher's parameters take a whole number, so a value of 2.6 is sent as 3.
  const DesignEvent event = MakeDesignEvent(type, name, RoundToInt(value));
  if (!event.name.empty()) Publisher::Current().LogEvent(event.name, event.parameters);
  // Printed for every design event, so one that is not sent shows up with an empty name.
  PrintEventData("Analytics", event.name, event.parameters);
}

void Sdk::RewardedClicked(const std::string& location, int levelNumber) {
  Publisher::Current().LogEvent("rvClicked", RewardedClickParameters(location, levelNumber));
}

void Manager::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("levelsOfRateUs", levelsOfRateUs);
  fields.Add("privacyPolicyAddress", privacyPolicyAddress);
  fields.Add("termsOfUseAddress", termsOfUseAddress);
}

// The manager subscribes by its own call here, and `OnDisable` ends the subscriptions.
void Manager::UseThisInsteadOfAwake() {
  SubscribeEvents();
  integration.push_back(std::make_unique<KZ_Analytics_Integration_LogOnly>());
  integration.push_back(std::make_unique<Sdk>());
}

// Keep this list and the one in `UnsubscribeEvents` in step: a handler missing there would stay
// connected after the manager is disabled.
void Manager::SubscribeEvents() {
  KZ_Events_Analytics_StartLevel::Subscribe(this, &Manager::StartLevel);
  KZ_Events_Analytics_EndLevel::Subscribe(this, &Manager::EndLevel);
  KZ_Events_Analytics_LevelUp::Subscribe(this, &Manager::LevelUp);
  KZ_Events_Analytics_SetDesignEvent::Subscribe(this, &Manager::SetDesignEvent);
}

void Manager::UnsubscribeEvents() {
  KZ_Events_Analytics_StartLevel::Unsubscribe(this, &Manager::StartLevel);
  KZ_Events_Analytics_EndLevel::Unsubscribe(this, &Manager::EndLevel);
  KZ_Events_Analytics_LevelUp::Unsubscribe(this, &Manager::LevelUp);
  KZ_Events_Analytics_SetDesignEvent::Unsubscribe(this, &Manager::SetDesignEvent);
}

// The base class ignores level reports, so of the two integrations only the publisher's acts on
// this; the console gets its line from the manager.
void Manager::StartLevel(int CurrentLevel) {
  for (const auto& each : integration) each->StartLevel(CurrentLevel);
  Log::Info("Level Start {}", CurrentLevel);
}

void Manager::EndLevel(int CurrentLevel) {
  for (const auto& each : integration) each->EndLevel(CurrentLevel);
  Log::Info("Level end {}", CurrentLevel);
}

void Manager::LevelUp(int nextLevelIndex) {
  for (const auto& each : integration) each->LevelUp(nextLevelIndex);
  Log::Info("Level up {}", nextLevelIndex);
}

void Manager::SetDesignEvent(DesignEventType type, const std::string& name, float value) {
  for (const auto& each : integration) each->SetDesignEvent(type, name, value);
}

// With the default list, true for level 2 and for no other.
bool Manager::HasRateUs(int level) const { return KZ_Utility_CollectionHelper::Contains(levelsOfRateUs, level); }

bool Manager::RateUs() {
  DebugHelper::Log("lightblue", "KZ:Sdk:Rate us");
  Publisher::Current().ShowRateUs();
  // True in every case; it does not tell whether the player left a rating.
  return true;
}

// Any consent value other than these two hides the settings.
bool Manager::ShouldShowPtivacySettings() const {
  const Consent consent = Publisher::Current().GetConsent();
  return consent == Consent::NonPersonalized || consent == Consent::Personalized;
}

void Manager::PrivacySettingsButtonClick() { Publisher::Current().ShowPrivacySettings(); }

std::optional<std::string> Manager::PrivacyPolicyButtonClick() { return Browser::Open(privacyPolicyAddress); }

std::optional<std::string> Manager::TermsOfUseButtonClick() { return Browser::Open(termsOfUseAddress); }
