#pragma once

#include "framework/ui/element.h"
#include "framework/ui/ui_manager.h"
#include "game/common/steps.h"

class Image;
class ParticleSystem;
class Sprite;
class Text;

struct ToolStowageData {
  void Describe(Fields& fields);

  VelmoraStates velmoraStates = VelmoraStates::None;
  std::shared_ptr<Sprite> fullSprite;
  std::shared_ptr<Sprite> silhouetteSprite;
  std::string title;
};

/// The pictures and the name of each step.
class ToolShelfSpritesDataHolder : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("toolStowagesData", toolStowagesData); }
  /// Null when the step has no entry.
  const ToolStowageData* GetToolStowageData(VelmoraStates state) const;

  std::vector<ToolStowageData> toolStowagesData;
};

/// One step's place on the shelf: a silhouette until the step is unlocked.
class ToolShelfStowage : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init(bool unlocked);
  void SetActive() { Init(true); }
  void SetTextColor(float duration);

  VelmoraStates stateType = VelmoraStates::None;
  std::shared_ptr<const ToolShelfSpritesDataHolder> sprites;  ///< Gives the two images and the text what they show.
  Ref<Image> fullImage;
  Ref<Image> silhouette;
  Ref<SceneObject> lightImage;
  Ref<Text> text;
  Ref<ParticleSystem> particle;

 private:
  void OnCreate() override;
};

/// The screen of all the steps' tools. Its panel also comes in over the unlock screen, without the screen being opened.
class ToolShelf : public KZ_UISystem_UIScreen {
 public:
  using Steps = std::vector<VelmoraStates>;

  /// The interface's shelf. Throws when it has none.
  static ToolShelf& Find();

  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// Shows the steps that are saved as unlocked.
  void Init();
  /// Saves the unlocked steps, but for the exceptions, and shows them.
  void SetUnlocksInToolShelf(const Steps& exceptions = {});
  /// Also notes their number in `unlockedShelfCount`.
  Steps GetUnlockedStatesList(const Steps& exceptions = {});
  static void SetShelvesUnlocked(const Steps& steps);
  void SetFillRatio(float duration);
  /// Null when the step has no place.
  ToolShelfStowage* GetStowage(VelmoraStates state) const;
  float maxShelfCount() const { return _stowages.size(); }

  /// Both cover or uncover the screen behind, with all that it offers, as the shelf comes and goes.
  void DoInAnimation();
  void DoOutAnimation();
  /// These two change the screen behind a fade.
  void SetWithTransition();
  void ReturnToOldScreen();

  Ref<KZ_UISystem_UIElement> shelfUIElement;
  float inDuration = 1;  ///< Of an unlock's flight, and best of the panel's own animation too.
  Ref<Button> backButton;
  Ref<SceneObject> background;  ///< Covers the whole screen. It fades in with the panel if it has a canvas group.
  bool CanGoOutWithBackButton = true;
  Ref<Image> toolShelfProgressionFill;
  float unlockedShelfCount = 0;

 private:
  float UnlockedShare() const { return unlockedShelfCount / std::max(maxShelfCount(), 1.0f); }
  void RememberScreen();
  void OnBackClicked();

  std::map<VelmoraStates, Ref<ToolShelfStowage>> _stowages;
  ScreenCode _screenBeforeToolshelf = ScreenCode::Start;
};

class ToolShelfButton : public KZ_UIComponents_UIButton {
 public:
  void OnClick() override;
};
