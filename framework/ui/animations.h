#pragma once

#include "framework/ui/element.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

/// Brings one property of its object from a hidden value to the one it was created with, and back, when the element
/// that it belongs to is shown and hidden. All of it runs on unscaled time.
class KZ_UIComponents_AnimationBase : public UIListener {
 public:
  void Describe(Fields& fields) override;

  /// Jumps to the hidden value, and starts the show tween after `activationDelay`.
  virtual void PlayActivateAnim();
  virtual void PlayDeactivateAnim();
  virtual void ActivateImmediate() {}
  virtual void DeactivateImmediate() {}
  /// Runs at creation. An element calls it too, as it may be shown on a screen that has never been open.
  void Prepare();
  void KillShowAnimations() { Tweens::Kill(ShowAnimID()); }
  void KillHideAnimations() { Tweens::Kill(HideAnimID()); }

  bool makeAuto = false;  ///< Plays the show animation each time the component is enabled.
  float duration = 0.5f;
  Ease ease = Ease::InOutSine;  ///< Used by the move and size kinds.
  float activationDelay = 0;
  float deactivationDelay = 0;
  bool IsShowing = false;  ///< Whether the animation that started last was the show animation.

 protected:
  void OnCreate() override { Prepare(); }
  void OnEnable() override;

  /// Notes the value that the object shows with. `Prepare` calls it once, before anything changes that value.
  virtual void CaptureShownValue() {}
  virtual void SetActivateValues() = 0;
  /// These two start a tween tagged `id`, through `Launch`.
  virtual void StartActivateAnimation(const std::string& id) = 0;
  virtual void SetDeactivateValues() = 0;
  virtual void StartDeactivateAnimation(const std::string& id) = 0;
  void Launch(const Tween& tween, const std::string& id) { tween_ = tween.SetId(id).SetUnscaled(); }

 private:
  Tween tween_;
  bool prepared_ = false;
};

/// The alpha of the object's canvas group.
class KZ_UIComponents_Animation_FadeAnim : public KZ_UIComponents_AnimationBase {
 private:
  void SetActivateValues() override { Group().alpha = 0; }
  void StartActivateAnimation(const std::string& id) override { FadeTo(1, id); }
  void SetDeactivateValues() override { Group().alpha = 1; }
  void StartDeactivateAnimation(const std::string& id) override { FadeTo(0, id); }

  CanvasGroup& Group() const { return Owner().GetOrAddComponent<CanvasGroup>(); }
  void FadeTo(float alpha, const std::string& id) { Launch(TweenTo(&Group(), Group().alpha, alpha, duration), id); }
};

/// The anchored position, from `startPosition`.
class KZ_UIComponents_Animation_MoveAtOpenAnim : public KZ_UIComponents_AnimationBase {
 public:
  void Describe(Fields& fields) override;
  void ActivateImmediate() override;
  void DeactivateImmediate() override;

  Vec2 startPosition{0};
  Vec3 endPosition{0};

 private:
  void CaptureShownValue() override;
  void SetActivateValues() override { DeactivateImmediate(); }
  void StartActivateAnimation(const std::string& id) override { MoveTo(endPosition, id); }
  void SetDeactivateValues() override {}
  void StartDeactivateAnimation(const std::string& id) override { MoveTo(startPosition, id); }
  void MoveTo(Vec2 position, const std::string& id);
};

/// The rectangle's size, from nothing.
class KZ_UIComponents_Animation_ScaleAnim : public KZ_UIComponents_AnimationBase {
 public:
  Vec2 endScale{0};

 private:
  void CaptureShownValue() override;
  void SetActivateValues() override;
  void StartActivateAnimation(const std::string& id) override { ResizeTo(endScale, id); }
  void SetDeactivateValues() override {}
  void StartDeactivateAnimation(const std::string& id) override { ResizeTo(Vec2(0), id); }
  void ResizeTo(Vec2 size, const std::string& id);
};

/// The local scale, from nothing.
class KZ_UIComponents_Animation_TransformScale : public KZ_UIComponents_AnimationBase {
 public:
  void ActivateImmediate() override { Owner().SetLocalScale(endScale); }
  void DeactivateImmediate() override { Owner().SetLocalScale(Vec3(0)); }

  Vec3 endScale{1};

 private:
  void CaptureShownValue() override { endScale = Owner().LocalScale(); }
  void SetActivateValues() override { DeactivateImmediate(); }
  void StartActivateAnimation(const std::string& id) override;
  void SetDeactivateValues() override {}
  void StartDeactivateAnimation(const std::string& id) override;
};

class IUIAnimatable {
 public:
  /// Both return seconds.
  virtual float Show() = 0;
  virtual float Hide() = 0;

 protected:
  ~IUIAnimatable() = default;
};

struct KZ_UISystem_AnimatableData {
  void Describe(Fields& fields);
  IUIAnimatable& UIAnimatable() const { return animatable->RequireComponent<IUIAnimatable>(); }
  /// Logs an error and clears `animatable` when that has nothing to animate.
  void OnAnimatableChangedFromEditor();

  float delay = 0;  ///< Not waited for: it only lengthens the time that is reported.
  Ref<SceneObject> animatable;
};

/// Shows and hides a list of things together. Both return the longest time that any takes.
struct UIAnimationProcessor {
  void Describe(Fields& fields) { fields.Add("animatableData", animatableData); }
  float Show() { return Play(true); }
  float Hide() { return Play(false); }

  std::vector<KZ_UISystem_AnimatableData> animatableData;
  bool isShowing = false;

 private:
  float Play(bool show);
};

/// An image that shows only outside the mask above it.
class UIMask : public Image {
 private:
  void Paint(CanvasPainter& painter) const override;
};
