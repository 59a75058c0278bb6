#pragma once

#include "framework/events/event_listener.h"

/// A short scene for `KZ_Events_Objects_Spray`: a bottle appears, sprays its way across the eye and leaves its bubbles
/// behind. Then the remover tweezers come in.
class KZ_Objects_Spray : public KZ_EventSystem_EventListener {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void MoveAndSplash();

  Ref<SceneObject> _sprayObject;
  Ref<SceneObject> _splashEffect;
  Ref<SceneObject> _bubbles;
};
