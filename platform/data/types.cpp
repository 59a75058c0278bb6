/*
 * Keeps the tables that let data files create objects by class name. Registration fills a table of
 * makers for components or assets, plus one shared table from type to name for writing back. The
 * tables are plain globals without a lock, so registration has to come before lookups and not
 * overlap them.
 */
#include "platform/data/types.h"

#include <fmt/core.h>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "platform/data/asset.h"
#include "platform/scene/component.h"

namespace {

template <class Base>
using Makers = std::unordered_map<std::string, Base* (*)()>;

Makers<Component> componentMakers;
Makers<DataAsset> assetMakers;
std::unordered_map<std::type_index, std::string> names;

// Taking the name as a node lets an unknown type be reported at its line in the data.
template <class Base>
std::unique_ptr<Base> Make(const Makers<Base>& makers, const DataNode& name, std::string_view kind) {
  const auto maker = makers.find(name.Text());
  if (maker == makers.end()) name.Fail(fmt::format("unknown {} type '{}'", kind, name.Text()));
  return std::unique_ptr<Base>(maker->second());
}

}  // namespace

void Types::Add(const std::string& name, const std::type_info& type, Component* (*make)()) {
  componentMakers[name] = make;
  // A type registered under two names can be made by either, but NameOf gives the later one.
  names[type] = name;
}

void Types::Add(const std::string& name, const std::type_info& type, DataAsset* (*make)()) {
  assetMakers[name] = make;
  names[type] = name;
}

std::unique_ptr<Component> Types::MakeComponent(const DataNode& name) {
  return Make(componentMakers, name, "component");
}

std::unique_ptr<DataAsset> Types::MakeDataAsset(const DataNode& name) { return Make(assetMakers, name, "asset"); }

std::vector<std::string> Types::ComponentNames() {
  std::vector<std::string> all;
  for (const auto& [name, make] : componentMakers) all.push_back(name);
  // The hash table has no useful order of its own.
  std::ranges::sort(all);
  return all;
}

const std::string& Types::NameOf(const std::type_info& type) {
  const auto name = names.find(type);
  // An unregistered type is a mistake in the program, hence no DataError.
  if (name == names.end()) throw std::logic_error(TypeName(type) + " is not a registered type");
  return name->second;
}
