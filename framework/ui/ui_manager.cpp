/*
 * Switches screens by code, and shows, hides or toggles elements by id. On creation the manager
 * collects the screens and elements below it and connects the screens to its two signals. A change
 * of screen then emits the old code as closed and the new one as opened, and a screen reacts when
 * the code equals its own. Game events reach the same methods through subscriptions that last from
 * enabling to disabling.
 */
#include "framework/ui/ui_manager.h"

#include "framework/events/events.h"
#include "framework/ui/element.h"
#include "platform/base/log.h"

namespace {

template <class T>
void Collect(const SceneObject& root, std::vector<Ref<T>>& list) {
  // Closed screens are inactive objects, so a search of active ones alone would miss them and they
  // could never be opened.
  for (T* found : root.GetComponentsInChildren<T>(Inactive::Include)) {
    // The list may already hold entries from its described field; a screen listed twice would be
    // connected twice.
    if (std::ranges::count(list, Ref(found)) == 0) list.push_back(found);
  }
}

}  // namespace

void KZ_UISystem_UIScreen::ConnectTo(KZ_UISystem_UIManager& manager) {
  manager.ScreenOpened.Connect(this, &KZ_UISystem_UIScreen::OnScreenOpened);
  manager.ScreenClosed.Connect(this, &KZ_UISystem_UIScreen::OnScreenClosed);
}

void KZ_UISystem_UIScreen::OnScreenOpened(ScreenCode code) {
  if (code != screenCode) return;
  Owner().SetActive(true);
  // Runs after the object is switched on, so that overrides find it active.
  OnScreenSet();
}

void KZ_UISystem_UIScreen::OnScreenClosed(ScreenCode code) {
  if (code == screenCode) Owner().SetActive(false);
}

void KZ_UISystem_UIManager::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("uiScreens", uiScreens);
  fields.Add("uiElements", uiElements);
  fields.Add("startScreen", startScreen);
}

void KZ_UISystem_UIManager::UseThisInsteadOfAwake() {
  Collect(Owner(), uiScreens);
  Collect(Owner(), uiElements);
  // `OnStart` later calls `SetScreen` with this same code, so unless another change comes first,
  // the start screen is closed and then opened.
  currentScreen_ = startScreen;
  for (const auto& screen : uiScreens) screen->ConnectTo(*this);
}

void KZ_UISystem_UIManager::SubscribeGameEvents() {
  KZ_Events_UI_SetScreenEvent::Subscribe(this, &KZ_UISystem_UIManager::SetScreen);
  KZ_Events_UI_SetActiveUIElementEvent::Subscribe(this, &KZ_UISystem_UIManager::SetActiveUIElement);
  KZ_Events_ShowUIItemEvent::Subscribe(this, &KZ_UISystem_UIManager::ShowUIElement);
  KZ_Events_HideUIItemEvent::Subscribe(this, &KZ_UISystem_UIManager::HideUIElement);
}

void KZ_UISystem_UIManager::OnDisable() {
  KZ_Events_UI_SetScreenEvent::Unsubscribe(this, &KZ_UISystem_UIManager::SetScreen);
  KZ_Events_UI_SetActiveUIElementEvent::Unsubscribe(this, &KZ_UISystem_UIManager::SetActiveUIElement);
  KZ_Events_ShowUIItemEvent::Unsubscribe(this, &KZ_UISystem_UIManager::ShowUIElement);
  KZ_Events_HideUIItemEvent::Unsubscribe(this, &KZ_UISystem_UIManager::HideUIElement);
}

void KZ_UISystem_UIManager::SetScreen(ScreenCode screen) {
  // Closing must come first: when both codes are the same, the reverse order would leave the
  // screen switched off. Listeners to the closing still read the old code from `CurrentScreen`,
  // and listeners to the opening read the new one.
  ScreenClosed.Emit(currentScreen_);
  currentScreen_ = screen;
  ScreenOpened.Emit(screen);
}

KZ_UISystem_UIScreen* KZ_UISystem_UIManager::GetScreen(ScreenCode screen) const {
  for (const auto& candidate : uiScreens) {
    if (candidate && candidate->screenCode == screen) return candidate.Get();
  }
  Log::Error("Can't find screen with id : {}", EnumName(screen));
  return nullptr;
}

KZ_UISystem_UIElement* KZ_UISystem_UIManager::GetUIElement(const std::string& id) const {
  // With several elements of one id, the first in list order wins; a missing id has already been
  // logged by the call.
  const std::vector<KZ_UISystem_UIElement*> elements = GetUIElements(id);
  return elements.empty() ? nullptr : elements.front();
}

std::vector<KZ_UISystem_UIElement*> KZ_UISystem_UIManager::GetUIElements(const std::string& id) const {
  std::vector<KZ_UISystem_UIElement*> elements;
  for (const auto& element : uiElements) {
    if (element && element->GetID() == id) elements.push_back(element.Get());
  }
  if (elements.empty()) Log::Error("Can't find ui element with id : {}", id);
  return elements;
}

void KZ_UISystem_UIManager::ShowUIElement(const std::string& id) {
  for (KZ_UISystem_UIElement* element : GetUIElements(id)) element->Show();
}

void KZ_UISystem_UIManager::HideUIElement(const std::string& id) {
  for (KZ_UISystem_UIElement* element : GetUIElements(id)) element->Hide();
}

void KZ_UISystem_UIManager::SetActiveUIElement(const std::string& id, bool isActive) {
  if (KZ_UISystem_UIElement* element = GetUIElement(id)) element->Owner().SetActive(isActive);
}
