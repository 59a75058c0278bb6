/*
 * Runs the end-of-level buttons, from the press through the coin counter to the loading of the
 * next level. The bonus button slides an indicator over zones, and a press freezes it and turns
 * its place into a multiplier. That multiplier travels in the add-coin event, which makes the
 * counter show the multiplied coins and the end-level control play its animation. The bonus and
 * no-thanks buttons delay the load, while the others send the load event at once.
 */
#include "framework/ui/reward_buttons.h"

#include <fmt/core.h>

#include "framework/events/events.h"
#include "framework/ui/coins.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

constexpr float kLoadDelay = 3;
constexpr float kSlideDelay = 2;
constexpr float kNoThanksDelay = 6;

void LoadNextLevelSoon(const Component& button) {
  // Unscaled, so a slowed or stopped game clock does not hold up the load.
  Tween::Delay(&button, kLoadDelay, [] { KZ_Events_Level_LoadCurrentProgressionEvent::Send(); }).SetUnscaled();
}

}  // namespace

void KZ_UIComponents_LevelButton::Describe(Fields& fields) {
  fields.Add("numberOfCoins", numberOfCoins);
  fields.Add("restarts", restarts);
}

void KZ_UIComponents_LevelButton::OnCreate() {
  Owner().RequireComponent<Button>().Clicked.Connect(this, [this] {
    // Switched off before OnClick, so a second press during the delay cannot pay again or queue
    // another load.
    Owner().RequireComponent<Button>().interactable = false;
    OnClick();
  });
}

void KZ_UIComponents_LevelButton::SendLoadNextLevelEvent() { KZ_Events_Level_LoadCurrentProgressionEvent::Send(); }

void KZ_UIComponents_LevelButton::SendRestartLevelEvent() { KZ_Events_Level_LoadCurrentProgressionEvent::Send(); }

void KZ_UIComponents_NoThanksButton::SendLoadNextLevelEvent() {
  // A multiplier of 1 leaves the count as collected: 40 coins show as 40.
  KZ_Events_Coin_AddCoinToTheCounterEvent::Send(1);
  LoadNextLevelSoon(*this);
}

void KZ_UIComponents_BonusScaleButton::Describe(Fields& fields) {
  KZ_UIComponents_LevelButton::Describe(fields);
  fields.Require("indector", indector);
  fields.Require("multiplyLabel", multiplyLabel);
  fields.Add("numberToMultiply", numberToMultiply);
  fields.Add("green", green);
  fields.Add("yellow", yellow);
  fields.Add("orange", orange);
  fields.Add("red", red);
  fields.Add("speed", speed);
}

void KZ_UIComponents_BonusScaleButton::SubscribeEvents() {
  KZ_Events_Coin_UpdateCoinEvent::Subscribe(this, &KZ_UIComponents_BonusScaleButton::UpdateTheNumberToMultiply);
}

void KZ_UIComponents_BonusScaleButton::UnsubscribeEvents() {
  KZ_Events_Coin_UpdateCoinEvent::Unsubscribe(this, &KZ_UIComponents_BonusScaleButton::UpdateTheNumberToMultiply);
}

void KZ_UIComponents_BonusScaleButton::OnStart() {
  SubscribeEvents();
  movingIndectorCoroutine = StartRoutine(SlideIndicator());
}

void KZ_UIComponents_BonusScaleButton::UpdateTheNumberToMultiply(int number) {
  numberToMultiply = static_cast<float>(number);
  multiplyLabel->text = std::to_string(number);
}

// The zones are measured from the centre, alike on both sides, and must widen from green to
// orange. Bounds are exclusive: with green at 50 and yellow at 100, a place of -50 gives 4, not 5.
// From orange outward it is 2.
int KZ_UIComponents_BonusScaleButton::CheckHowMuchWeNeedToMultiply() const {
  const float x = std::abs(indector->AnchoredPosition().x);
  return x < green ? 5 : x < yellow ? 4 : x < orange ? 3 : 2;
}

