/*
 * Plays battles for the tests and prepares saves that lead to one. A battle is played by asking,
 * frame after frame, which point is worth a tap now, and moving the finger there until it arrives.
 * That choice rests on the cards that are showing, sorted by likes, and on a fixed order of
 * buttons. `Stylist` starts the player first, then writes the progress and waits until the battle
 * can be skipped.
 */
#include "tests/support/battle.h"

#include "framework/core/progression.h"
#include "framework/core/scene_loader.h"
#include "game/battle/battle.h"
#include "game/battle/time_bar.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/vip_levels.h"
#include "platform/base/clock.h"
#include "platform/publisher/publisher_card.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace {

using Card = MiniGameChooseBattleBaseChooseBarButton;

constexpr float kPatience = 120;  // Seconds for a whole battle.

/// Where a player who wants to get on would tap now.
std::optional<Vec2> NextTap(Player& player) {
  // An ad's card comes before all else. The last one found is answered, with nothing to tap until
  // its seconds have run out; then yes if it has that button, otherwise no.
  if (const auto cards = Scene::FindComponents<PublisherCard>(); !cards.empty()) {
    const PublisherCard& card = *cards.back();
    return card.seconds > 0 ? std::nullopt : UiPointer::PressPoint((card.yes ? card.yes : card.no)->Owner());
  }
  for (Card* card : BattleCards()) {
    // A pressed card means that the choice is made, so the search goes on to the buttons.
    // Otherwise the first unlocked card wins: with a locked one at 30 likes and an open one at 20,
    // the second is tapped.
    if (card->pressed->IsActive()) break;
    if (card->IsUnlocked()) return UiPointer::PressPoint(card->Owner());
  }
  // With no video to start by, the battle can only be skipped.
  for (const char* button : {"OptionsPanel/Close", "StartBattle", "VideoStart", "SkipBattle", "GamePlayScreen/Okay",
                             "BattleWon/NoThanks", "BattleLost/NoThanks"}) {
    // The order of the list is the priority: an open options panel is closed first, and skipping
    // is tried after both ways to start.
    if (player.CanPress(button)) return UiPointer::PressPoint(player.Find(button));
  }
  return std::nullopt;
}

}  // namespace

bool IsInBattle() { return KZ_SceneManagement_SceneLoader::Instance().CoreName() == kBattleCore; }

bool PlayBattle(Player& player) {
  if (!IsInBattle()) return false;
  const auto hasLoaded = [] { return !KZ_SceneManagement_SceneLoader::Instance().IsLoading(); };
  // A finger that is still down from the level before would spoil the first tap.
  player.Release();
  player.WaitUntil("the battle to load", hasLoaded);
  // The reference turns false when the start screen's object is destroyed, and that is how the
  // loop learns that the battle has gone.
  const Ref<SceneObject> screen = player.Find("BattleStart");
  const double began = Clock::Now();
  while (screen) {
    if (Clock::Now() - began > kPatience) player.GiveUp("the battle to end", kPatience);
    // What is pressed may move or go while the finger is on its way, so she looks again in every frame.
    const std::optional<Vec2> point = NextTap(player);
    if (point && glm::distance(*point, player.Finger()) < 1) {
      player.Tap(*point);
    } else {
      // With no point to tap, the target is the finger's own place: it rests there while the time
      // goes on.
      player.MoveToward(point.value_or(player.Finger()), Player::kTopSpeed);
    }
  }
  player.WaitUntil("the next level to load", hasLoaded);
  return true;
}

std::vector<Card*> BattleCards() {
  std::vector<Card*> cards = Scene::FindComponents<Card>();
  std::erase_if(cards, [](const Card* card) { return !card->bar->showing; });
  // Stable, so that cards with equal likes keep the order in which they were found.
  std::ranges::stable_sort(cards, std::greater(), &Card::likeCount);
  return cards;
}

PlayerStart WithBattles(PlayerStart start) {
  start.flags["choose_mechanic"] = true;
  return start;
}

Stylist::Stylist(int battle, const PlayerStart& start, const std::string& battles)
    : Beautician({.player = WithBattles(start)}) {
  using Progression = KZ_ProgressionSystem_ProgressionManager;
  ABTestConfigUserHelper::UpdateConfigData();
  if (!battles.empty()) {
    LevelFunnelManager& funnels = LevelFunnelManager::Instance();
    // A copy takes the new table and replaces the funnel in the list, so the funnel that was there
    // is not changed.
    auto funnel = std::make_shared<LevelFunnelData>(funnels.CurrentLevelFunnelData());
    funnel->miniGameChooseBattleLevelDataHolder = Assets::Load<const MiniGameChooseBattleLevelDataHolder>(battles);
    funnels.levelFunnelsData.at(funnels.selectedLevelFunnelIndex) = std::move(funnel);
  }
  // Fetched after the exchange above, since it refers into the current funnel. `place` then climbs
  // to the first battle: a treatment, a treatment and a battle give 2.
  const auto& cores = LevelFunnelManager::GetCurrentLevelFunnel().mainScenesData->progressionDatas;
  while (cores.at(place).core.Name() != kBattleCore) ++place;
  Progression::Instance().SetMainProgression(place);
  Progression::SaveProgressionForCore(kTreatmentCore, place);
  Progression::SaveProgressionForCore(kBattleCore, battle);
  // Marks the VIP levels at the battle's place and the one after it as played, so that no VIP's
  // offer comes between.
  for (const int level : {place, place + 1}) VipLevelDataProvider::Instance().AddPlayedVipLevel(level);
  WaitUntil("the battle", [this] { return CanPress("SkipBattle"); });
}

void Stylist::WaitFor(ChooseBattleStates step) {
  WaitUntil(EnumName(step), [&] { return Battle().stateName == ChooseBattleStateName(step); });
}

Card& Stylist::CardOf(const std::string& option) const {
  for (Card* card : BattleCards()) {
    if (card->currentUpgrade->Name() == option) return *card;
  }
  // Also reached between steps, when no cards are showing.
  throw std::runtime_error("No card offers " + option);
}

float Stylist::TimeLeft() const { return Get<MiniGameChooseBattleTimeBar>("TimeBar").progressValue; }

// The reference looks into the text component: it follows later changes and must not outlive the
// component.
const std::string& Stylist::Reads(const std::string& path) const { return Get<Text>(path).text; }
