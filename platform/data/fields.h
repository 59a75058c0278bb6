#pragma once

#include <concepts>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/names.h"
#include "platform/base/object.h"
#include "platform/data/data_node.h"

/// Finds the scene objects and components that a data file names.
class Linker {
 public:
  using Filter = bool (*)(const Object&);

  /// The object, or its first component, that `name` stands for and that passes `fits`. Fails on `name` otherwise.
  /// This base serves files that have no scene, and always fails.
  virtual Object& Link(const DataNode& name, Filter fits, const std::type_info& wanted) const;
  virtual ~Linker() = default;
};

/// From the objects of a tree to their copies.
using CopyMap = std::map<const Object*, Object*>;

/// How a type appears in data. A specialisation has
///
///     static void Read(T& value, const DataNode& node, const Linker& linker);
///     static DataNode Write(const T& value);
///
/// and, if `T` can hold references, `static void Copy(T& to, const T& from, const CopyMap& copies)`.
/// Those of the platform's own types are in codecs.h, and in asset.h for assets.
template <class T>
struct Codec;

template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
  if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
    Codec<T>::Copy(to, from, copies);
  } else {
    to = from;
  }
}

/// One declared field of one object, valid as long as that object stays where it is.
struct Field {
  struct Type {
    const std::type_info& info;
    void (*read)(void* value, const DataNode& node, const Linker& linker);
    DataNode (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CopyMap& copies);
  };

  std::string_view name;
  void* address;
  const Type* type;
  bool required;

  /// The value, when it is a `T`.
  template <class T>
  T* As() const {
    return type->info == typeid(T) ? static_cast<T*>(address) : nullptr;
  }
};

/// The declared fields of a component, data asset or record. The one declaration serves loading, writing back,
/// copying and animating:
///
///     void Door::Describe(Fields& fields) {
///       Furniture::Describe(fields);
///       fields.Add("openAngle", openAngle);
///       fields.Require("hinge", hinge);
///     }
class Fields {
 public:
  /// Describing does not change `described`.
  template <class T>
  static Fields Of(const T& described) {
    Fields fields;
    const_cast<T&>(described).Describe(fields);
    return fields;
  }

  /// `name` must outlive the fields; it is a literal as a rule.
  template <class T>
  void Add(std::string_view name, T& value) {
    fields_.push_back({name, &value, &kType<T>, false});
  }
  /// A field that the data must set.
  template <class T>
  void Require(std::string_view name, T& value) {
    fields_.push_back({name, &value, &kType<T>, true});
  }

  std::span<const Field> All() const { return fields_; }
  const Field* Find(std::string_view name) const;

  /// Sets the fields that `map` names and leaves the others. A key that names no field fails, unless it is `ignored`.
  void Read(const DataNode& map, const Linker& linker, std::string_view ignored = {}) const;
  /// Fails, at the first of `maps`, for a required field that none of them sets.
  void CheckRequired(std::span<const DataNode* const> maps) const;
  /// Both of the above, for a record that one map describes whole.
  void ReadWhole(const DataNode& map, const Linker& linker = Linker(), std::string_view ignored = {}) const;
  DataNode Write() const;
  /// `original` describes an object of the same class. References into `copies` are re-pointed.
  void CopyFrom(const Fields& original, const CopyMap& copies) const;

 private:
  template <class T>
  static constexpr Field::Type kType = {
      typeid(T),
      [](void* value, const DataNode& node, const Linker& linker) {
        Codec<T>::Read(*static_cast<T*>(value), node, linker);
      },
      [](const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); },
      [](void* to, const void* from, const CopyMap& copies) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
      }};

  std::vector<Field> fields_;
};

/// The value that `node` holds.
template <class T>
T ReadValue(const DataNode& node, const Linker& linker = Linker()) {
  T value{};
  Codec<T>::Read(value, node, linker);
  return value;
}

#include "platform/data/codecs.h"
