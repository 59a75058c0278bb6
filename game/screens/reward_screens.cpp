/*
 * Runs the end screens that offer coins for a video. Offer takes a snapshot of the wallet and
 * wires the two buttons; claiming goes through AskForVideo and declining through Settle, and
 * whichever settles first wins. The end-of-level screen then passes through AfterInterstitial to
 * bank its coins, while the end-of-day screen pays only after a video. FlyCoins is display alone
 * and finishes in OnClickReload, which runs the connected end actions. `endDayRvHasShown` links
 * these steps: it is set when a video has been watched and cleared after the end actions.
 */
#include "game/screens/reward_screens.h"

#include "framework/events/events.h"
#include "framework/services/audio.h"
#include "framework/services/vibration.h"
#include "framework/ui/coins.h"
#include "game/levels/days.h"
#include "game/levels/level_counters.h"
#include "game/levels/missions.h"
#include "game/screens/end_level_screen.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/tween/motions.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace {

constexpr const char* kDoublePlacement = "Click for ClaimX2";
constexpr const char* kDayPlacement = "EndDayClaimButton";

// In seconds.
constexpr float kConfettiSoundDelay = 1;
constexpr float kCounting = 1;
constexpr float kBetweenCoins = 0.09f;
constexpr float kCoinFlight = 0.4f;
constexpr float kPunch = 0.14f;
// From the start of one punch to the start of the next. It is longer than `kPunch`, so the two do
// not overlap.
constexpr float kBetweenPunches = 0.3f;
constexpr float kPauseAfterFlight = 0.2f;
constexpr Vec3 kPunchAmount{1.1f};

KZ_Coinsystem_CoinManager& Wallet() { return KZ_Coinsystem_CoinManager::Instance(); }

void Play(Sound sound) { KZ_Audio_Manager::Instance().PlaySound(sound); }

/// A player who has just watched a video is spared it.
void AfterInterstitial(const std::string& placement, const Action& action) {
  Log::Info("CONTINUE CLICKED");
  EndScreenProcessor::endDayRvHasShown ? action() : KZ_Events_Ads_LoadAndShowInterstitial::Send(placement, action);
}

}  // namespace

template <class Base>
void RewardScreen<Base>::Describe(Fields& fields) {
  Base::Describe(fields);
  fields.Require("Coins", Coins);
  fields.Require("CoinsDestination", CoinsDestination);
  fields.Require("CoinCounter", CoinCounter);
  fields.Require("Title", Title);
  fields.Require("NumberOfCoinsLabel", NumberOfCoinsLabel);
  fields.Require("continueButton", continueButton);
  fields.Require("noThanksButton", noThanksButton);
}

template <class Base>
void RewardScreen<Base>::ConnectEndAction(Action action) {
  // Actions are compared by their Id, so an end action runs once however often it was connected.
  if (std::ranges::count(_onClickEvent, action.Id(), &Action::Id) == 0) _onClickEvent.push_back(std::move(action));
}

template <class Base>
void RewardScreen<Base>::Offer(const std::string& placement, Action claim, Action decline) {
  KZ_Events_Ads_ImpressionEvent::Send(placement, SdkHelper::RegularMissionId());
  settled_ = false;
  for (const auto& [button, action] : {std::pair(continueButton, claim), std::pair(noThanksButton, decline)}) {
    button->interactable = true;
    // A screen can be offered again, and without this the handlers of the earlier offer would fire
    // as well.
    button->Clicked.Disconnect(this);
    button->Clicked.Connect(action);
  }
  // FlyCoins counts up from this number rather than from the live total, so paying the wallet
  // during the flight does not disturb the counter.
  NumberOfCurrentCoins = Wallet().TotalCoins();
  CoinCounter->text = std::to_string(NumberOfCurrentCoins);
  NumberOfCoinsLabel->text = std::to_string(NumberOfCoinsToAdd);
  CoinsDestination->SetActive(false);
  Tween::Delay(this, 0, {this, [this] { CoinsDestination->SetActive(true); }}).SetUnscaled();
}

