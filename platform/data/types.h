#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/names.h"

class Component;
class DataAsset;
class DataNode;

/// The classes that data files can name. Each folder adds its own in one function, `Register<Folder>Types`.
class Types {
 public:
  /// Components and data assets, under their class names.
  template <class... T>
  static void Register() {
    (RegisterAs<T>(TypeName<T>()), ...);
  }
  /// For a class whose own name is unfit for data, such as an instance of a template.
  template <class T>
  static void RegisterAs(const std::string& name) {
    if constexpr (std::is_base_of_v<Component, T>) {
      Add(
          name, typeid(T), +[]() -> Component* { return new T; });
    } else {
      Add(
          name, typeid(T), +[]() -> DataAsset* { return new T; });
    }
  }

  /// These fail on `name` when no such class is registered.
  static std::unique_ptr<Component> MakeComponent(const DataNode& name);
  static std::unique_ptr<DataAsset> MakeDataAsset(const DataNode& name);
  /// The names of all component classes, sorted.
  static std::vector<std::string> ComponentNames();
  /// The name that data files use for `type`. Throws when it is not registered.
  static const std::string& NameOf(const std::type_info& type);

 private:
  static void Add(const std::string& name, const std::type_info& type, Component* (*make)());
  static void Add(const std::string& name, const std::type_info& type, DataAsset* (*make)());
};
