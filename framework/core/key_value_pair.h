#pragma once

#include "platform/data/fields.h"

/// An entry of a list that designers fill.
template <class Key, class Value>
struct KZ_Core_KeyValuePair {
  void Describe(Fields& fields) {
    fields.Add("key", key);
    fields.Add("value", value);
  }

  Key key{};
  Value value{};
};
