/*
 * Shows the player and the opponent before and after a battle. The battle's start signal reaches
 * StartAnimationRoutine, which takes both competitors from the level's data, fills the player's
 * display and hands over to the virtual StartAnimation. The start screen shuffles faces in the
 * opponent's display, while the end screen turns both displays into running counts of likes. Both
 * screens' StartAnimation reads _playerData or _aiData, so the routine has to come first.
 */
#include "game/battle/competitor_screens.h"

#include "game/battle/battle.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/ui/text.h"

namespace {

constexpr const char* kCenterPopUp = "centerPopUp";
constexpr const char* kCornerPopUp = "cornerPopUp";
constexpr float kPauseBeforeCounting = 0.2f;
constexpr float kCountingSeconds = 1.5f;
/// Times closer than this are one.
constexpr float kSameTime = 1e-4f;

}  // namespace

void CompetitorUI::Describe(Fields& fields) {
  fields.Require("image", image);
  fields.Require("text", text);
}

// The competitor must not be null. She is kept in currentData, which the shuffle reads so as not
// to show the same face twice running.
void CompetitorUI::ApplyData(const Competitor& characterData, bool isPlayer) {
  currentData = characterData;
  image->sprite = characterData->avatar;
  text->text = isPlayer ? "(" + characterData->characterName + ")" : characterData->characterName;
}

void CompetitorUI::ApplyEndScreenData(const Competitor& characterData) {
  currentData = characterData;
  image->sprite = characterData->avatar;
  // The total is read once, as the count begins. Each step of the tween overwrites the text, so
  // the number takes the name's place; 799.6 reads as 800.
  TweenFloat(this, 0, characterData->characterTotalLikeCount, kCountingSeconds,
             [this](float likes) { text->text = std::to_string(RoundToInt(likes)); });
}

void CompetitorBaseScreen::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Add("competitorScreenProfiles", competitorScreenProfiles);
  fields.Require("animator", animator);
  fields.Require("playerUI", playerUI);
  fields.Require("aiUI", aiUI);
  fields.Add("popUpAnimDelay", popUpAnimDelay);
}

void CompetitorBaseScreen::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  MiniGameChooseBattleGameStateManager::SetDoStartAnimation.Connect(this, &CompetitorBaseScreen::StartAnimationRoutine);
}

void CompetitorBaseScreen::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  MiniGameChooseBattleGameStateManager::SetDoStartAnimation.Disconnect(this);
}

float CompetitorBaseScreen::Hide() {
  animator->SetBool(kCenterPopUp, false);
  return KZ_UISystem_UIElement::Hide();
}

// The data is fetched anew at each start, so a screen used again shows the competitors of the
// present level.
void CompetitorBaseScreen::StartAnimationRoutine() {
  const CompetitorStartScreenData& data = Battle().chooseBattleLevelData().levelStartScreenData;
  _playerData = data.playerData;
  _aiData = data.aiData;
  playerUI->ApplyData(_playerData, true);
  StartAnimation();
}

void CompetitorStartScreen::Describe(Fields& fields) {
  CompetitorBaseScreen::Describe(fields);
  fields.Add("imageChangeDuration", imageChangeDuration);
  fields.Add("_shuffleTime", _shuffleTime);
}

void CompetitorStartScreen::StartAnimation() {
  // The competitor is a shared object, so her picks and likes from the last battle are cleared for
  // all who hold her. The opponent's are not touched here.
  _playerData->ResetData();
  CompetitorBaseScreen::StartAnimation();
  StartRoutine(Shuffle());
}

