/*
 * Walks the tables of the level funnels and reports as test failures what would not play as
 * written. ExpectEveryFunnelHangsTogether selects one funnel after another and hands it to
 * ExpectFunnelHangsTogether, which checks the clients first, then the steps and looks of
 * treatments and VIPs. Records flattens a level into its steps, and the checks of steps and looks
 * build on that list. Levels count from 0 in the code and from 1 in the messages. The selected
 * funnel and the saved counters are shared game state, which the checks change and then put back.
 */
#include "tests/support/content.h"

#include <fmt/format.h>

#include "framework/core/progression.h"
#include "framework/core/scene_bundle.h"
#include "game/levels/days.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/unlocks.h"
#include "game/levels/vip_levels.h"
#include "game/screens/choose_bar.h"
#include "game/screens/step_choice_bar.h"
#include "game/treatment/step_choice.h"
#include "tests/support/test.h"

namespace {

using enum VelmoraStates;
using Progression = KZ_ProgressionSystem_ProgressionManager;
using ClientTable = KZ_SceneManagement_CoreScenesData;

/// The level's own records, and those of every step that it lets the player choose.
std::vector<LevelStateData> Records(const TreatmentLevel& level) {
  const auto catalogue = Assets::Load<const UserChooseStateAssetHolder>("step_choices");
  std::vector<LevelStateData> records;
  for (const LevelStateData& record : level.miniGamesStateList) {
    // A choice is replaced by its offers: two plain records and a choice of three give five
    // records, and the choice itself is not among them.
    if (record.stateType != UserChooseState) {
      records.push_back(record);
      continue;
    }
    // This throws instead of recording a failure because the lines below follow the pointer.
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
      // An empty list becomes a list of one null, so that the caller reports a missing look.
      // Returned as it is, it would pass without a single check.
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
  // An extension is matched by its index among the cards of one bar, since those cards offer an
  // option number. Inactive cards count here and below, because the bars need not be showing
  // during the check.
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
      // An ASSERT leaves this function at once, which keeps the null from being dereferenced
      // below. The caller goes on with its next check, but the remaining looks of this level go
      // unchecked.
      ASSERT_TRUE(look) << EnumName(record.stateType) << " lacks a look";
      const ChooseBarButtonBase* card = CardOf(stage, look);
      ASSERT_TRUE(card) << look->ResourcePath() << " is on no bar";
      // A card that opens on day 3 passes for a level on day 3 or later, unless it can be unlocked
      // by ads alone.
      EXPECT_TRUE(!card->onlyAdsCanUnlock && card->unlockAtDay <= day) << look->ResourcePath() << " is still locked";
    }
  }
}

/// For each step, the index of the first level that may have it.
std::map<VelmoraStates, int> Introductions(const LevelFunnelData& funnel) {
  std::map<VelmoraStates, int> first;
  const auto note = [&](const UnlockScreenData& unlock, int level) {
    // Without this flag the unlock brings no step, and its additional states are passed over too.
    if (!unlock.isStateUnlock) return;
    first[unlock.velmoraStates] = level;
    for (const VelmoraStates step : unlock.additionalStates) first[step] = level;
  };
  // Ranges are noted first, so a single unlock that names the same step replaces the level noted
  // here.
  for (const auto& range : funnel.unlockItemsDataHolder->unlockItemsData) note(range.unlockScreenData, range.End());
  // The step comes in the level after the unlock: an unlockLevel of 3 is noted as 4. A range's
  // End() is taken as it stands.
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
  // Turns a position in the main progression into a count of treatments: if one of the first 6
  // entries belongs to another core, the result is 5. There must be at least that many entries, as
  // first() requires it.
  return std::ranges::count_if(std::span(funnel.mainScenesData->progressionDatas).first(firstLevels),
                               [](const auto& entry) { return entry.core.Name() == kTreatmentCore; });
}

/// A step finds its record by its name, and some can be done only once.
bool HasNoStepTwice(const TreatmentLevel& level) {
  const std::vector<VelmoraStates> steps = Steps(level);
  // A set drops repeats, so three steps with one of them named twice leave 2 against 3. Offers of
  // a choice count like plain steps, so a step may not be both.
  return std::set(steps.begin(), steps.end()).size() == steps.size();
}

/// The levels of a core whose level scenes are clients.
struct ClientCore {
  const char* core;
  const char* level;  ///< What a level of it is called.
  // Pointers to members let one loop read both cores out of whichever funnel it is given, as in
  // `funnel.*kind.levels`.
  std::shared_ptr<const LevelDataHolder> LevelFunnelData::*levels;
  /// The field that names the same scene lists for people to read; the game goes by the relations.
  std::shared_ptr<const ClientTable> LevelFunnelData::*kept;
  const char* keptField;
};

