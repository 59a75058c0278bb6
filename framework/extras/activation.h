#pragma once

#include "framework/events/event_listener.h"
#include "platform/render/debug_view.h"

class KZ_Optimization_ActivatedObject;

/// Checks a marked object's distance. It lives on an object of its own, so that it goes on when the marked one is off.
class KZ_Optimization_ObjectActivator : public Component {
 public:
  void StartActivate(KZ_Optimization_ActivatedObject& object);
  bool DoNeedToBeActive() const;

  Ref<KZ_Optimization_ActivatedObject> objectToActivate;
  Signal<> Activate;
  Signal<> Deactivate;
  Signal<> DeactivatePermanent;

 protected:
  virtual void MakeObjectActivate() { Activate.Emit(); }
  virtual void MakeObjectDeactivate() { Deactivate.Emit(); }
  virtual void MakeObjectDestroy();
  virtual void HandleActivation();

 private:
  Routine Check();
};

class KZ_Optimization_ObjectActivatorDestroyIfBehind : public KZ_Optimization_ObjectActivator {
 public:
  bool IsObjectBehind() const;

 private:
  void MakeObjectDeactivate() override { IsObjectBehind() ? MakeObjectDestroy() : Deactivate.Emit(); }
};

/// Something that is active only while `targetObject` is near. The first check comes 1.1 seconds after its start.
class KZ_Optimization_ActivatedObject : public Component, public KZ_EventSystem_IEventSubscriber, public IGizmoSource {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  bool disable = true;  ///< Whether it may be switched off. When false the component does nothing.
  float distanceToActivate = 5;
  Ref<SceneObject> targetObject;
  float checkInterval = 1;
  bool showGizmo = false;
  bool IsActive = true;              ///< As the checks last left it.
  bool deactivatePermanent = false;  ///< For good, once the target has passed it.

 protected:
  virtual KZ_Optimization_ObjectActivator& AddObjectActivatorComponent(SceneObject& checker);
  virtual void OnActivate() = 0;
  virtual void OnDeactivate() = 0;
  virtual void OnDeactivatePermanent() {}

 private:
  void OnStart() override;
  void OnDestroy() override { UnsubscribeEvents(); }
  void OnDrawGizmos(Gizmos& gizmos) const override;

  Ref<KZ_Optimization_ObjectActivator> _objectActivator;
};

class KZ_Optimization_ActivatedObjectUsingGameObject : public KZ_Optimization_ActivatedObject {
 private:
  void OnActivate() override { Owner().SetActive(true); }
  void OnDeactivate() override { Owner().SetActive(false); }
  void OnDeactivatePermanent() override { Owner().Destroy(); }
};
