/*
 * Gives each message on the bus a type of its own, which inherits its calls from
 * KZ_Events_GameEvent. The type passes itself as the first argument, so its name, after the group
 * and a dot, makes the key that sender and subscriber share. The other arguments are the payload;
 * a handler made for different types is skipped silently. Handlers run inside Send, which lets an
 * event ask a question: the sender passes a record by reference and reads it once Send returns.
 */
#pragma once

// The vocabulary of the event bus. Handlers fill in the `...EventArgs` records for the sender.
//
//     KZ_Events_ShowUIItemEvent::Subscribe(this, &Manager::ShowUIElement);
//     KZ_Events_ShowUIItemEvent::Send("okayButton");

#include "framework/events/event_bus.h"
#include "framework/events/vocabulary.h"

class KZ_UISystem_UIElement;

// These arrays are template arguments, so their addresses are part of each event's base type.
// `inline` gives one address in the whole program; without it each source file would have its own
// array, and one event would have different bases in different files.
inline constexpr char kCoreEvents[] = "Core.Events";
inline constexpr char kAdEvents[] = "Core.Events.AdEvents";
inline constexpr char kGameManagementEvents[] = "Core.Events.GameManagement";
inline constexpr char kGuideEvents[] = "Core.Events.Guides";
inline constexpr char kLevelEvents[] = "Core.Events.LevelEvents";
inline constexpr char kLoadingScreenEvents[] = "Core.Events.LoadingScreenEvents";
inline constexpr char kProgressionEvents[] = "Core.Events.ProgressionEvents";
inline constexpr char kUIEvents[] = "Core.Events.UIEvents";

// Ads

struct KZ_Events_Ads_ImpressionEvent
    : KZ_Events_GameEvent<KZ_Events_Ads_ImpressionEvent, kAdEvents, std::string /*logName*/, int /*currentLevel*/> {};
struct KZ_Events_Ads_LoadAndSetBanner
    : KZ_Events_GameEvent<KZ_Events_Ads_LoadAndSetBanner, kAdEvents, bool /*bannerOn*/> {};
// Handlers get a const reference to the Action, possibly a temporary made from a lambda for this
// call and gone when Send returns. One that runs it later must keep a copy.
struct KZ_Events_Ads_LoadAndShowInterstitial : KZ_Events_GameEvent<KZ_Events_Ads_LoadAndShowInterstitial, kAdEvents,
                                                                   std::string /*adsName*/, Action /*doWhenFinish*/> {};
// Three of the arguments are Actions, so the compiler accepts them in the wrong order: success
// comes first, the one to run before the ad fourth, and failure last.
struct KZ_Events_Ads_ShowAndLoadRewardedVideoEvent
    : KZ_Events_GameEvent<KZ_Events_Ads_ShowAndLoadRewardedVideoEvent, kAdEvents, Action /*isSuccess*/,
                          std::string /*location*/, int /*levelNumber*/, Action /*beforeAdStart*/,
                          Action /*isFailed*/> {};

// Analytics

struct KZ_Events_Analytics_StartLevel
    : KZ_Events_GameEvent<KZ_Events_Analytics_StartLevel, kCoreEvents, int /*CurrentLevel*/> {};
struct KZ_Events_Analytics_EndLevel
    : KZ_Events_GameEvent<KZ_Events_Analytics_EndLevel, kCoreEvents, int /*CurrentLevel*/> {};
struct KZ_Events_Analytics_LevelUp
    : KZ_Events_GameEvent<KZ_Events_Analytics_LevelUp, kCoreEvents, int /*nextLevelIndex*/> {};
struct KZ_Events_Analytics_SetDesignEvent
    : KZ_Events_GameEvent<KZ_Events_Analytics_SetDesignEvent, kCoreEvents, DesignEventType, std::string /*name*/,
                          float /*value*/> {};

// Cameras

struct KZ_Events_Camera_CameraShakeEvent
    : KZ_Events_GameEvent<KZ_Events_Camera_CameraShakeEvent, kCoreEvents, float /*strength*/, float /*duration*/> {};

