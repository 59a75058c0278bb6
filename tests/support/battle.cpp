#include "tests/support/battle.h"

#include "framework/core/scene_loader.h"
#include "game/levels/level_counters.h"
#include "platform/base/clock.h"
#include "platform/publisher/publisher_card.h"
#include "platform/ui/controls.h"

namespace {

using Card = MiniGameChooseBattleBaseChooseBarButton;

constexpr float kPatience = 120;  // Seconds for a whole battle.

/// Where a player who wants to get on would tap now.
std::optional<Vec2> NextTap(Player& player) {
  if (const auto cards = Scene::FindComponents<PublisherCard>(); !cards.empty()) {
    const PublisherCard& card = *cards.back();
    return card.seconds > 0 ? std::nullopt : UiPointer::PressPoint((card.yes ? card.yes : card.no)->Owner());
  }
  for (Card* card : BattleCards()) {
    if (card->pressed->IsActive()) break;
    if (card->IsUnlocked()) return UiPointer::PressPoint(card->Owner());
  }
  // With no video to start by, the battle can only be skipped.
  for (const char* button : {"OptionsPanel/Close", "StartBattle", "VideoStart", "SkipBattle", "GamePlayScreen/Okay",
                             "BattleWon/NoThanks", "BattleLost/NoThanks"}) {
    if (player.CanPress(button)) return UiPointer::PressPoint(player.Find(button));
  }
  return std::nullopt;
}

}  // namespace

bool IsInBattle() { return KZ_SceneManagement_SceneLoader::Instance().CoreName() == kBattleCore; }

bool PlayBattle(Player& player) {
  if (!IsInBattle()) return false;
  const auto hasLoaded = [] { return !KZ_SceneManagement_SceneLoader::Instance().IsLoading(); };
  player.Release();
  player.WaitUntil("the battle to load", hasLoaded);
  const Ref<SceneObject> screen = player.Find("BattleStart");
  const double began = Clock::Now();
  while (screen) {
    if (Clock::Now() - began > kPatience) player.GiveUp("the battle to end", kPatience);
    // What is pressed may move or go while the finger is on its way, so she looks again in every frame.
    const std::optional<Vec2> point = NextTap(player);
    if (point && glm::distance(*point, player.Finger()) < 1) {
      player.Tap(*point);
    } else {
      player.MoveToward(point.value_or(player.Finger()), Player::kTopSpeed);
    }
  }
  player.WaitUntil("the next level to load", hasLoaded);
  return true;
}

std::vector<Card*> BattleCards() {
  std::vector<Card*> cards = Scene::FindComponents<Card>();
  std::erase_if(cards, [](const Card* card) { return !card->bar->showing; });
  std::ranges::stable_sort(cards, std::greater(), &Card::likeCount);
  return cards;
}
