#pragma once

#include <vector>

#include "platform/data/fields.h"

/// A value that changes along a time or a ratio, written as `[[time, value], ...]` in rising time.
/// It runs straight from key to key and holds its first and last values beyond them.
template <class T>
struct Keyed {
  struct Key {
    float time;
    T value;
  };

  /// A default `T` when there are no keys.
  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
  }

  std::vector<Key> keys;
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

template <class T>
struct Codec<Keyed<T>> {
  static void Read(Keyed<T>& keyed, const DataNode& node, const Linker&) {
    keyed.keys.clear();
    for (const DataNode& key : node.Items()) {
      if (key.Items().size() != 2) key.Fail("expected [time, value]");
      const float time = ReadValue<float>(key.Items()[0]);
      if (!keyed.keys.empty() && time < keyed.keys.back().time) key.Fail("keys must be in rising time");
      keyed.keys.push_back({time, ReadValue<T>(key.Items()[1])});
    }
  }
  static DataNode Write(const Keyed<T>& keyed) {
    DataNode list(DataNode::Kind::List);
    for (const auto& [time, value] : keyed.keys) {
      DataNode key;
      key.Append(Codec<float>::Write(time));
      key.Append(Codec<T>::Write(value));
      list.Append(std::move(key));
    }
    return list;
  }
};
