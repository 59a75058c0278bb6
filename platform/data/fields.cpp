/*
 * Moves data between maps and the members of a described object. Each Field pairs an address with
 * the type-erased functions of its codec, so these loops need not know the types. Reading follows
 * the keys of the map, while checking, writing and copying follow the order of declaration.
 */
#include "platform/data/fields.h"

#include <fmt/core.h>

#include <algorithm>

Object& Linker::Link(const DataNode& name, Filter, const std::type_info&) const {
  name.Fail("only scenes and prefabs can refer to scene objects");
}

const Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found == fields_.end() ? nullptr : &*found;
}

void Fields::Read(const DataNode& map, const Linker& linker, std::string_view ignored) const {
  for (const auto& [key, value] : map.Entries()) {
    // An empty key always fails here: `ignored` is empty by default and would otherwise let it
    // through.
    if (const Field* field = Find(key)) {
      field->type->read(field->address, value, linker);
    } else if (key.empty() || key != ignored) {
      std::string known;
      for (const Field& other : fields_) known += fmt::format(" {}", other.name);
      value.Fail(fmt::format("unknown field '{}'; there are:{}", key, known.empty() ? " none" : known));
    }
  }
}

void Fields::CheckRequired(std::span<const DataNode* const> maps) const {
  for (const Field& field : fields_) {
    // A key whose value is null does not count as set.
    const auto sets = [&](const DataNode* map) { return map->Find(field.name) && !map->Find(field.name)->IsNull(); };
    if (field.required && std::ranges::none_of(maps, sets)) maps[0]->Fail(fmt::format("'{}' is missing", field.name));
  }
}

void Fields::ReadWhole(const DataNode& map, const Linker& linker, std::string_view ignored) const {
  // Reading first means that a misspelt required key is reported as unknown, not as missing.
  Read(map, linker, ignored);
  CheckRequired(std::array{&map});
}

DataNode Fields::Write() const {
  DataNode map(DataNode::Kind::Map);
  for (const Field& field : fields_) map.Set(std::string(field.name), field.type->write(field.address));
  return map;
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
  // Fields are paired by index, so both objects must describe the same fields in the same order.
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i].type->copy(fields_[i].address, original.fields_[i].address, copies);
  }
}