Routine CompetitorStartScreen::Shuffle() {
  // Each face is due at its time from the beginning. Waits that each end on a frame add up, on a slow machine, to more
  // than the screen is shown, which then leaves with a stranger's face in place of the opponent's.
  const double began = Clock::Now();
  // A due time that has passed gives a wait of zero, so a late routine catches up: change 3 is due
  // at 0.2 + 3 * 0.2 = 0.8 seconds, and at 0.9 it no longer waits.
  const auto until = [began](float seconds) {
    return Wait::Seconds(float(std::max(0.0, began + seconds - Clock::Now())));
  };
  // Nobody is avoided here, so even the opponent may come first. The face is set before the pop-up
  // opens, which thus does not open on an old one.
  ShowAnyoneBut({});
  animator->SetBool(kCenterPopUp, true);
  co_await until(popUpAnimDelay);
  // Rounded up, so that the shuffle lasts at least _shuffleTime: 2 / 0.2 gives 10 changes, 2 / 0.3
  // gives 7. The small subtraction keeps a quotient just above 10 from becoming 11.
  const int changes = static_cast<int>(std::ceil(_shuffleTime / imageChangeDuration - kSameTime));
  for (int change = 1; change <= changes; ++change) {
    co_await until(popUpAnimDelay + change * imageChangeDuration);
    ShowAnyoneBut({_playerData, _aiData, aiUI->currentData});
  }
  // No wait lies between the last draw and this, so the opponent appears at the time of the last
  // change, 0.2 + 10 * 0.2 = 2.2 seconds by default.
  aiUI->ApplyData(_aiData, false);
}

float CompetitorStartScreen::Hide() {
  // However short it was shown, it leaves with the opponent whom the battle's end shows.
  if (_aiData) aiUI->ApplyData(_aiData, false);
  return CompetitorBaseScreen::Hide();
}

// Without profiles, or with an empty list of them, the opponent herself is shown at each change.
void CompetitorStartScreen::ShowAnyoneBut(const std::vector<Competitor>& avoided) {
  const Competitor drawn = competitorScreenProfiles ? competitorScreenProfiles->Draw(avoided) : nullptr;
  aiUI->ApplyData(drawn ? drawn : _aiData, false);
}

void CompetitorEndScreen::StartAnimation() {
  // Set before the screen is shown, so that it opens with the right opponent.
  aiUI->ApplyData(_aiData, false);
  CompetitorBaseScreen::StartAnimation();
  StartRoutine(CountLikes());
}

// By default the corner pop-up comes at 0.2 seconds, and the counting runs from 0.4 to about 1.9.
Routine CompetitorEndScreen::CountLikes() {
  co_await Wait::Seconds(popUpAnimDelay);
  animator->SetBool(kCornerPopUp, true);
  co_await Wait::Seconds(kPauseBeforeCounting);
  aiUI->ApplyEndScreenData(_aiData);
  playerUI->ApplyEndScreenData(_playerData);
  // The flag is static and outlives the screen, so it is read and cleared in one step; left set,
  // it would have the next battle logged as lost.
  Log::Info("Player {}", std::exchange(isFail, false) ? "FAIL" : "WON");
}

float CompetitorEndScreen::Hide() {
  animator->SetBool(kCornerPopUp, false);
  return CompetitorBaseScreen::Hide();
}

void UIAnimationWithAnimator::Describe(Fields& fields) {
  KZ_UIComponents_AnimationBase::Describe(fields);
  fields.Require("animator", animator);
  fields.Add("defaultAnimDuration", defaultAnimDuration);
  fields.Add("floatName", floatName);
}

// Turns a share of the clip into its time: 0.5 * 0.33 sets the float to 0.165.
void UIAnimationWithAnimator::SetProgress(float share) { animator->SetFloat(floatName, share * defaultAnimDuration); }

void UIAnimationWithAnimator::RunTo(float share, const std::string& id) {
  // The start is read back from the animator, so a run that reverses another goes on from where
  // that one stood: 0.165 / 0.33 starts it at 0.5. The clip's length must not be zero.
  const float from = animator->GetFloat(floatName) / defaultAnimDuration;
  Launch(TweenFloat(this, from, share, duration, [this](float now) { SetProgress(now); }), id);
}
