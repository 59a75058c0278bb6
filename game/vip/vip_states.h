#pragma once

// The states that carry a VIP level, in place of the regular ones.

#include "game/levels/game_states.h"

/// Only the video of her start screen takes the client.
class VipLevelGameStartState : public GameStartState {
 public:
  void OnEnter() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 private:
  void OnTap() override {}
  void SetStartScreen() override;
  void OnVipLevelExcepted();
};

class VipLevelPlayingState : public GamePlayingState {
 public:
  void OnEnter() override;
  void OnExit() override;

 private:
  void SendStartLevelAnalyticsEvent() override;
  void SendEndLevelAnalyticsEvent() override;
};

/// Leaves the progression where it is, so that the regular level of the same number follows.
class VipLevelWinState : public GameWinState {
 public:
  void OnEnter() override {
    SaveLevelPlayed(false);
    SendLevelUpEvent();
  }

 private:
  void SendLevelUpEvent() override {}
};