Routine KZ_UIComponents_BonusScaleButton::SlideIndicator() {
  co_await Wait::Seconds(kSlideDelay);
  float direction = 1;
  while (true) {
    const float x = indector->AnchoredPosition().x;
    // The direction is set by the side and not merely flipped, so an indicator that is still
    // outside in the next frame keeps heading inward instead of trembling at the edge.
    if (std::abs(x) > red) direction = x > 0 ? -1 : 1;
    multiplyLabel->text = fmt::format("{}", CheckHowMuchWeNeedToMultiply() * numberToMultiply);
    indector->Owner().SetPosition(indector->Owner().Position() + kRight * (Clock::Delta() * speed * direction));
    co_await Wait::Frame();
  }
}

void KZ_UIComponents_BonusScaleButton::OnClick() {
  // Stopped first, so the indicator stays where the player pressed and the loop no longer rewrites
  // the label.
  StopRoutine(movingIndectorCoroutine);
  const int multiplier = CheckHowMuchWeNeedToMultiply();
  // With 25 coins in the orange zone this sends 75. The button listens to this event too, so
  // numberToMultiply takes on the product and must not be used as the collected count afterwards.
  KZ_Events_Coin_UpdateCoinEvent::Send(RoundToInt(std::trunc(multiplier * numberToMultiply)));
  KZ_Events_Coin_AddCoinToTheCounterEvent::Send(multiplier);
  SendLoadNextLevelEvent();
}

void KZ_UIComponents_BonusScaleButton::SendLoadNextLevelEvent() { LoadNextLevelSoon(*this); }

void KZ_UIComponents_LoadCurrentProgressionButton::OnClick() { KZ_Events_Level_LoadCurrentProgressionEvent::Send(); }

void KZ_UIComponents_UICoinEndLevelCounter::Describe(Fields& fields) {
  KZ_Coinsystem_CoinUI::Describe(fields);
  fields.Require("numberOfCollectedCoins", numberOfCollectedCoins);
  fields.Add("numberOfCoins", numberOfCoins);
}

void KZ_UIComponents_UICoinEndLevelCounter::SubscribeEvents() {
  KZ_Coinsystem_CoinUI::SubscribeEvents();
  KZ_Events_Coin_AddCoinToTheCounterEvent::Subscribe(this, &KZ_UIComponents_UICoinEndLevelCounter::UpdateTheCounter);
}

void KZ_UIComponents_UICoinEndLevelCounter::UnsubscribeEvents() {
  KZ_Coinsystem_CoinUI::UnsubscribeEvents();
  KZ_Events_Coin_AddCoinToTheCounterEvent::Unsubscribe(this, &KZ_UIComponents_UICoinEndLevelCounter::UpdateTheCounter);
}

void KZ_UIComponents_UICoinEndLevelCounter::UpdateCoins(int value) {
  numberOfCollectedCoins->text = std::to_string(value);
  // Kept as the base that UpdateTheCounter multiplies.
  numberOfCoins = value;
}

void KZ_UIComponents_UICoinEndLevelCounter::UpdateTheCounter(int multiply) {
  // Calls the base class by name, so the product is shown without replacing numberOfCoins: 40
  // coins times 3 show 120, and the base stays 40. The product is formed in 64 bits because 5
  // times 1,000,000,000 would overflow a 32-bit int before SaturateCoins could limit it.
  KZ_Coinsystem_CoinUI::UpdateCoins(SaturateCoins(int64_t{multiply} * numberOfCoins));
}

void KZ_UIComponents_UiEndLevelControl::SubscribeEvents() {
  KZ_Events_Coin_AddCoinToTheCounterEvent::Subscribe(this, &KZ_UIComponents_UiEndLevelControl::PlayCounterAnimation);
}

void KZ_UIComponents_UiEndLevelControl::UnsubscribeEvents() {
  KZ_Events_Coin_AddCoinToTheCounterEvent::Unsubscribe(this, &KZ_UIComponents_UiEndLevelControl::PlayCounterAnimation);
}

// The multiplier is ignored: the animation is the same for each reward.
void KZ_UIComponents_UiEndLevelControl::PlayCounterAnimation(int) {
  Owner().RequireComponent<Animator>().Play("GemsFlying");
}

// Hides the button until the unscaled wait is over. If the routine is stopped during the wait, the
// button stays hidden.
Routine KZ_UIComponents_UiEndLevelControl::HoldBackNoThanks() {
  noThanksButton->SetActive(false);
  co_await Wait::UnscaledSeconds(kNoThanksDelay);
  noThanksButton->SetActive(true);
}
