#pragma once

#include "framework/ui/coin_counters.h"
#include "game/levels/unlocks.h"
#include "game/screens/end_screen_queue.h"

class Image;
class KZ_UIComponents_ProgressBar;
class KZ_UIComponents_ProgressBarFillData;
class Text;
class UnlockItemsScreen;
class UnlockScreenShelfAnimator;

struct ProgressBarInLevel {
  void Describe(Fields& fields);
  void SetSprite(std::shared_ptr<Sprite> sprite) const;

  Ref<KZ_UIComponents_ProgressBar> progressBar;
  Ref<Image> fillImage;  ///< Shows what the bar leads to.
};

/// The bar toward the unlock at the end of a range of levels, and that unlock's turn among the end screens.
/// An `offset` counts levels from the core's counter, which the win advances between `HandleUnlock` and `Init`.
class UnlockScreenUiControl : public KZ_Patterns_SingletonMono<UnlockScreenUiControl>, public IEndScreen {
 public:
  void Describe(Fields& fields) override;

  /// Shows the progress from before the level just played, and calls `Init` after `delay`.
  void HandleUnlock();
  /// Lets the bar grow by that level.
  void Init();
  void ShowEndScreen() override;
  void ConnectEndAction(Action action) override;
  void SetUnlockScreen(bool shown) const;

  static int GetLevel();
  /// The range that holds that level, if any.
  static std::optional<UnlockScreenLevelsData> GetCurrentItemData(int offset);
  void SetCurrentData() { _currentData = GetCurrentItemData(0); }
  /// The current range's progress, from 0 to 1, once that level is completed.
  float GetCurrentPercentageRatio(int offset) const;
  /// Whether that level completes the range.
  bool IsUnlockedInLevel(int offset);
  bool IsUnlocked();
  void PrintProgressBarData() const;

  Ref<Image> targetImage;
  Ref<KZ_UIComponents_ProgressBar> progressBar;  ///< The last of `progressBars` that was active.
  std::vector<ProgressBarInLevel> progressBars;
  Ref<UnlockItemsScreen> unlockItemsScreen;
  Ref<UnlockScreenShelfAnimator> unlockScreenShelfAnimator;
  std::vector<Ref<SceneObject>> activateEffectObject;
  float delay = 0;  ///< Keep it shorter than the level's reward takes: `Init` puts the unlock screen away.
  float targetPercent = 0;

 private:
  void ChooseBar();
  /// Hides the bar, and gives false, for a level in no range.
  bool ShowProgress(int offset);
  KZ_UIComponents_ProgressBarFillData& Fill() const;
  bool CompletesRange(int offset) const;
  void OnProgressBarFill(KZ_UIComponents_ProgressBarFillData& fill);

  std::optional<UnlockScreenLevelsData> _currentData;
};

/// A percentage as a number and as an image's fill, with objects that come on when it is full.
class UnlockScreenUiObject : public KZ_Coinsystem_CounterUI {
 public:
  void Describe(Fields& fields) override;
  /// Jumps to `target`.
  void InitUnlockScreen(float current, float target, std::vector<Ref<SceneObject>> objects);

  Ref<Text> percent;
  Ref<Image> fullImage;

 private:
  void OnUpdateCurrentValue() override;

  std::vector<Ref<SceneObject>> _activateObjects;
};
