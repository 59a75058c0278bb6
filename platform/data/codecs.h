/*
 * Maps C++ types to DataNode trees and back by specialising Codec for each kind of type.
 * Containers, optionals and records recurse through the codecs of their parts, handing down the
 * Linker when reading and the CopyMap when copying, until a Ref makes use of them. Codecs without
 * a Copy leave CopyValue to assign. This header and fields.h include each other; whichever comes
 * first, the declarations of fields.h are seen before the templates here.
 */
#pragma once

// Included by fields.h: how the platform's value types, containers, records and references are written in data.

#include <cstddef>
#include <optional>

#include "platform/data/fields.h"

using Bytes = std::vector<std::byte>;

/// Vectors are lists, or one number for all components. A rotation is a list of Euler angles. Bytes are hexadecimal.
template <class T>
concept PlainValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
    std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T, Bytes> || std::same_as<T, DataNode>;

namespace detail {

template <class T>
void ReadPlain(T& value, const DataNode& node);
template <class T>
DataNode WritePlain(const T& value);
int ReadEnumerator(const DataNode& node, std::span<const std::string_view> names);

}  // namespace detail

template <PlainValue T>
struct Codec<T> {
  static void Read(T& value, const DataNode& node, const Linker&) { detail::ReadPlain(value, node); }
  static DataNode Write(const T& value) { return detail::WritePlain(value); }
};

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(E& value, const DataNode& node, const Linker&) {
    // The int is cast as it stands, so ReadEnumerator has to return the enumerator's own value.
    value = static_cast<E>(detail::ReadEnumerator(node, kEnumNames<E>));
  }
  static DataNode Write(const E& value) { return DataNode(EnumName(value)); }
};

/// A plain record with a `Describe` is a map. Reading keeps the fields that the map leaves out.
template <class T>
requires requires(T record, Fields fields) { record.Describe(fields); }
struct Codec<T> {
  // Fields hold addresses inside `value`, so they are built for this one call. ReadWhole also
  // fails when a required field is missing.
  static void Read(T& value, const DataNode& node, const Linker& linker) { Fields::Of(value).ReadWhole(node, linker); }
  static DataNode Write(const T& value) { return Fields::Of(value).Write(); }
  static void Copy(T& to, const T& from, const CopyMap& copies) { Fields::Of(to).CopyFrom(Fields::Of(from), copies); }
};

// Bytes belong to the PlainValue codec; without the exclusion this one would match them too.
template <class T>
requires(!std::same_as<T, std::byte>) struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const DataNode& node, const Linker& linker) {
    // The data replaces the list instead of adding to it. If an item fails, those before it stay
    // in the list.
    list.clear();
    for (const DataNode& item : node.Items()) list.push_back(ReadValue<T>(item, linker));
  }
  static DataNode Write(const std::vector<T>& list) {
    DataNode node(DataNode::Kind::List);
    for (const T& item : list) node.Append(Codec<T>::Write(item));
    return node;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
    to.clear();
    for (const T& item : from) {
      // A plain assignment would leave references inside the element pointing into the original
      // tree, so a default T is filled through CopyValue.
      T copy{};
      CopyValue(copy, item, copies);
      to.push_back(std::move(copy));
    }
  }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
  using Map = std::map<Key, T, Less>;

  static void Read(Map& map, const DataNode& node, const Linker& linker) {
    map.clear();
    for (const auto& [key, value] : node.Entries()) {
      // The key's text becomes a scalar at the value's place, so a bad key is reported there. If
      // two texts read as the same key, the later value wins.
      map[ReadValue<Key>(value.WithText(key))] = ReadValue<T>(value, linker);
    }
  }
  static DataNode Write(const Map& map) {
    DataNode node(DataNode::Kind::Map);
    // Text fails unless the key's codec writes a scalar.
    for (const auto& [key, value] : map) node.Set(Codec<Key>::Write(key).Text(), Codec<T>::Write(value));
    return node;
  }
  static void Copy(Map& to, const Map& from, const CopyMap& copies) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value, copies);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const DataNode& node, const Linker& linker) {
    value = node.IsNull() ? std::nullopt : std::optional(ReadValue<T>(node, linker));
  }
  static DataNode Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : DataNode(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
    to.reset();
    // An engaged default is needed first, because CopyValue fills an existing T.
    if (from) CopyValue(to.emplace(), *from, copies);
  }
};

/// A reference is the name of a scene object; see scene_file.h for how names are looked up.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& ref, const DataNode& node, const Linker& linker) {
    constexpr Linker::Filter kFits = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    // The cast relies on Link returning only an object that passes kFits.
    ref = node.IsNull() ? nullptr : static_cast<T*>(&linker.Link(node, kFits, typeid(T)));
  }
  static DataNode Write(const Ref<T>& ref) { return ref ? DataNode(ref->Path()) : DataNode(); }
  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
    // If A refers to B and both were copied, A's copy gets B's copy. A target outside the copied
    // tree is not in `copies`, and the reference keeps it.
    const auto copy = copies.find(from.Get());
    to = copy == copies.end() ? from : static_cast<T*>(copy->second);
  }
};
