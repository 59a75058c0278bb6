/*
 * Gathers a JSON document and one binary buffer, then joins them into a single glTF file. Lists
 * pass through Store, which reuses an equal earlier accessor, or through AddOffsets, which may
 * write a sparse one; in both cases AddView appends the bytes. Bytes comes after the last
 * addition, since its result is a snapshot.
 */
#include "art/kit/glb_file.h"

#include "art/kit/bytes.h"

namespace art {
namespace {

constexpr uint32_t kVersion = 2;
constexpr uint32_t kHeaderSize = 12;

std::string Chunk(std::string_view type, std::string data, char padding) {
  // Rounds up to a multiple of four, so 5 bytes become 8, and the length written below counts the
  // padding.
  data.resize((data.size() + 3) / 4 * 4, padding);
  std::string chunk;
  AppendBytes(chunk, static_cast<uint32_t>(data.size()));
  return chunk.append(type).append(data);
}

}  // namespace

int GlbFile::Add(const char* list, Json item) {
  document[list].push_back(std::move(item));
  return static_cast<int>(document[list].size()) - 1;
}

int GlbFile::AddOffsets(const std::vector<vec3>& offsets) {
  std::vector<uint32_t> indices;
  std::vector<vec3> moved;
  for (uint32_t i = 0; i < offsets.size(); ++i) {
    // A sparse accessor may not be empty, so the first offset is always kept.
    if (i > 0 && offsets[i] == vec3(0)) continue;
    indices.push_back(i);
    moved.push_back(offsets[i]);
  }
  // Of 100 offsets, 51 kept ones are stored in full. At 50, the sparse form takes 50 * 16 = 800
  // bytes instead of 1200.
  if (moved.size() * 2 > offsets.size()) return AddAccessor(offsets, Use::Vertices);

  Json accessor = Describe(offsets);
  Json& sparse = accessor["sparse"];
  sparse["count"] = moved.size();
  sparse["indices"] = {{"bufferView", AddView(std::as_bytes(std::span(indices)), Use::Other)},
                       {"componentType", kUnsignedInt}};
  sparse["values"] = {{"bufferView", AddView(std::as_bytes(std::span(moved)), Use::Other)}};
  return Add("accessors", std::move(accessor));
}

std::string GlbFile::Bytes() {
  if (!buffer_.empty()) document["buffers"][0]["byteLength"] = buffer_.size();
  std::string chunks = Chunk("JSON", document.dump(), ' ');
  if (!buffer_.empty()) chunks += Chunk({"BIN\0", 4}, buffer_, 0);
  std::string bytes = "glTF";
  AppendBytes(bytes, kVersion);
  AppendBytes(bytes, static_cast<uint32_t>(kHeaderSize + chunks.size()));
  return bytes + chunks;
}

void GlbFile::AddBounds(Json& accessor, const std::vector<vec3>& values) {
  // Needs at least one value.
  vec3 low = values.front(), high = low;
  for (const vec3 value : values) {
    // A NaN or infinity in any component leaves the sum non-finite, so one test serves all three.
    if (!std::isfinite(value.x + value.y + value.z)) throw std::invalid_argument("a vector is not finite");
    low = glm::min(low, value);
    high = glm::max(high, value);
  }
  accessor["min"] = {low.x, low.y, low.z};
  accessor["max"] = {high.x, high.y, high.z};
}

int GlbFile::Store(Json accessor, std::span<const std::byte> bytes, Use use) {
  // The key is made before the view's index is added, or equal lists would never match.
  std::string key = accessor.dump();
  AppendBytes(key, use);
  key.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const auto [known, isNew] = accessors_.try_emplace(std::move(key));
  if (isNew) {
    accessor["bufferView"] = AddView(bytes, use);
    known->second = Add("accessors", std::move(accessor));
  }
  return known->second;
}

int GlbFile::AddView(std::span<const std::byte> bytes, Use use) {
  // Nothing is padded here, so offsets stay aligned to four only while each list's size is a
  // multiple of four.
  Json view{{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", bytes.size()}};
  if (use != Use::Other) view["target"] = static_cast<int>(use);
  buffer_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return Add("bufferViews", std::move(view));
}

}  // namespace art
