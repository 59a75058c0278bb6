/*
 * Turns guide activation and completion into interface events or a hand hint, and passes
 * operations to guides by id. The manager gathers the guides from the scenes on demand and runs
 * the operation on those whose id matches.
 */
#include "framework/ui/guides.h"

#include "framework/events/events.h"
#include "framework/ui/guide_ui.h"

void KZ_Guide_GuideUIElementActivator::Describe(Fields& fields) {
  KZ_Guide_Guide::Describe(fields);
  fields.Add("uiElementID", uiElementID);
}

void KZ_Guide_GuideUIElementActivator::Activate() { KZ_Events_UI_SetActiveUIElementEvent::Send(uiElementID, true); }

void KZ_Guide_GuideUIElementActivator::Complete() { KZ_Events_UI_SetActiveUIElementEvent::Send(uiElementID, false); }

void KZ_Guide_GuideWithTypeUIActivator::Describe(Fields& fields) {
  KZ_Guide_Guide::Describe(fields);
  fields.Add("typeOfGuide", typeOfGuide);
}

void KZ_Guide_GuideWithTypeUIActivator::Activate() { KZ_Guide_GuideWithTypeUI::Instance().SetGuide(typeOfGuide); }

const std::vector<Ref<KZ_Guide_Guide>>& KZ_Guide_GuidesManager::Guides() {
  // An empty list counts as not collected, so each call searches again until a guide is found.
  if (_guides.empty() || !_guides.front()) {
    const std::vector<KZ_Guide_Guide*> found = Scene::FindComponents<KZ_Guide_Guide>();
    _guides.assign(found.begin(), found.end());
  }
  return _guides;
}

void KZ_Guide_GuidesManager::Tell(const std::string& id, void (KZ_Guide_Guide::*operation)()) {
  // Loops over a copy, since an operation that leads back to Guides() could refill the list under
  // the loop.
  for (const Ref<KZ_Guide_Guide>& guide : std::vector(Guides())) {
    if (guide && guide->IsID(id)) (*guide.*operation)();
  }
}

void KZ_Guide_ButtonInstructions::OnStart() {
  button->SetLocalScale(Vec3(0));
  button->SetActive(false);
}
