#pragma once

#include "game/battle/options.h"
#include "game/screens/choose_bar.h"

struct ButtonSprites;

/// The bar of the step whose name is its id. It takes its options from the level each time it is shown, and needs a
/// card for each.
class MiniGameChooseBattleBaseUiChooseBarControl : public UpgradeBarOf<MiniGameChooseBattleBaseUpgradeTypeEnum> {
 public:
  /// The next step's bar rises where the last one was, under a finger that was meant for that one: it takes presses
  /// only once it has settled and been seen, and none that began before. A card pressed before then shakes its head,
  /// so that no tap goes unanswered.
  float Show() override;
  /// It takes no more presses as it slides away: a video begun then would end in the next step.
  float Hide() override;
  /// Also lets the countdown go on.
  void DisablePresseds() override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void TakePresses(bool taking);

  bool takesPresses_ = false;
};

/// A card of such a bar. The countdown stands still while its video plays.
class MiniGameChooseBattleBaseChooseBarButton : public UpgradeChooseBarButton<MiniGameChooseBattleBaseUpgradeTypeEnum> {
 public:
  void Describe(Fields& fields) override;
  void Offer(const ButtonSprites& option);

  void OnClick() override;
  /// A video opens the option for one step only.
  bool IsUnlocked() const override { return !onlyAdsCanUnlock; }
  void RvFailedAction() override;
  /// Asking for it is picking it: the card is marked.
  BattleOption GetOption() const override;
  bool CanBehaveRewardedAdsButton() const override { return onlyAdsCanUnlock; }

  Ref<MiniGameChooseBattleBaseUiChooseBarControl> bar;
  int likeCount = 0;

 private:
  /// The bar has seen to the lock.
  void OnEnable() override { KZ_UIComponents_UIButton::OnEnable(); }
  void Mark() const;
};