// Declared ahead because CameraChangeForm names it. The three forms pass this same type and group,
// so they share one key and are told apart only by their payload.
struct KZ_Events_Camera_CameraChangeEvent;
// Send(CameraCode::Main) reaches ByCode handlers and passes over those of ByCodeAndTime. The class
// below merges only the Send overloads, so subscribing must go through one form, as in
// ByCode::Subscribe; on the class itself the name is ambiguous among the bases.
template <class... Args>
using CameraChangeForm = KZ_Events_GameEvent<KZ_Events_Camera_CameraChangeEvent, kCoreEvents, Args...>;

/// By code or by name, with the seconds that the blend takes.
struct KZ_Events_Camera_CameraChangeEvent : CameraChangeForm<CameraCode>,
                                            CameraChangeForm<CameraCode, float>,
                                            CameraChangeForm<std::string, float> {
  using ByCode = CameraChangeForm<CameraCode>;
  using ByCodeAndTime = CameraChangeForm<CameraCode, float>;
  using ByNameAndTime = CameraChangeForm<std::string, float>;
  using ByCode::Send, ByCodeAndTime::Send, ByNameAndTime::Send;
};

// Coins

struct RequestCoinEventArgs {
  // Stays 0 when no handler answers, which the sender can't tell from having no coins.
  int numberOfCoins = 0;
};

struct KZ_Events_Coin_AddCoinEvent
    : KZ_Events_GameEvent<KZ_Events_Coin_AddCoinEvent, kCoreEvents, int /*coinsToAdd*/, bool /*save*/> {};
struct KZ_Events_Coin_AddCoinToTheCounterEvent
    : KZ_Events_GameEvent<KZ_Events_Coin_AddCoinToTheCounterEvent, kCoreEvents, int /*coinNumber*/> {};
struct KZ_Events_Coin_CoinCollectEvent
    : KZ_Events_GameEvent<KZ_Events_Coin_CoinCollectEvent, kCoreEvents, Vec3 /*worldPos*/, int /*coinToAdd*/> {};
// The payload type is already a reference, so the const that the base adds falls away and handlers
// can write to the record. Send therefore needs a named variable; a temporary doesn't bind.
struct KZ_Events_Coin_RequestCoinEvent
    : KZ_Events_GameEvent<KZ_Events_Coin_RequestCoinEvent, kCoreEvents, RequestCoinEventArgs&> {};
struct KZ_Events_Coin_ReduceCoinEvent
    : KZ_Events_GameEvent<KZ_Events_Coin_ReduceCoinEvent, kCoreEvents, float /*coinsToReduce*/, bool /*save*/> {};
struct KZ_Events_Coin_SaveCoinEvent : KZ_Events_GameEvent<KZ_Events_Coin_SaveCoinEvent, kCoreEvents> {};
struct KZ_Events_Coin_UpdateCoinCountersEvent
    : KZ_Events_GameEvent<KZ_Events_Coin_UpdateCoinCountersEvent, kCoreEvents> {};
struct KZ_Events_Coin_UpdateCoinEvent
    : KZ_Events_GameEvent<KZ_Events_Coin_UpdateCoinEvent, kCoreEvents, int /*newCoinsAmount*/> {};

// The course of a level

struct KZ_Events_Game_GameStartedEvent : KZ_Events_GameEvent<KZ_Events_Game_GameStartedEvent, kGameManagementEvents> {};
struct KZ_Events_Game_GameRemovingEyelashStateStarted
    : KZ_Events_GameEvent<KZ_Events_Game_GameRemovingEyelashStateStarted, kGameManagementEvents> {};
struct KZ_Events_Game_GameBrushingStateStarted
    : KZ_Events_GameEvent<KZ_Events_Game_GameBrushingStateStarted, kGameManagementEvents> {};
struct KZ_Events_Game_GameCleaningStateStarted
    : KZ_Events_GameEvent<KZ_Events_Game_GameCleaningStateStarted, kGameManagementEvents> {};