constexpr ClientCore kClientCores[] = {
    {kTreatmentCore, "level", &LevelFunnelData::levelDataHolder, &LevelFunnelData::corvanneData, "corvanneData"},
    {kVipCore, "VIP", &LevelFunnelData::vipLevelDataHolder, &LevelFunnelData::vipData, "vipData"},
};

const ClientTable& ClientsOf(const LevelFunnelData& funnel, const char* core) {
  const auto* relation = funnel.coreSceneDataRelations->GetCoreDataRelation(core);
  // A missing relation leaves nothing to compare, so it ends the whole run by an exception instead
  // of a recorded failure.
  if (!relation) throw std::runtime_error(funnel.ResourcePath() + ": the coreSceneDataRelations lack " + core);
  return *relation->coreScenesData;
}

std::vector<std::string> Names(const ClientTable& table) {
  std::vector<std::string> names;
  for (const auto& level : table.coreProgressions) names.push_back(level.scene.Name());
  return names;
}

/// As a designer finds it, and with the other funnels that play it too.
std::string TableName(const LevelFunnelData& funnel, const ClientCore& kind) {
  const ClientTable& table = ClientsOf(funnel, kind.core);
  std::vector<std::string> others;
  for (const auto& other : LevelFunnelManager::Instance().levelFunnelsData) {
    // Tables are compared by address: two funnels share one when their relations lead to the same
    // object, not when two tables merely hold equal names.
    if (other.get() != &funnel && &ClientsOf(*other, kind.core) == &table) others.push_back(other->ResourcePath());
  }
  const std::string name = table.ResourcePath().empty() ? "the table" : table.ResourcePath();
  return fmt::format("{} ({}'s in coreSceneDataRelations{}{}{})", name, kind.core, others.empty() ? "" : ", played by ",
                     fmt::join(others, " and "), others.empty() ? "" : " too");
}

bool BringsAClient(const std::string& scene) {
  // The scene is read as data and not loaded, so the running game stays on its start screen. One
  // object with either client component is enough.
  for (const DataNode& object : Assets::Yaml("scenes/" + scene + ".yaml").Items()) {
    const DataNode* components = object.Find("components");
    if (components && (components->Find("LevelClient") || components->Find("LevelVipClient"))) return true;
  }
  return false;
}

/// The level scene that the game loads for each level of the core, asked of the scene bundle at each counter.
std::vector<std::string> ClientsGiven(const char* core, int levels) {
  // The counter is part of the saved progress, so it is kept here and written back after the loop.
  const int saved = Progression::GetProgressionForCore(core, 0);
  std::vector<std::string> clients;
  for (int level = 0; level < levels; ++level) {
    // The bundle is chosen by the saved counter, which therefore has to be set before the bundle
    // is asked for.
    Progression::SaveProgressionForCore(core, level);
    const auto bundle = KZ_SceneManagement_LoaderDataPreparer::Instance().GetActiveSceneBundleForCore(core);
    clients.push_back(bundle.GetScene(SceneType::Level));
  }
  Progression::SaveProgressionForCore(core, saved);
  return clients;
}

void ExpectEachLevelComesWithItsClient(const LevelFunnelData& funnel) {
  for (const ClientCore& kind : kClientCores) {
    const int levels = std::ssize((funnel.*kind.levels)->levelsData);
    const std::vector<std::string> named = Names(ClientsOf(funnel, kind.core));
    const std::vector<std::string> given = ClientsGiven(kind.core, levels);
    const int count = std::ssize(named);
    // This stops before the remainder by `count` below, which would divide by zero for an empty
    // table.
    ASSERT_GT(count, 0) << funnel.ResourcePath() << ": " << TableName(funnel, kind) << " names no client";
    for (int i = 0; i < levels; ++i) {
      const std::string level = fmt::format("{}, {} {}", funnel.ResourcePath(), kind.level, i + 1);
      // With 3 clients for 5 levels, index 3 fails, and the message names client 3 % 3 + 1 = 1 as
      // the one that comes again.
      EXPECT_LT(i, count) << level << " has no client: " << TableName(funnel, kind) << " names " << count
                          << ", so the game gives it " << given[i] << " again, the client of " << kind.level << " "
                          << i % count + 1;
      EXPECT_TRUE(BringsAClient(given[i])) << level << ": the scene " << given[i] << " brings no client";
      // The remainder pairs the last level with the first, as one round follows another: of 5
      // levels, index 4 is compared with index 0.
      EXPECT_NE(given[i], given[(i + 1) % levels]) << level << " and the next have the same client, " << given[i];
    }
    // Too many clients shift the pairing: with 6 clients for 5 levels, the second round would
    // begin with the sixth client instead of the first.
    EXPECT_LE(count, levels) << funnel.ResourcePath() << ": " << TableName(funnel, kind) << " names " << count
                             << " clients for " << levels << " " << kind.level
                             << "s, so each round of the game gives them other clients";
    // The field may be null, and then there is nothing to compare. Otherwise the names must agree
    // in order as well as in content.
    if (const auto& kept = funnel.*kind.kept) {
      EXPECT_TRUE(Names(*kept) == named) << funnel.ResourcePath() << ": the game reads " << TableName(funnel, kind)
                                         << ", not " << kind.keptField << "; let " << kind.keptField
                                         << " name that table";
    }
  }
}