template <class Base>
void RewardScreen<Base>::AskForVideo(const std::string& placement, Action reward) {
  // Asking does not settle the offer. Until the video has been watched, the player can still
  // decline, and the reward is then refused by Settle below.
  if (settled_) return;
  Play(Sound::GeneralButton);
  const auto watched = [this, reward] {
    if (!Settle()) return;
    // Set before `reward`, because the reward may lead to AfterInterstitial, which reads it.
    EndScreenProcessor::endDayRvHasShown = true;
    reward();
  };
  KZ_Events_Ads_ShowAndLoadRewardedVideoEvent::Send({this, watched}, placement, SdkHelper::RegularMissionId(), {}, {});
}

template <class Base>
bool RewardScreen<Base>::Settle() {
  continueButton->interactable = noThanksButton->interactable = false;
  // `exchange` returns the old flag, so the first call after an Offer gives true and later ones
  // give false.
  return !std::exchange(settled_, true);
}

template <class Base>
void RewardScreen<Base>::FlyCoins() {
  Play(Sound::Coins);
  const auto count = [this](float share) {
    // Worked out from the whole share each time, so rounding does not build up. With 100 coins,
    // 250 to add and a share of 0.5, the counter shows 225. The sum is made in 64 bits and then
    // saturated, so it cannot overflow an int.
    const int64_t added = std::llround(double{share} * NumberOfCoinsToAdd);
    CoinCounter->text = std::to_string(SaturateCoins(NumberOfCurrentCoins + added));
  };
  Sequence flight(this);
  flight.Append(Tween::Run(this, kCounting, count));

  const std::vector<SceneObject*>& coins = Coins->Children();
  for (size_t i = 0; i < coins.size(); ++i) {
    SceneObject* coin = coins[i];
    // Coins leave one after another beside the count. With 10 coins the last leaves at 0.81 s and
    // lands at 1.21 s, after the one-second count, so the flight ends with that coin.
    const float start = i * kBetweenCoins;
    // `home` is read before the move starts. Landing puts the hidden coin back there, ready for
    // another flight.
    const auto land = [coin, home = coin->LocalPosition()] {
      Vibration::Instance().Rigid();
      coin->SetActive(false);
      coin->SetLocalPosition(home);
    };
    coin->SetActive(true);
    flight.Join(TweenMove(*coin, CoinsDestination->Position(), kCoinFlight).SetDelay(start).OnComplete({coin, land}));
    // Only the middle coin brings the punches on the destination: with 10 coins that is index 5,
    // which gives punches at 0.45 s and 0.75 s.
    if (i != coins.size() / 2) continue;
    for (const float delay : {start, start + kBetweenPunches}) {
      flight.Join(TweenPunchScale(*CoinsDestination, kPunchAmount, kPunch).SetDelay(delay));
    }
  }
  const auto pause = [this] {
    Tween::Delay(this, kPauseAfterFlight, {this, &RewardScreen::OnClickReload}).SetUnscaled();
  };
  flight.OnComplete({this, pause});
}

template <class Base>
void RewardScreen<Base>::OnClickReload() {
  OnClickEvent();
  // Cleared after the end actions, so they can still tell that a video was watched.
  EndScreenProcessor::endDayRvHasShown = false;
}

template <class Base>
void RewardScreen<Base>::OnClickEvent() {
  if (!_onClickEvent.empty()) Vibration::Instance().Selection();
  // Walks a copy, so an action may change the list of connected actions while it runs.
  for (const Action& action : std::vector(_onClickEvent)) action();
}

// The template's methods are defined in this source file, so each base class in use needs a line
// here; another base would fail to link without one.
template class RewardScreen<KZ_UISystem_AnimatedUIElement>;
template class RewardScreen<Component>;

void UIEndLevelPerType::Describe(Fields& fields) {
  RewardScreen::Describe(fields);
  fields.Require("EndLevelCanvas", EndLevelCanvas);
  fields.Add("starsUI", starsUI);
  fields.Add("EndLevelUiAnimator", EndLevelUiAnimator);
}

