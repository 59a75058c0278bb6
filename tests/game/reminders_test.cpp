/*
 * Checks the order of the cards in a reminder and when the reminder and its upgrade bar are shown.
 * The first test sorts cards directly, while the second talks to the manager through static events
 * alone. There the level must be announced before a reminder is asked for, since the level's
 * adding step decides whether there is anything to remind of.
 */
#include "game/common/tool_events.h"
#include "game/screens/reminder.h"
#include "game/screens/upgrade_bar_manager.h"
#include "game/treatment/treatment.h"
#include "tests/support/test.h"

namespace {

using testing::ElementsAre;

TEST(Reminder, PutsTheWantedLooksFirstEveryTime) {
  using Card = UpgradeChooseBarButton<UpgradeTypeEnum>;
  Stage stage;
  stage.Load("[{name: Row, active: false, components: {ReferenceReminderUI: {upgradeButtonParent: .}}}]");
  SceneObject& row = stage.Find("Row");
  SceneObject::Create("Nothing", &row);
  std::map<std::string, UpgradeKind> looks;
  for (const char* name : {"A", "B", "C", "D"}) {
    // The map and the card share one upgrade object, so a wanted look can be matched to its card
    // by identity.
    looks[name] = SceneObject::Create(name, &row).AddComponent<Card>().currentUpgrade =
        std::make_shared<BrushUpgradeType>();
  }

  const std::vector<UpgradeKind> wanted{looks["B"], looks["D"]};
  for (int time = 0; time < 2; ++time) {
    // The second round starts from the sorted row, so it shows that sorting again changes nothing.
    // The child without a card keeps its place in front, and the unwanted A and C keep their
    // order.
    row.RequireComponent<ReferenceReminderUI>().SortUpgradeButtons<Card>(wanted);
    std::vector<std::string> order;
    for (const SceneObject* card : row.Children()) order.push_back(card->name);
    EXPECT_THAT(order, ElementsAre("Nothing", "B", "D", "A", "C"));
  }
}

TEST(Reminder, ComesAndGoesWithItsToolUnlessNothingIsAskedFor) {
  Stage stage;
  stage.Load(R"(
- {name: Bar, active: false, components: {KZ_UISystem_UIElement: {}}}
- {prefab: ui/reminder, components: {ReferenceReminderUI: {toolType: [AdderTweezer], image: Picture}}}
- name: Manager
  components:
    ToolUpgradeBarManager: {upgradeBars: [{toolType: AdderTweezer, uiElement: Bar}], referenceReminderUıs: [Reminder]}
)");
  const SceneObject &bar = stage.Find("Bar"), &reminder = stage.Find("Reminder");
  TreatmentLevel level;
  LevelStateData& adding = level.miniGamesStateList.emplace_back();
  adding.stateType = VelmoraStates::AddingState;
  VelmoraEvents::CurrentLevelDataInitialized.Emit(level);

  UIEvents::ShowReminderUI.Emit(ToolType::AdderTweezer);
  UIEvents::ShowReminderUI.Emit(ToolType::GlitterTool);
  EXPECT_FALSE(reminder.IsActive());

  // This edits the level already announced, without a second event, so the manager has to read the
  // level itself and not a copy taken earlier.
  adding.requiredExtensionTypeForLevel = std::make_shared<ExtensionUpgradeType>();
  UIEvents::ShowReminderUI.Emit(ToolType::AdderTweezer);
  ToolStaticEvents::ToolStoppedControl.Emit(ToolType::AdderTweezer, true);
  EXPECT_TRUE(reminder.IsActive() && bar.IsActive());

  ToolStaticEvents::ToolStartedControl.Emit(ToolType::AdderTweezer, false);
  // Hiding may take a moment, so both are looked at half a second after the tool is taken up
  // again.
  stage.RunFor(0.5f);
  EXPECT_FALSE(reminder.IsActive() || bar.IsActive());
}

}  // namespace
