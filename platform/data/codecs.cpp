/*
 * Converts plain values to and from data nodes. A Read overload for each type fills the value or
 * fails at the node, and Write gives the text or list form. ReadPlain and WritePlain pick the
 * overload by type, while enumerators are looked up by name in a table indexed by value.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/data/fields.h"

namespace {

template <class Number, class... Options>
bool Parse(std::string_view text, Number& number, Options... options) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number, options...);
  // The whole text must be used up: "12" passes, while "12x" and an empty text fail.
  return result.ec == std::errc() && result.ptr == end;
}

std::optional<Bytes> ParseHex(std::string_view text) {
  Bytes bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t byte = 0;
    if (!Parse(text.substr(2 * i, 2), byte, 16)) return std::nullopt;
    bytes[i] = std::byte{byte};
  }
  // An odd length was rounded down above, so it has to be refused here: "abc" would otherwise pass
  // as one byte.
  return text.size() % 2 == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

void Read(bool& value, const DataNode& node) {
  if (node.Text() != "true" && node.Text() != "false") node.Fail(fmt::format("'{}' is not true or false", node.Text()));
  value = node.Text() == "true";
}

void Read(int& value, const DataNode& node) {
  if (!Parse(node.Text(), value)) node.Fail(fmt::format("'{}' is not a whole number", node.Text()));
}

void Read(float& value, const DataNode& node) {
  // from_chars takes "nan" as a number, so it needs a check of its own.
  if (!Parse(node.Text(), value) || std::isnan(value)) node.Fail(fmt::format("'{}' is not a number", node.Text()));
}

void Read(std::string& value, const DataNode& node) { value = node.IsNull() ? "" : node.Text(); }

template <int N>
void Read(glm::vec<N, float>& value, const DataNode& node) {
  // A single number fills all the components, so 2 read as a Vec3 gives (2, 2, 2); a list must
  // have exactly N.
  if (!node.IsScalar() && node.Items().size() != N) node.Fail(fmt::format("expected {} numbers", N));
  for (int i = 0; i < N; ++i) Read(value[i], node.IsScalar() ? node : node.Items()[i]);
}

void Read(Quat& value, const DataNode& node) {
  // The vector reader would spread a single number over all three angles, so only a list is let
  // through.
  if (!node.IsList()) node.Fail("expected three angles");
  value = FromEuler(ReadValue<Vec3>(node));
}

void Read(Color& value, const DataNode& node) {
  std::vector<float> channels;
  if (node.IsList()) {
    channels = ReadValue<std::vector<float>>(node);
  } else if (node.IsScalar() && node.Text().starts_with('#')) {
    // Bad hex yields no channels, and so ends in the failure below. "#FF8000" gives 255, 128 and
    // 0, which become 1, about 0.502 and 0, with alpha 1 added.
    for (std::byte byte : ParseHex(node.Text().substr(1)).value_or(Bytes())) {
      channels.push_back(std::to_integer<int>(byte) / 255.0f);
    }
  }
  if (channels.size() == 3) channels.push_back(1);
  if (channels.size() != 4) node.Fail("expected a colour: \"#RRGGBB\" or \"#RRGGBBAA\" in quotes, or [r, g, b, a]");
  value = {channels[0], channels[1], channels[2], channels[3]};
}

void Read(Bytes& value, const DataNode& node) {
  std::optional<Bytes> bytes = ParseHex(node.Text());
  if (!bytes) node.Fail("expected hexadecimal bytes");
  value = std::move(*bytes);
}

void Read(DataNode& value, const DataNode& node) { value = node; }

template <class Scalar>
DataNode Write(const Scalar& value) {
  // For floats, fmt gives the shortest text that reads back as the same value.
  return DataNode(fmt::format("{}", value));
}

template <int N>
DataNode Write(const glm::vec<N, float>& value) {
  DataNode list;
  for (int i = 0; i < N; ++i) list.Append(Write(value[i]));
  return list;
}

DataNode Write(const Quat& value) { return Write(ToEuler(value)); }
DataNode Write(const Color& value) { return Write(value.ToVec4()); }
DataNode Write(const DataNode& value) { return value; }

DataNode Write(const Bytes& value) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(2 * value.size());
  for (std::byte byte : value) {
    // The high digit comes first, as ParseHex reads it: 175 is 10 and 15, so "af".
    text += kDigits[std::to_integer<int>(byte) / 16];
    text += kDigits[std::to_integer<int>(byte) % 16];
  }
  return DataNode(std::move(text));
}

}  // namespace

namespace detail {

template <class T>
void ReadPlain(T& value, const DataNode& node) {
  Read(value, node);
}

template <class T>
DataNode WritePlain(const T& value) {
  return Write(value);
}

// The overloads above are local to this file, so other files can link only to the instantiations
// made here.
#define SALON_PLAIN_VALUE(T)                    \
  template void ReadPlain(T&, const DataNode&); \
  template DataNode WritePlain(const T&)
SALON_PLAIN_VALUE(bool);
SALON_PLAIN_VALUE(int);
SALON_PLAIN_VALUE(float);
SALON_PLAIN_VALUE(std::string);
SALON_PLAIN_VALUE(Vec2);
SALON_PLAIN_VALUE(Vec3);
SALON_PLAIN_VALUE(Vec4);
SALON_PLAIN_VALUE(Quat);
SALON_PLAIN_VALUE(Color);
SALON_PLAIN_VALUE(Bytes);
SALON_PLAIN_VALUE(DataNode);
#undef SALON_PLAIN_VALUE

int ReadEnumerator(const DataNode& node, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, node.Text());
  // An empty name marks a value without an enumerator, so empty text must not match one. The
  // position is the value: a match at 2 gives 2.
  if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
  std::string known;
  for (std::string_view name : names) {
    if (!name.empty()) known += fmt::format(" {}", name);
  }
  node.Fail(fmt::format("'{}' is not one of:{}", node.Text(), known));
}

}  // namespace detail
