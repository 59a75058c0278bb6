#pragma once

#include "game/screens/buttons.h"

/// Shows the player's avatar, and the start button that her A/B group gets.
class ChooseBattleUiStartScreen : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Image> playerAvatar;
  Ref<SceneObject> rvButtons;  ///< For players who must watch a video to begin.
  Ref<SceneObject> normalButton;

 private:
  void OnStart() override;
};

/// Every player may pass a battle by.
class ChooseBattleSkipLevelButton : public MiniGameBaseSkipLevelButton {
 public:
  bool IsButtonActive() const override { return true; }
};
