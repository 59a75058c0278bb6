#pragma once

#include <map>

#include "framework/events/event_listener.h"

class Animator;
class Button;
class Image;
class RectTransform;

/// A button that only sometimes asks for a video.
class IShowAdsButton {
 public:
  /// Whether it does now, and is of no use without one.
  virtual bool CanBehaveRewardedAdsButton() const = 0;

 protected:
  ~IShowAdsButton() = default;
};

/// Greys buttons that ask for a video, and closes them to presses, while no video is ready. An `IShowAdsButton` on the
/// same object may say that no video is needed.
class RvButtonAdsReady : public KZ_EventSystem_EventListener {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  virtual void UpdateButton();
  virtual void EnableGraphicsAndButtons() { SetUsable(true); }
  virtual void DisableGraphicsAndButtons() { SetUsable(false); }
  /// For designers: fills both lists from the buttons below this object and the images of its badge.
  void SetUp();

  bool IsAdsReady = false;  ///< As last seen.
  std::vector<Ref<Button>> rvButtons;
  std::vector<Ref<Image>> mascableGraphics;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SetUsable(bool usable);

  std::map<int, Color> _startingColors;  ///< By instance id.
};

/// Wiggles a video badge once each time its card has come wholly onto the screen.
class LockByAdsRvButton : public Component {
 public:
  void Describe(Fields& fields) override;

  static constexpr const char* WiggleTrigger = "Wiggle";
  Ref<Animator> _animator;                  ///< Its own when unset.
  Ref<RectTransform> _parentRectTransform;  ///< Its parent's when unset.

 private:
  void OnStart() override;
  void OnUpdate() override;

  float _timer = 0;
  bool _isAnimPlayed = false;
};

class RectTransformVisibility {
 public:
  /// Whether all four corners are.
  static bool IsVisibleOnScreen(const RectTransform& rect);
};