void ExpectFunnelHangsTogether(const Stage& stage, const LevelFunnelData& funnel) {
  ExpectEachLevelComesWithItsClient(funnel);

  const auto& levels = funnel.levelDataHolder->levelsData;
  const std::map<VelmoraStates, int> introductions = Introductions(funnel);
  std::map<VelmoraStates, int> firstPlayed;
  for (int i = 0; i < std::ssize(levels); ++i) {
    SCOPED_TRACE(fmt::format("{}, level {}", funnel.ResourcePath(), i + 1));
    // Neighbours may share steps, but not the same steps in the same order. The last level is
    // compared with the first here too.
    EXPECT_NE(Steps(levels[i]), Steps(levels[(i + 1) % levels.size()]));
    EXPECT_TRUE(HasNoStepTwice(levels[i]));
    ExpectWishesCanBeMet(stage, levels[i], funnel.daysData->PlaceOf(i).day);
    // emplace leaves an existing entry alone, and the levels come in rising order, so the earliest
    // level of each step stays.
    for (const VelmoraStates step : Steps(levels[i])) firstPlayed.emplace(step, i);
  }
  const auto& vips = funnel.vipLevelDataHolder->levelsData;
  for (size_t i = 0; i < vips.size(); ++i) {
    SCOPED_TRACE(fmt::format("{}, VIP {}", funnel.ResourcePath(), i + 1));
    // A VIP is placed by its position in the main progression, while days and introductions go by
    // treatments, so the position is converted first. at() throws when a VIP has no play time.
    const int before = TreatmentsAmong(funnel, funnel.vipLevelPlayTimeDataHolder->vipLevelsData.at(i).level);
    EXPECT_TRUE(HasNoStepTwice(vips[i]));
    ExpectWishesCanBeMet(stage, vips[i], funnel.daysData->PlaceOf(before).day);
    // With 5 treatments done, indexes 0 to 4, a step introduced at 5 is already open, because the
    // end of level 4 unlocked it. Hence less or equal. A step without an unlock makes at() throw.
    for (const VelmoraStates step : Steps(vips[i])) EXPECT_LE(introductions.at(step), before) << EnumName(step);
  }
  // Every step has its unlock, and comes in the very next level; those that are there from the start may wait.
  EXPECT_EQ(firstPlayed.size(), static_cast<size_t>(VelmoraStates::None));
  for (const auto& [step, level] : firstPlayed) {
    // A step introduced at 4 and first played at 6 fails, since the player would unlock it and
    // then not meet it. One introduced at 0 may first come at 6.
    EXPECT_THAT(introductions.at(step), testing::AnyOf(0, level))
        << funnel.ResourcePath() << ": " << EnumName(step) << " first comes in level " << level + 1
        << ", but its unlock has it in level " << introductions.at(step) + 1 << " (unlocks go by a level's number)";
  }
}

}  // namespace

void ExpectEveryFunnelHangsTogether(const Stage& stage) {
  LevelFunnelManager& manager = LevelFunnelManager::Instance();
  const int selected = manager.selectedLevelFunnelIndex;
  for (int funnel = 0; funnel < std::ssize(manager.levelFunnelsData); ++funnel) {
    // The scene bundle reads the catalogue of the selected funnel.
    manager.selectedLevelFunnelIndex = funnel;
    // The refresh has to follow the change of index and come before the checks, which ask the game
    // for its scenes.
    KZ_DataControl_GameDataController::Instance().UpdateConfigData();
    ExpectFunnelHangsTogether(stage, manager.CurrentLevelFunnelData());
  }
  // Putting the index back is not enough: the refresh after it brings the game's data back to that
  // funnel as well.
  manager.selectedLevelFunnelIndex = selected;
  KZ_DataControl_GameDataController::Instance().UpdateConfigData();
}
