#include "framework/services/feedback.h"
#include "game/levels/days.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/unlocks.h"
#include "game/levels/vip_levels.h"
#include "game/screens/choose_bar.h"
#include "game/screens/step_choice_bar.h"
#include "game/treatment/step_choice.h"
#include "tests/support/beautician.h"

namespace {

using enum VelmoraStates;

/// The level's own records, and those of every step that it lets the player choose.
std::vector<LevelStateData> Records(const TreatmentLevel& level) {
  const auto catalogue = Assets::Load<const UserChooseStateAssetHolder>("step_choices");
  std::vector<LevelStateData> records;
  for (const LevelStateData& record : level.miniGamesStateList) {
    if (record.stateType != UserChooseState) {
      records.push_back(record);
      continue;
    }
    if (!record.chooseStateLevelsData) throw std::runtime_error("A choice offers nothing");
    EXPECT_EQ(record.chooseStateLevelsData->levelsStateData.size(), 3);
    for (const LevelStateData& offer : record.chooseStateLevelsData->levelsStateData) {
      EXPECT_TRUE(catalogue->GetChooseAsset(offer.stateType)) << EnumName(offer.stateType);
      records.push_back(offer);
    }
  }
  return records;
}

/// The looks that the step reads from its record; a null is one that the record lacks.
std::vector<UpgradeKind> Wishes(const LevelStateData& record) {
  switch (record.stateType) {
    case AddingState:
      return {record.requiredExtensionTypeForLevel};
    case PaintingState:
    case PaintingStateV2:
      return record.upgradeTypeEnum.empty() ? std::vector<UpgradeKind>(1) : record.upgradeTypeEnum;
    case EyeshadowMakeUp:
      return {record.eyeShadowUpgradeUpgradeTypeEnum, record.smallEyeShadowUpgradeUpgradeTypeEnum};
    case Eyeliner:
      return {record.eyelinerUpgradeUpgradeTypeEnum};
    case LipsMakeUp:
      return {record.lipstickUpgradeUpgradeTypeEnum};
    default:
      return {};
  }
}

/// Null when no bar offers the look.
const ChooseBarButtonBase* CardOf(const Stage& stage, const UpgradeKind& look) {
  if (const auto* strip = dynamic_cast<const ExtensionUpgradeType*>(look.get())) {
    for (const auto* card :
         stage.Find("LongEyelashBar").GetComponentsInChildren<EyelashChooseBarButton>(Inactive::Include)) {
      if (card->GetOption() == strip->index) return card;
    }
  }
  for (const auto* card : Scene::FindComponents<ChooseBarButtonBase>(Inactive::Include)) {
    if (const auto* offer = dynamic_cast<const IUpgradeGetType*>(card); offer && offer->GetUpgradeTypeEnum() == look)
      return card;
  }
  return nullptr;
}

void ExpectWishesCanBeMet(const Stage& stage, const TreatmentLevel& level, int day) {
  for (const LevelStateData& record : Records(level)) {
    for (const UpgradeKind& look : Wishes(record)) {
      ASSERT_TRUE(look) << EnumName(record.stateType) << " lacks a look";
      const ChooseBarButtonBase* card = CardOf(stage, look);
      ASSERT_TRUE(card) << look->ResourcePath() << " is on no bar";
      EXPECT_TRUE(!card->onlyAdsCanUnlock && card->unlockAtDay <= day) << look->ResourcePath() << " is still locked";
    }
  }
}

/// For each step, the index of the first level that may have it.
std::map<VelmoraStates, int> Introductions(const LevelFunnelData& funnel) {
  std::map<VelmoraStates, int> first;
  const auto note = [&](const UnlockScreenData& unlock, int level) {
    if (!unlock.isStateUnlock) return;
    first[unlock.velmoraStates] = level;
    for (const VelmoraStates step : unlock.additionalStates) first[step] = level;
  };
  for (const auto& range : funnel.unlockItemsDataHolder->unlockItemsData) note(range.unlockScreenData, range.End());
  for (const auto& single : funnel.unlocksWithoutLoadingData->unlocksData)
    note(single.unlockScreenData, single.unlockLevel + 1);
  return first;
}

std::vector<VelmoraStates> Steps(const TreatmentLevel& level) {
  std::vector<VelmoraStates> steps;
  for (const LevelStateData& record : Records(level)) steps.push_back(record.stateType);
  return steps;
}

int TreatmentsAmong(const LevelFunnelData& funnel, int firstLevels) {
  return std::ranges::count_if(std::span(funnel.mainScenesData->progressionDatas).first(firstLevels),
                               [](const auto& entry) { return entry.core.Name() == kTreatmentCore; });
}

/// A step finds its record by its name, and some can be done only once.
bool HasNoStepTwice(const TreatmentLevel& level) {
  const std::vector<VelmoraStates> steps = Steps(level);
  return std::set(steps.begin(), steps.end()).size() == steps.size();
}

TEST(Content, EveryFunnelHangsTogether) {
  Beautician player;
  player.WaitForClient();
  for (const auto& funnel : LevelFunnelManager::Instance().levelFunnelsData) {
    const auto& levels = funnel->levelDataHolder->levelsData;
    const auto& clients = funnel->corvanneData->coreProgressions;
    ASSERT_EQ(clients.size(), levels.size());
    const std::map<VelmoraStates, int> introductions = Introductions(*funnel);
    std::map<VelmoraStates, int> firstPlayed;
    for (int i = 0; i < std::ssize(levels); ++i) {
      SCOPED_TRACE(fmt::format("{}, level {}", funnel->ResourcePath(), i + 1));
      const size_t next = (i + 1) % levels.size();
      EXPECT_NE(clients[i].scene.Name(), clients[next].scene.Name());
      EXPECT_NE(Steps(levels[i]), Steps(levels[next]));
      EXPECT_TRUE(HasNoStepTwice(levels[i]));
      ExpectWishesCanBeMet(player, levels[i], funnel->daysData->PlaceOf(i).day);
      for (const VelmoraStates step : Steps(levels[i])) firstPlayed.emplace(step, i);
    }
    const auto& vips = funnel->vipLevelDataHolder->levelsData;
    for (size_t i = 0; i < vips.size(); ++i) {
      SCOPED_TRACE(fmt::format("{}, VIP {}", funnel->ResourcePath(), i + 1));
      const int before = TreatmentsAmong(*funnel, funnel->vipLevelPlayTimeDataHolder->vipLevelsData.at(i).level);
      EXPECT_TRUE(HasNoStepTwice(vips[i]));
      ExpectWishesCanBeMet(player, vips[i], funnel->daysData->PlaceOf(before).day);
      for (const VelmoraStates step : Steps(vips[i])) EXPECT_LE(introductions.at(step), before) << EnumName(step);
    }
    // Every step has its unlock, and comes in the very next level; those that are there from the start may wait.
    EXPECT_EQ(firstPlayed.size(), static_cast<size_t>(VelmoraStates::None));
    for (const auto& [step, level] : firstPlayed) {
      EXPECT_THAT(introductions.at(step), testing::AnyOf(0, level)) << EnumName(step);
    }
  }
}

TEST(Content, WhatASaveHoldsKeepsItsMeaning) {
  // A save holds only how many treatment levels were played. An unlock moved to a later level is announced again to a
  // player who had it, and its step leaves her levels until she gets there.
  const std::map<VelmoraStates, int> kUnlockedAfter = {{CleaningState, 0}, {EndLevelPose, 7}, {EyeChangeState, 10}};
  Beautician player;
  player.WaitForClient();
  for (const auto& funnel : LevelFunnelManager::Instance().levelFunnelsData) {
    std::map<VelmoraStates, int> unlocked;
    for (const auto& single : funnel->unlocksWithoutLoadingData->unlocksData) {
      if (single.unlockLevel >= 0) unlocked.emplace(single.unlockScreenData.velmoraStates, single.unlockLevel);
    }
    EXPECT_EQ(unlocked, kUnlockedAfter) << funnel->ResourcePath();
  }
}

TEST(Content, EveryEffectThatIsAskedForExists) {
  Beautician player;
  player.WaitForClient();
  std::set<std::string> effects;
  for (const auto* effect : Scene::FindComponents<KZ_FeedbackSystem_FeedbackBase>()) effects.insert(effect->feedbackId);
  EXPECT_THAT(effects, testing::IsSupersetOf(
                           {"heart", "goodEmoji", "badEmoji", "confettiBig", "sparkle", "noAds", "textCanvas"}));
}

}  // namespace
