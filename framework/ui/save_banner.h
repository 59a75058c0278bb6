#pragma once

#include "platform/scene/component.h"

class CanvasGroup;
class Text;

/// Tells the player, once until saving works again, that her progress cannot be saved for now, and that a purchase
/// which could not be saved was undone. While saves wait, it tries them again every few seconds; the game plays on.
/// It lies over the interface but takes no touch.
class SaveBanner : public Component {
 public:
  static constexpr const char* kCannotSave =
      "Your progress can't be saved right now. Play on, we'll save it as soon as we can!";
  static constexpr const char* kPurchaseUndone = "That purchase couldn't be saved, so nothing was spent.";

  void Describe(Fields& fields) override;

  Ref<CanvasGroup> group;
  Ref<Text> label;
  float showSeconds = 4;   ///< Unscaled.
  float retrySeconds = 2;  ///< Unscaled.

 private:
  void OnCreate() override;
  void Show(const char* message);
  void RetryLater();
};
