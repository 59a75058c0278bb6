/*
 * Fills the battle's result screens and pays the reward. The score arrives through
 * SetEndLevelScreens, and the holder passes it to both screens and keeps the outcome in a static
 * flag. When the reward panel is created it reads that flag for the amount, so the battle has to
 * be scored first. Doubling by video or declining then leads to ShowCoins, which brings the wallet
 * in line with the amount on the label.
 */
#include "game/battle/result_screens.h"

#include "framework/events/events.h"
#include "framework/services/audio.h"
#include "framework/ui/coins.h"
#include "game/battle/battle_levels.h"
#include "game/battle/scoring.h"
#include "platform/tween/motions.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using ResultScreen = UIThemeBackGroundSetter;
using ScreenHolder = CompetitorLevelEndScreenHolder;
using Panel = ChooseBattleEndScreenPanel;

constexpr float kNoThanksDelay = 1.5f;
constexpr float kNoThanksSeconds = 0.5f;
constexpr float kNoThanksScale = 1.108f;

}  // namespace

void ResultData::Describe(Fields& fields) {
  fields.Require("avatar", avatar);
  fields.Require("avatarName", avatarName);
  fields.Require("avatarLikeCount", avatarLikeCount);
  fields.Require("bgWin", bgWin);
  fields.Require("bgLose", bgLose);
}

void ResultData::SetData(bool isPlayerWin, bool isPlayer) const {
  avatar->sprite = data->avatar;
  avatarName->text = isPlayer ? "YOU" : data->characterName;
  avatarLikeCount->text = std::to_string(data->characterTotalLikeCount);
  // Both halves get the player's outcome, so the comparison turns it round for the opponent: after
  // a loss, isPlayerWin and isPlayer are both false and the opponent gets the winning background.
  const bool hasWon = isPlayerWin == isPlayer;
  bgWin->Owner().SetActive(hasWon);
  bgLose->Owner().SetActive(!hasWon);
}

void ResultScreen::Describe(Fields& fields) {
  fields.Add("bgImages", bgImages);
  fields.Require("characterData", characterData);
  fields.Require("aiData", aiData);
}

void ResultScreen::SetResultDatas(const Competitor& ai, const Competitor& player) {
  // The competitors go in before SetData, which reads the avatar, name and likes through them.
  characterData.data = player;
  aiData.data = ai;
  characterData.SetData(PlayerWins(*ai, *player), true);
  aiData.SetData(PlayerWins(*ai, *player), false);
}

void ResultScreen::ShowTheme(const ThemeAsset* theme) {
  if (!theme) return;
  for (const Ref<Image>& image : bgImages) image->sprite = theme->sceneBackgroundSprite;
}

void ScreenHolder::Describe(Fields& fields) {
  fields.Require("winScreen", winScreen);
  fields.Require("loseScreen", loseScreen);
}

void ScreenHolder::SubscribeEvents() { SetEndLevelScreens.Connect(this, &ScreenHolder::OnSetEndLevelScreens); }

void ScreenHolder::OnSetEndLevelScreens(const Competitor& ai, const Competitor& player) {
  winScreen->SetResultDatas(ai, player);
  loseScreen->SetResultDatas(ai, player);
  chooseBattleIsWin = PlayerWins(*ai, *player);
}

void Panel::Describe(Fields& fields) {
  RewardScreen::Describe(fields);
  fields.Add("continueButtonAdsLocation", continueButtonAdsLocation);
  fields.Add("afterNoThanksAdsLocation", afterNoThanksAdsLocation);
}

void Panel::OnCreate() {
  SetCoins(Reward(ScreenHolder::chooseBattleIsWin));
  Offer(continueButtonAdsLocation, {this, &Panel::OnClickClaim2X}, {this, &Panel::OnClickNoThanks});
  ConnectEndAction([] { KZ_Events_Level_LoadCurrentProgressionEvent::Send(); });
  KZ_Audio_Manager::Instance().PlaySound(Sound::UiEndLevelScreenHartsBar);
  // This button starts to grow 1.5 seconds in and takes half a second.
  TweenScale(noThanksButton->Owner(), Vec3(kNoThanksScale), kNoThanksSeconds).SetDelay(kNoThanksDelay);
}

void Panel::SetCoins(int amount) {
  NumberOfCoinsToAdd = amount;
  NumberOfCoinsLabel->text = std::to_string(amount);
}

void Panel::OnClickClaim2X() {
  const auto payDouble = [this] {
    SetCoins(2 * NumberOfCoinsToAdd);
    ShowCoins();
  };
  AskForVideo(continueButtonAdsLocation, {this, payDouble});
}

void Panel::OnClickNoThanks() {
  // The coins wait for the interstitial: ShowCoins is handed over as its callback, and a false
  // from Settle() sends nothing.
  if (Settle()) KZ_Events_Ads_LoadAndShowInterstitial::Send(afterNoThanksAdsLocation, {this, &Panel::ShowCoins});
}

// Adds just the part above the plain reward: a win doubled to 1000 adds 500, a doubled loss adds
// 100, and declining adds 0.
void Panel::ShowCoins() {
  FlyCoins();
  auto& wallet = KZ_Coinsystem_CoinManager::Instance();
  Log::Info("Total coins before add {}", wallet.TotalCoins());
  // The battle's end has put the plain reward in the wallet's cache already.
  wallet.AddCoins(NumberOfCoinsToAdd - Reward(ScreenHolder::chooseBattleIsWin), true);
}
