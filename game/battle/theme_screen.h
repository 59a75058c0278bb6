#pragma once

#include "framework/ui/element.h"

class Image;
class Sprite;
class Text;

/// Reveals the theme, and then moves it aside, where it stays as a reminder.
class CompetitorThemeSelectionUI : public KZ_UISystem_UIElement {
 public:
  static inline Signal<std::shared_ptr<Sprite>> SetThemeSprite;

  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  void SetSprite(std::shared_ptr<Sprite> themeSprite);

  Ref<Image> themeImage;
  Ref<Text> themeTitle;
  Ref<SceneObject> themeImageEndPos;  ///< Its scale is the picture's in the end.

 private:
  void MoveAside();
};
