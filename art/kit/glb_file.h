#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <unordered_map>

#include "art/kit/maths.h"

namespace art {

/// A binary glTF file in the making: its document, and the buffer behind the document's accessors.
class GlbFile {
 public:
  using Json = nlohmann::json;
  enum class Use { Other = 0, Vertices = 34962, Indices = 34963 };

  /// Appends `item` to one of the document's top lists and returns its index.
  int Add(const char* list, Json item);

  /// Stores numbers, vectors or matrices and returns their accessor. Floats of up to three components get bounds.
  /// Equal lists share one accessor.
  template <typename T>
  int AddAccessor(const std::vector<T>& values, Use use = Use::Other) {
    return Store(Describe(values), std::as_bytes(std::span(values)), use);
  }

  /// Stores a morph's offsets, sparsely if most are zero, and returns their accessor.
  int AddOffsets(const std::vector<vec3>& offsets);

  std::string Bytes();

  Json document{{"asset", {{"version", "2.0"}}}};

 private:
  enum ComponentType { kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126 };

  template <typename T>
  static Json Describe(const std::vector<T>& values) {
    Json accessor{{"count", values.size()}, {"componentType", kFloat}, {"type", "SCALAR"}};
    if constexpr (std::is_same_v<T, uint32_t>) {
      accessor["componentType"] = kUnsignedInt;
    } else if constexpr (std::is_same_v<T, float>) {
      accessor["min"] = {std::ranges::min(values)};
      accessor["max"] = {std::ranges::max(values)};
    } else if constexpr (std::is_same_v<T, mat4>) {
      accessor["type"] = "MAT4";
    } else {
      accessor["type"] = "VEC" + std::to_string(T::length());
      if constexpr (std::is_same_v<T, glm::u16vec4>) accessor["componentType"] = kUnsignedShort;
      if constexpr (std::is_same_v<T, vec3>) AddBounds(accessor, values);
    }
    return accessor;
  }

  static void AddBounds(Json& accessor, const std::vector<vec3>& values);
  int Store(Json accessor, std::span<const std::byte> bytes, Use use);
  int AddView(std::span<const std::byte> bytes, Use use);

  std::string buffer_;
  std::unordered_map<std::string, int> accessors_;  ///< By description and content.
};

}  // namespace art