struct KZ_Events_Objects_Spray : KZ_Events_GameEvent<KZ_Events_Objects_Spray, kGameManagementEvents> {};
struct KZ_Events_Level_LoadCurrentProgressionEvent
    : KZ_Events_GameEvent<KZ_Events_Level_LoadCurrentProgressionEvent, kLevelEvents> {};
struct KZ_Events_LoadingScreen_InitializeLoadingScreenEvent
    : KZ_Events_GameEvent<KZ_Events_LoadingScreen_InitializeLoadingScreenEvent, kLoadingScreenEvents> {};

// Progression

struct ProgressionStatusEventArgs {
  int levelIndex = 0;
};

struct KZ_Events_Progression_ProgressionEvent
    : KZ_Events_GameEvent<KZ_Events_Progression_ProgressionEvent, kProgressionEvents> {};
struct KZ_Events_Progression_ProgressionStatusEvent
    : KZ_Events_GameEvent<KZ_Events_Progression_ProgressionStatusEvent, kCoreEvents, ProgressionStatusEventArgs&> {};

// Guides

struct KZ_Events_SetGuideEvent : KZ_Events_GameEvent<KZ_Events_SetGuideEvent, kGuideEvents, TypeOfGuide,
                                                     Vec2 /*position*/, float /*size*/, bool /*setDotsEnabled*/> {};
struct KZ_Events_SetInstructionEvent
    : KZ_Events_GameEvent<KZ_Events_SetInstructionEvent, kGuideEvents, InstructionType, Action, float /*duration*/> {};
/// Lets the hand of the hint that shows begin its gesture over an object of the world, and follow it there.
struct KZ_Events_PointGuideHandEvent
    : KZ_Events_GameEvent<KZ_Events_PointGuideHandEvent, kGuideEvents, Ref<SceneObject> /*target*/> {};
/// The same, and carries a loop of the hand from there to where `to` is seen, moved by `offset` in the world.
struct KZ_Events_PointGuideHandAlongEvent
    : KZ_Events_GameEvent<KZ_Events_PointGuideHandAlongEvent, kGuideEvents, Ref<SceneObject> /*from*/,
                          Ref<SceneObject> /*to*/, Vec3 /*offset*/> {};

// The interface

struct KZ_Events_ShowUIItemEvent
    : KZ_Events_GameEvent<KZ_Events_ShowUIItemEvent, kUIEvents, std::string /*elementID*/> {};
// The id isn't part of the key, so a subscriber is called whichever element is meant and has to
// compare the id itself.
struct KZ_Events_HideUIItemEvent
    : KZ_Events_GameEvent<KZ_Events_HideUIItemEvent, kUIEvents, std::string /*elementID*/> {};
struct KZ_Events_UI_ProgressBarFillEvent
    : KZ_Events_GameEvent<KZ_Events_UI_ProgressBarFillEvent, kUIEvents, std::string /*elementID*/, float /*ratio*/,
                          int /*index*/> {};
struct KZ_Events_UI_SetActiveUIElementEvent : KZ_Events_GameEvent<KZ_Events_UI_SetActiveUIElementEvent, kUIEvents,
                                                                  std::string /*elementID*/, bool /*isActive*/> {};
struct KZ_Events_UI_SetScreenEvent : KZ_Events_GameEvent<KZ_Events_UI_SetScreenEvent, kUIEvents, ScreenCode> {};

struct UIElementEventArgs {
  Ref<KZ_UISystem_UIElement> uiElement;
};

struct KZ_Events_GetUIElement
    : KZ_Events_GameEvent<KZ_Events_GetUIElement, kUIEvents, std::string /*elementID*/, UIElementEventArgs&> {
  /// The reply is empty when no enabled element has that id.
  static UIElementEventArgs Send(const std::string& elementID) {
    // Handlers share this one record, so if several assign uiElement, the last one called wins.
    UIElementEventArgs reply;
    // The qualified name is needed because this class's own Send hides the inherited one. The bus
    // returns after the handlers have run, so the reply is complete on the next line.
    KZ_Events_GameEvent::Send(elementID, reply);
    return reply;
  }
};
