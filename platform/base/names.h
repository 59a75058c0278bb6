#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

// The names that classes and enumerators have in the source, for data files and the log.

/// For example "Tool_Ring". Pass `typeid(object)` for the class of an object.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

/// Enumerators from 0 up to but not including this have names. Specialise it for a longer enumeration.
template <class E>
inline constexpr int kEnumLimit = 64;

namespace detail {

/// Read from the compiler's own spelling of this function, "... [with auto Value = Side::Left]".
template <auto Value>
constexpr std::string_view SpellEnumerator() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  text = text.substr(text.find_last_of(" :)") + 1);
  const bool justANumber = text.front() >= '0' && text.front() <= '9';
  return justANumber ? std::string_view() : text;
}

template <class E, int... Values>
constexpr auto SpellEnumerators(std::integer_sequence<int, Values...>) {
  return std::array{SpellEnumerator<static_cast<E>(Values)>()...};
}

}  // namespace detail

/// Indexed by value; empty where `E`, an `enum class`, has no enumerator.
template <class E>
inline constexpr auto kEnumNames = detail::SpellEnumerators<E>(std::make_integer_sequence<int, kEnumLimit<E>>());

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
  const int index = static_cast<int>(value);
  const bool named = index >= 0 && index < kEnumLimit<E> && !kEnumNames<E>[index].empty();
  return named ? std::string(kEnumNames<E>[index]) : std::to_string(index);
}
