/*
 * Routes tool and UI events to the upgrade bar and the reminders that belong to a tool type. Bars
 * are found by their type, while a reminder may serve several types and one type may have several
 * reminders. What a reminder displays comes from the current level's data, which arrives by its
 * own event and is kept as a pointer until the manager unsubscribes.
 */
#include "game/screens/upgrade_bar_manager.h"

#include "framework/events/events.h"
#include "game/common/tool_events.h"
#include "game/screens/buttons.h"
#include "game/screens/reminder.h"
#include "game/treatment/treatment.h"

void UpgradeBarData::Describe(Fields& fields) {
  fields.Require("toolType", toolType);
  fields.Require("uiElement", uiElement);
}

void ToolUpgradeBarManager::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Add("upgradeBars", upgradeBars);
  fields.Add("referenceReminderUıs", referenceReminderUıs);
}

void ToolUpgradeBarManager::SubscribeEvents() {
  KZ_UISystem_UIElement::SubscribeEvents();
  ToolStaticEvents::ToolStartedControl.Connect(this, &ToolUpgradeBarManager::OnToolStartedControl);
  ToolStaticEvents::ToolStoppedControl.Connect(this, &ToolUpgradeBarManager::OnToolStoppedControl);
  UIEvents::ShowUpgradeBar.Connect(this, &ToolUpgradeBarManager::ShowTool);
  UIEvents::HideUpgradeBar.Connect(this, &ToolUpgradeBarManager::HideTool);
  UIEvents::ShowReminderUI.Connect(this, &ToolUpgradeBarManager::ShowReminderUI);
  UIEvents::UpdateReminderUI.Connect(this, &ToolUpgradeBarManager::UpdateReminderUI);
  UIEvents::HideReminderUI.Connect(this, &ToolUpgradeBarManager::HideReminderUI);
  VelmoraEvents::CurrentLevelDataInitialized.Connect(this, &ToolUpgradeBarManager::OnLevelDataInitialized);
}

void ToolUpgradeBarManager::UnsubscribeEvents() {
  KZ_UISystem_UIElement::UnsubscribeEvents();
  ToolStaticEvents::ToolStartedControl.Disconnect(this);
  ToolStaticEvents::ToolStoppedControl.Disconnect(this);
  UIEvents::ShowUpgradeBar.Disconnect(this);
  UIEvents::HideUpgradeBar.Disconnect(this);
  UIEvents::ShowReminderUI.Disconnect(this);
  UIEvents::UpdateReminderUI.Disconnect(this);
  UIEvents::HideReminderUI.Disconnect(this);
  VelmoraEvents::CurrentLevelDataInitialized.Disconnect(this);
  // The level belongs to someone else, so the pointer is dropped along with the event that
  // refreshes it. Until that event comes again, SettingsOf returns null.
  _currentLevelData = nullptr;
}

void ToolUpgradeBarManager::OnToolStartedControl(ToolType type, bool activated) {
  // Only a start with the flag false hides the bar, and below only a stop with the flag true shows
  // it. The other two combinations change nothing.
  if (!activated) HideTool(type);
}

void ToolUpgradeBarManager::OnToolStoppedControl(ToolType type, bool activated) {
  if (activated) ShowTool(type);
}

const UpgradeBarData* ToolUpgradeBarManager::GetUpgradeBar(ToolType type) const {
  // The first match wins if a type is listed twice. The result points into the vector, so it must
  // not be held across a change to upgradeBars.
  const auto found = std::ranges::find(upgradeBars, type, &UpgradeBarData::toolType);
  return found == upgradeBars.end() ? nullptr : &*found;
}

void ToolUpgradeBarManager::ShowTool(ToolType type) {
  if (const UpgradeBarData* bar = GetUpgradeBar(type)) bar->uiElement->Show();
}

void ToolUpgradeBarManager::HideTool(ToolType type) {
  // Sent even for a tool that has no bar, as the okay button does not depend on finding one.
  KZ_Events_HideUIItemEvent::Send(OkayButton::ID);
  if (const UpgradeBarData* bar = GetUpgradeBar(type)) bar->uiElement->Hide();
  HideReminderUI(type);
}

void ToolUpgradeBarManager::HideAllTools() {
  // Touches the bars alone: unlike HideTool, it leaves the reminders and the okay button as they
  // are.
  for (const UpgradeBarData& bar : upgradeBars) bar.uiElement->Hide();
}

std::vector<ReferenceReminderUI*> ToolUpgradeBarManager::RemindersOf(ToolType type) const {
  std::vector<ReferenceReminderUI*> reminders;
  for (const Ref<ReferenceReminderUI>& reminder : referenceReminderUıs) {
    // The count serves as a yes or no, so a reminder that names the type twice is still added
    // once.
    if (std::ranges::count(reminder->toolType, type)) reminders.push_back(reminder.Get());
  }
  return reminders;
}

const LevelStateData* ToolUpgradeBarManager::SettingsOf(ToolType type) const {
  // Callers pass this null on to the reminders, so an override of SetRequiredType or
  // UpdateRequiredType has to accept it.
  if (!_currentLevelData) return nullptr;
  return _currentLevelData->GetStateData(VelmoraStatesToToolsHelper::ToVelmoraState(type));
}

void ToolUpgradeBarManager::ShowReminderUI(ToolType type) {
  for (ReferenceReminderUI* reminder : RemindersOf(type)) {
    // The content is set before the reminder appears, so that it does not come up with the
    // previous tool's requirements.
    reminder->SetRequiredType(SettingsOf(type));
    reminder->Show();
  }
}

void ToolUpgradeBarManager::UpdateReminderUI(ToolType type, const UpgradeKind& value) {
  for (ReferenceReminderUI* reminder : RemindersOf(type)) reminder->UpdateRequiredType(SettingsOf(type), value);
}

void ToolUpgradeBarManager::HideReminderUI(ToolType type) {
  for (ReferenceReminderUI* reminder : RemindersOf(type)) reminder->Hide();
}
