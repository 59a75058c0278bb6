/*
 * Switches objects on and off, at random or after a delay. The random one acts when its Execute is
 * run; the enabler follows its own enabling and disabling.
 */
#include "framework/extras/switches.h"

#include "framework/core/collections.h"
#include "framework/core/delays.h"

void KZ_Extras_EnableRandom::Describe(Fields& fields) {
  KZ_Execute_TimeBasedExecutor::Describe(fields);
  fields.Require("gameObjects", gameObjects);
}

void KZ_Extras_EnableRandom::Execute() {
  // Clears the earlier choice too, so one object is left on however often this runs.
  for (const Ref<SceneObject>& object : gameObjects) object->SetActive(false);
  KZ_Utility_CollectionHelper::GetRandomItem(gameObjects)->SetActive(true);
}

void KZ_Extras_ObjectEnabler::Describe(Fields& fields) {
  fields.Require("delayedObject", delayedObject);
  fields.Add("delay", delay);
}

void KZ_Extras_ObjectEnabler::OnEnable() {
  // Keeps its own reference and tests it when the call runs, as the object may be destroyed during
  // the delay.
  const Action enable = [object = delayedObject] {
    if (object) object->SetActive(true);
  };
  // On this component, so that the call is dropped if it is disabled meanwhile.
  delay > 0 ? DelayUtility::DelayedCall(this, delay, enable) : enable();
}

void KZ_Extras_ObjectEnabler::OnDisable() {
  if (delayedObject) delayedObject->SetActive(false);
}