void UIEndLevelPerType::Init(StarsUiData stars) {
  EndLevelCanvas->SetActive(true);
  // Has to be set before Offer, which writes it to the label.
  NumberOfCoinsToAdd = Wallet().coinsInCache;
  Offer(kDoublePlacement, {this, &UIEndLevelPerType::OnClick2X}, {this, &UIEndLevelPerType::OnClickNoThanks});
  // Even a level without stars is shown with one. The clamped number also picks the animation,
  // such as "2stars_EndGame", and goes on to the stars panel.
  stars.NumberOfStars = std::clamp(stars.NumberOfStars, 1, EndLevelScreenController::kMostStars);
  if (starsUI && EndLevelUiAnimator) EndLevelUiAnimator->Play(fmt::format("{}stars_EndGame", stars.NumberOfStars));
  if (starsUI) starsUI->SetTheStars(stars);
  Tween::Delay(this, kConfettiSoundDelay, [] { Play(Sound::SuccessConfetti); }).SetUnscaled();
}

void UIEndLevelPerType::OnClick2X() { AskForVideo(kDoublePlacement, {this, &UIEndLevelPerType::Get2XGold}); }

void UIEndLevelPerType::Get2XGold() {
  // The cache already holds the first share, so one more makes the double. This must come before
  // the doubling: with 40 coins, 40 are added here, and then 80 are shown and counted.
  Wallet().AddCoins(NumberOfCoinsToAdd, false);
  NumberOfCoinsToAdd = SaturateCoins(int64_t{2} * NumberOfCoinsToAdd);
  NumberOfCoinsLabel->text = std::to_string(NumberOfCoinsToAdd);
  Collect();
}

void UIEndLevelPerType::OnClickNoThanks() {
  // Declining gives up only the doubling; the level's own coins are still banked by Collect.
  if (Settle()) Collect();
}

void UIEndLevelPerType::Collect() {
  AfterInterstitial("EndLevelScreenNoThanksButton", {this, &UIEndLevelPerType::BankCoins});
}

void UIEndLevelPerType::BankCoins() {
  FlyCoins();
  // Called as soon as the flight has started, so the saving does not wait for the animation.
  Wallet().SaveCoins();
}

void UIEndDayScreen::Describe(Fields& fields) {
  RewardScreen::Describe(fields);
  fields.Add("NumberOfCoinsToAdd", NumberOfCoinsToAdd);
}

void UIEndDayScreen::ShowEndScreen() {
  Init(DaysDataController::Instance().GetDay(ProgressionHelper::CurrentCoreProgression()));
  Owner().SetActive(true);
}

void UIEndDayScreen::Init(int day) {
  dayNumber = day;
  // Comes before Offer, which copies the wallet's total to the counter; coins saved later would be
  // missing from it.
  Wallet().SaveCoins();
  Offer(kDayPlacement, {this, &UIEndDayScreen::OnCollectDayEndBonus}, {this, &UIEndDayScreen::OnClickNoThanks});
  Title->text = fmt::format("DAY {} \n COMPLETE!", day);
  Play(Sound::UiEndLevelScreenHartsBar);
}

void UIEndDayScreen::OnCollectDayEndBonus() { AskForVideo(kDayPlacement, {this, &UIEndDayScreen::ShowCoins}); }

void UIEndDayScreen::ShowCoins() {
  // Gathers the coins before FlyCoins, which takes their positions at that moment as the start of
  // the flight and as the place to return to.
  for (SceneObject* coin : Coins->Children()) coin->SetPosition(Coins->Parent()->Position());
  FlyCoins();
  Log::Info("Total coins before add {}", Wallet().TotalCoins());
  Wallet().AddCoins(NumberOfCoinsToAdd, true);
}

void UIEndDayScreen::OnClickNoThanks() {
  // Nothing is paid here, so there is no flight and the screen goes straight to its end actions.
  if (Settle()) AfterInterstitial("TipJarNoThanksButton", {this, &UIEndDayScreen::OnClickReload});
}
