#pragma once

#include "framework/ui/element.h"
#include "game/levels/unlocks.h"
#include "game/screens/end_screen_queue.h"

class Animator;
class Image;
class KZ_UIComponents_GenericText;
class ParticleSystem;
class ToolShelf;

/// The picture of an unlocked step, which can fly to its place on the tool shelf.
class UnlockSprite : public Component {
 public:
  /// Brings the shelf in, and ends this object when it has landed. A step that the shelf lacks does not fly.
  void SetToStowage(VelmoraStates state);
};

/// Sends a copy of the picture to the shelf at the event "OnUnlockScreenAnimationEnd" of its object's animator.
class UnlockScreenShelfAnimator : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  void OnUnlockScreenAnimationEnd();

  Ref<UnlockSprite> unlockSprite;
  VelmoraStates unlockStateType = VelmoraStates::None;

 private:
  void OnCreate() override;

  Ref<ToolShelf> _toolShelf;
};

/// Shows one unlock. The player goes on by its button or, after a flight, by the shelf's.
class UnlockItemsScreen : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// Switches the screen on, and plays the animation that `unlock` asks for.
  void Present(const UnlockScreenData& unlock, UnlockScreenShelfAnimator& shelfAnimator);
  /// Runs `action` at the next tap, and no handler after that.
  void OnNextTap(Action action);

  /// "UNLOCKED!" is left out of the message, since the screen says that itself.
  void Init(std::shared_ptr<Sprite> sprite, std::string message);
  void PlayAnim() { Play(animationName, true); }
  void PlayShelfAnim() { Play(shelfAnim, false); }

  Ref<Image> image;
  Ref<Button> button;
  Ref<KZ_UIComponents_GenericText> text;
  Signal<> onTapButtonEvent;
  Ref<Animator> animator;
  std::string animationName = "DefaultAnim";
  std::string shelfAnim = "DefaultAnim";
  std::vector<Ref<SceneObject>> objectsToCloseOnShelfAnimation;
  Ref<ParticleSystem> unlockParticle;

 private:
  void Play(const std::string& state, bool withClosableObjects);
  void OnClick() { onTapButtonEvent.Emit(); }
  void OnShelfButtonClicked();

  Ref<Button> _shelfButton;
};

/// The unlocks that one level brings. Each showing presents the next of them.
class UnlockScreenControllerWithoutLoading : public Component, public IEndScreen {
 public:
  static std::vector<UnlockScreenData> GetUnlocks(int level);

  void Describe(Fields& fields) override;
  void InitForLevel(int level);
  void ShowEndScreen() override;
  void ConnectEndAction(Action action) override { unlockItemsScreen->OnNextTap(std::move(action)); }

  Ref<UnlockItemsScreen> unlockItemsScreen;
  Ref<UnlockScreenShelfAnimator> unlockScreenShelfAnimator;

 private:
  int _currentUnlock = 0;
  int _level = 0;
};
