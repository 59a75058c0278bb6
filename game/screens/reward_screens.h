#pragma once

#include "framework/ui/element.h"
#include "game/screens/end_screen_queue.h"
#include "game/screens/stars_panel.h"

class Animator;
class Text;

/// Makes the component class `Base` an end screen that offers coins for a video, or lets the player decline.
/// Each offer is settled once: what is pressed or arrives after that is ignored.
template <class Base>
class RewardScreen : public Base, public IEndScreen {
 public:
  void Describe(Fields& fields) override;
  /// Connecting the same method again changes nothing.
  void ConnectEndAction(Action action) override;

  Ref<SceneObject> Coins;  ///< Its children, inactive at first, are the coins that fly.
  Ref<SceneObject> CoinsDestination;
  Ref<Text> CoinCounter;
  int NumberOfCurrentCoins = 0;
  int NumberOfCoinsToAdd = 0;
  Ref<Text> Title;
  Ref<Text> NumberOfCoinsLabel;
  Ref<Button> continueButton;
  Ref<Button> noThanksButton;

 protected:
  /// Shows the wallet's total and `NumberOfCoinsToAdd`, and opens the buttons.
  void Offer(const std::string& placement, Action claim, Action decline);
  /// `reward` runs if it is watched to its end, and settles the offer.
  void AskForVideo(const std::string& placement, Action reward);
  /// Closes the buttons. False when the offer was settled before.
  bool Settle();
  /// Counts `NumberOfCoinsToAdd` onto the counter, and then ends the screen. It pays nothing.
  void FlyCoins();
  void OnClickReload();

 private:
  void OnClickEvent();

  std::vector<Action> _onClickEvent;
  bool settled_ = true;
};

/// The stars of the level and the coins that it has left in the wallet's cache, which a video doubles.
class UIEndLevelPerType : public RewardScreen<KZ_UISystem_AnimatedUIElement> {
 public:
  void Describe(Fields& fields) override;

  /// It shows from `Init` on, and stays below the screens that follow.
  void ShowEndScreen() override {}
  virtual void Init(StarsUiData stars);

  void OnClick2X();
  void OnClickNoThanks();

  Ref<SceneObject> EndLevelCanvas;
  Ref<StarsUI> starsUI;
  Ref<Animator> EndLevelUiAnimator;

 private:
  void Get2XGold();
  void Collect();
  void BankCoins();
};

/// The bonus at the end of a day, which only a video pays.
class UIEndDayScreen : public RewardScreen<Component> {
 public:
  static constexpr int kDefaultBonus = 250;

  UIEndDayScreen() { NumberOfCoinsToAdd = kDefaultBonus; }
  void Describe(Fields& fields) override;

  void ShowEndScreen() override;
  virtual void Init(int day);

  void OnCollectDayEndBonus();
  void OnClickNoThanks();

  int dayNumber = 0;

 private:
  void ShowCoins();
};
