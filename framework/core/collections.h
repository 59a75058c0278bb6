#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "platform/base/names.h"
#include "platform/base/random.h"

/// List operations. Taking an item from an empty list throws `std::out_of_range`.
class KZ_Utility_CollectionHelper {
 public:
  /// Goes round the list in both directions: -1 is the last item, and the count is the first.
  template <class List>
  static decltype(auto) GetModularItem(List& list, int index) {
    const int count = static_cast<int>(list.size());
    if (count == 0) throw std::out_of_range("took an item from an empty list");
    return list[(index % count + count) % count];
  }
  template <class List>
  static decltype(auto) GetRandomItem(List& list) {
    return GetModularItem(list, Random::Range(0, static_cast<int>(list.size())));
  }
  template <class List>
  static decltype(auto) GetLast(List& list) {
    return GetModularItem(list, -1);
  }
  /// Pointers, references and assets compare by identity, and values by value.
  template <class List, class Item>
  static bool Contains(const List& list, const Item& queried) {
    return std::find(list.begin(), list.end(), queried) != list.end();
  }

  static auto Copy(const auto& list) { return list; }
  static auto ToList(const auto& sequence) { return std::vector(sequence.begin(), sequence.end()); }
  static auto ToHashSet(const auto& sequence) { return std::unordered_set(sequence.begin(), sequence.end()); }
  static void ForEach(auto& sequence, auto action) { std::ranges::for_each(sequence, action); }
  /// Throws `std::bad_cast` for an item of another class; null stays null.
  template <class To, class From>
  static std::vector<To*> Cast(const std::vector<From*>& list) {
    std::vector<To*> converted;
    for (From* item : list) converted.push_back(item ? &dynamic_cast<To&>(*item) : nullptr);
    return converted;
  }
};

class KZ_Utility_GroupingHelper {
 public:
  template <class Item>
  static std::vector<std::vector<Item>> GroupByLines(const std::vector<Item>& /*list*/, const auto& /*sortingPosition*/,
                                                     const auto& /*sortingDirection*/, int /*groupCount*/) {
    throw std::logic_error("GroupByLines is not implemented");
  }
};

class KZ_Utility_DictionaryUtility {
 public:
  static void SetOrAdd(auto& dictionary, const auto& key, const auto& value) {
    dictionary.insert_or_assign(key, value);
  }
};

template <class E>
class KZ_Utility_RandomEnum {
 public:
  static E Get() {
    static const std::vector<E> m_Values = [] {
      std::vector<E> values;
      for (int value = 0; value < kEnumLimit<E>; ++value) {
        if (!kEnumNames<E>[value].empty()) values.push_back(static_cast<E>(value));
      }
      return values;
    }();
    return KZ_Utility_CollectionHelper::GetRandomItem(m_Values);
  }
};

class KZ_Utility_MathUtility {
 public:
  static bool IsEqual(float a, float b, float error) { return std::abs(a - b) < error; }
};
