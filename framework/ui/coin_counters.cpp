/*
 * Shows a coin total as text that eases toward its target, and flies collected coins to it. A
 * collect event clones a coin, whose landing sends an update event; an enabled
 * `KZ_Coinsystem_CoinUI` raises its target by that amount and passes it on to the wallet as an add
 * event. Each frame advances the calculator before the text is printed, so the text shows the
 * newest step.
 */
#include "framework/ui/coin_counters.h"

#include "framework/events/events.h"
#include "framework/input/input_manager.h"
#include "framework/ui/coins.h"
#include "framework/ui/generic_text.h"
#include "platform/render/camera.h"
#include "platform/tween/motions.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr float kFlightSeconds = 1;

}  // namespace

void KZ_Coinsystem_CounterUI::OnStart() {
  OnInitCounter();
  speedCalculator.Init();
}

void KZ_Coinsystem_CounterUI::UpdateCurrentValue() {
  speedCalculator.Update();
  OnUpdateCurrentValue();
}

void KZ_CoinSystem_TextCounter::Describe(Fields& fields) {
  KZ_Coinsystem_CounterUI::Describe(fields);
  fields.Add("abbreviate", abbreviate);
  fields.Require("counterText", counterText);
}

void KZ_CoinSystem_TextCounter::SetDirectly(int target) {
  speedCalculator.Init(static_cast<float>(target));
  SetText();
}

void KZ_CoinSystem_TextCounter::SetText() {
  const int shown = speedCalculator.CurrentValueInt();
  counterText->SetText(abbreviate ? KZ_Coinsystem_AbbreviationUtility::AbbreviateNumber(static_cast<float>(shown))
                                  : std::to_string(shown));
}

void KZ_CoinSystem_TextCounter::OnInitCounter() {
  speedCalculator.Init();
  SetText();
}

void KZ_Coinsystem_CoinUI::SubscribeEvents() {
  KZ_Events_Coin_UpdateCoinEvent::Subscribe(this, [this](int value) { UpdateCoins(value); });
  KZ_Events_Coin_UpdateCoinCountersEvent::Subscribe(this, [this] { UpdateCoins(); });
}

void KZ_Coinsystem_CoinUI::UnsubscribeEvents() {
  KZ_Events_Coin_UpdateCoinEvent::Unsubscribe(this);
  KZ_Events_Coin_UpdateCoinCountersEvent::Unsubscribe(this);
}

void KZ_Coinsystem_CoinUI::UpdateCoins(int value) {
  // The target moves by the amount without asking the wallet again. The event's `true` has the
  // wallet save at once, so that a later request reports the same coins.
  speedCalculator.targetValue += static_cast<float>(value);
  KZ_Events_Coin_AddCoinEvent::Send(value, true);
}

void KZ_Coinsystem_CoinUI::UpdateCoins() {
  // The wallet fills in the reply while the event is being sent. Its figure leaves out coins that
  // are still in the cache.
  RequestCoinEventArgs reply;
  KZ_Events_Coin_RequestCoinEvent::Send(reply);
  speedCalculator.targetValue = static_cast<float>(reply.numberOfCoins);
}

void KZ_Coinsystem_CoinUI::OnInitCounter() {
  // The target is fetched first, so that the base class prepares the calculator and prints with
  // the wallet's total in place.
  UpdateCoins();
  KZ_CoinSystem_TextCounter::OnInitCounter();
}

void KZ_Coinsystem_CoinCollectUi::Describe(Fields& fields) {
  fields.Require("coinPrefab", coinPrefab);
  fields.Require("coinCounter", coinCounter);
}

void KZ_Coinsystem_CoinCollectUi::SubscribeEvents() {
  KZ_Events_Coin_CoinCollectEvent::Subscribe(this, [this](Vec3 from, int amount) { OnCollectCoin(from, amount); });
}

void KZ_Coinsystem_CoinCollectUi::UnsubscribeEvents() { KZ_Events_Coin_CoinCollectEvent::Unsubscribe(this); }

void KZ_Coinsystem_CoinCollectUi::OnCollectCoin(Vec3 worldPos, int amount) {
  const Vec2 start = KZ_Input_InputManager::Instance().MainCam()->WorldToScreenPoint(worldPos);
  const Ref<SceneObject> coin = coinPrefab->Owner().Clone(&Owner());
  coin->SetActive(true);
  // The coin lives on the interface, so it starts at the screen point under which the world
  // position is seen, with no depth.
  coin->SetPosition(Vec3(start, 0));
  TweenMove(*coin, coinCounter->Owner().Position(), kFlightSeconds).SetEase(Ease::Linear);
  auto& rect = coin->RequireComponent<RectTransform>();
  // Growing and moving take the same time, so the end of this tween is the landing. The lambda
  // holds its own copies, as it runs long after this method has returned.
  TweenTo(&rect, rect.size, coinCounter->Size(), kFlightSeconds).OnComplete([coin, amount] {
    KZ_Events_Coin_UpdateCoinEvent::Send(amount);
    coin->Destroy();
  });
}
