#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

/// A component that others find by its class.
class Service : public Component {
 public:
  std::string GetServiceName() const { return TypeName(typeid(*this)); }
};

/// The services that were in the open scenes when it was first asked, or last initialised.
class ServiceProvider {
 public:
  /// Null when there is none of exactly that class.
  template <std::derived_from<Service> T>
  static T* GetService() {
    if (!services_) Initialize();
    return static_cast<T*>((*services_)[TypeName<T>()].Get());
  }

  static void Initialize() {
    services_.emplace();
    for (Service* service : Scene::FindComponents<Service>()) (*services_)[service->GetServiceName()] = service;
  }

 private:
  static inline std::optional<std::map<std::string, Ref<Service>>> services_;
};
