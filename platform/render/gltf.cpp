#include "platform/render/gltf.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>
#include <set>

#include "platform/render/gltf_rules.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"

namespace {

constexpr size_t kMostElements = 1 << 22;
constexpr float kFullWeight = 100;
/// How far from 1 a vertex's weights may sum, as weights stored in bytes do.
constexpr float kWeightSlack = 0.02f;
/// How far, as a share of its largest column, a node's matrix may lie from the one that its parts make again: about
/// what numbers written with six digits lose.
constexpr float kMatrixSlack = 1e-4f;
/// The longest message of the parser's that a refusal passes on.
constexpr size_t kLongestMessage = 160;
/// A buffer view's stride is a multiple of 4 up to this.
constexpr size_t kLongestStride = 252;
/// glTF is right-handed; negating x turns it into our space.
constexpr Vec3 kMirror{-1, 1, 1};
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};
/// Extensions that are read, so that a file may require them.
const std::set<std::string> kUnderstood{"KHR_materials_unlit", "KHR_mesh_quantization", "KHR_texture_transform"};
constexpr const char* kTextureTransform = "KHR_texture_transform";
/// More sets of uvs than any tool writes.
constexpr int kMostUvSets = 64;

template <class... Parts>
void Check(bool sound, fmt::format_string<Parts...> fault, Parts&&... parts) {
  if (!sound) throw std::runtime_error(fmt::format(fault, std::forward<Parts>(parts)...));
}

/// Runs `work`, naming `where` in front of whatever goes wrong in it.
template <class Work>
auto Within(const std::string& where, Work work) -> decltype(work()) {
  try {
    return work();
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(where + ": " + fault.what());
  }
}

/// A text of the file's, cut short enough for a message.
std::string Shortened(const std::string& text, size_t longest = 40) {
  return text.size() > longest ? text.substr(0, longest) + "..." : text;
}

std::string Named(std::string_view kind, size_t index, const std::string& name) {
  return name.empty() ? fmt::format("{} {}", kind, index) : fmt::format("{} {} \"{}\"", kind, index, Shortened(name));
}

template <class T>
const T& Pick(const std::vector<T>& list, int index, std::string_view kind) {
  Check(index >= 0 && index < std::ssize(list), "there is no {} {}", kind, index);
  return list[index];
}

uint32_t ToIndex(float number, size_t end, std::string_view of) {
  Check(number >= 0 && number < end, "index {} is past the {} {}", number, end, of);
  return number;
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 otherwise) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) otherwise[i] = numbers[i];
  for (int i = 0; i < Vec4::length(); ++i) Check(std::isfinite(otherwise[i]), "a number is not finite");
  return otherwise;
}

bool IsPngFile(const std::string& uri) {
  std::string extension = std::filesystem::path(uri).extension().string();
  std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".png";
}

/// A URI's path with its "%20"s and the like turned back into characters.
std::string DecodeUri(const std::string& uri) {
  constexpr int kHex = 16;
  std::string path;
  for (size_t i = 0; i < uri.size(); ++i) {
    const bool escaped = uri[i] == '%' && i + 2 < uri.size() && std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
                         std::isxdigit(static_cast<unsigned char>(uri[i + 2]));
    path += escaped ? static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, kHex)) : uri[i];
    if (escaped) i += 2;
  }
  return path;
}

/// A file that the model names, among the assets; empty for one that lies outside them.
std::filesystem::path AmongAssets(const std::string& path) {
  const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
  return normal.empty() || normal.is_absolute() || *normal.begin() == ".." ? std::filesystem::path() : normal;
}

template <class Stored>
float ReadNumber(const unsigned char* at, bool normalized) {
  Stored value;
  std::memcpy(&value, at, sizeof value);
  return normalized ? std::max(value / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0f) : value;
}

auto NumberReader(int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadNumber<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadNumber<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>;
    default:
      throw std::runtime_error(fmt::format("its numbers are of the unknown kind {}", type));
  }
}

/// Reads the lists of numbers that a file's accessors describe, and trusts none of their sizes.
class Accessors {
 public:
  explicit Accessors(const tinygltf::Model& file) : file_(file) {}

  /// `T` is made of floats. Those that the accessor's elements lack are taken from `fill`.
  template <class T>
  std::vector<T> Read(int index, T fill = T(0)) const {
    const tinygltf::Accessor& accessor = Pick(file_.accessors, index, "accessor");
    return Within(fmt::format("accessor {}", index), [&] {
      const int width = tinygltf::GetNumComponentsInType(accessor.type);
      Check(width > 0 && width * sizeof(float) <= sizeof(T), "its elements are of the wrong type");
      Check(accessor.count > 0 && accessor.count <= kMostElements, "it has {} elements", accessor.count);
      std::vector<T> values(accessor.count, fill);
      const auto read = [&](int view, size_t offset, size_t count) {
        return Numbers(view, offset, count, width, accessor.componentType, accessor.normalized);
      };
      const auto set = [&](size_t at, const float* numbers) {
        std::copy_n(numbers, width, reinterpret_cast<float*>(&values[at]));
      };
      // Without a buffer view, the elements are zeros, which only a sparse part changes.
      const std::vector<float> all = accessor.bufferView >= 0
                                         ? read(accessor.bufferView, accessor.byteOffset, accessor.count)
                                         : std::vector<float>(accessor.count * width, 0);
      for (size_t i = 0; i < values.size(); ++i) set(i, &all[i * width]);
      if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        Check(sparse.count > 0 && sparse.count <= std::ssize(values), "it changes {} of {} elements", sparse.count,
              values.size());
        const std::vector<float> places = Numbers(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count, 1,
                                                  sparse.indices.componentType, false);
        const std::vector<float> changes = read(sparse.values.bufferView, sparse.values.byteOffset, sparse.count);
        for (size_t i = 0; i < places.size(); ++i) {
          set(ToIndex(places[i], values.size(), "elements"), &changes[i * width]);
        }
      }
      return values;
    });
  }

  /// The attribute `name` of `count` vertices; all `fill` if there is none.
  template <class T>
  std::vector<T> Attribute(const std::map<std::string, int>& attributes, const std::string& name, size_t count,
                           T fill) const {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::vector(count, fill);
    return Within(name, [&] {
      std::vector<T> values = Read(found->second, fill);
      Check(values.size() == count, "it has {} elements for {} vertices", values.size(), count);
      return values;
    });
  }

 private:
  std::vector<float> Numbers(int viewIndex, size_t offset, size_t count, int width, int type, bool normalized) const {
    const tinygltf::BufferView& view = Pick(file_.bufferViews, viewIndex, "buffer view");
    const auto read = NumberReader(type);
    const size_t size = tinygltf::GetComponentSizeInBytes(type);
    const size_t element = size * width;
    const size_t stride = view.byteStride ? view.byteStride : element;
    Check(stride >= element, "buffer view {} steps {} bytes, less than an element of {}", viewIndex, stride, element);
    Check(offset <= view.byteLength && (count - 1) * stride + element <= view.byteLength - offset,
          "it runs past the end of buffer view {}", viewIndex);
    // The buffer views were checked to lie within their buffers.
    const unsigned char* first = file_.buffers[view.buffer].data.data() + view.byteOffset + offset;
    std::vector<float> numbers(count * width);
    for (size_t i = 0; i < count; ++i) {
      for (int k = 0; k < width; ++k) numbers[i * width + k] = read(first + i * stride + k * size, normalized);
    }
    Check(std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }), "a number is not finite");
    return numbers;
  }

  const tinygltf::Model& file_;
};

/// Key times and values, `width` values to a key; with in- and out-tangents for a cubic spline, else joined by
/// straight lines.
struct Keys {
  std::vector<float> times;
  std::vector<Vec4> values;
  std::vector<std::array<Vec4, 2>> tangents;
};

/// Turns steps into pairs of keys at one time, and parts a cubic spline's values from its tangents.
Keys KeysOf(const std::string& interpolation, const std::vector<float>& times, const std::vector<Vec4>& values,
            size_t width, bool isRotation) {
  const size_t keyCount = times.size();
  const bool isSpline = interpolation == "CUBICSPLINE";
  Check(interpolation == "LINEAR" || interpolation == "STEP" || isSpline, "\"{}\" is no way between keys",
        interpolation);
  Check(values.size() == keyCount * width * (isSpline ? 3 : 1), "it has {} values for {} keys", values.size(),
        keyCount);
  if (interpolation == "LINEAR") return {times, values};
  Keys keys;
  const auto add = [&](float time, const auto& valueOf) {
    keys.times.push_back(time);
    for (size_t part = 0; part < width; ++part) {
      const Vec4 value = valueOf(part);
      keys.values.push_back(isRotation ? glm::normalize(value) : value);
    }
  };
  if (!isSpline) {
    for (size_t key = 0; key < keyCount; ++key) {
      if (key > 0) add(times[key], [&](size_t part) { return values[(key - 1) * width + part]; });
      add(times[key], [&](size_t part) { return values[key * width + part]; });
    }
    return keys;
  }
  // Each key holds its in-tangent, its value and its out-tangent.
  const auto at = [&](size_t key, int role, size_t part) { return values[(key * 3 + role) * width + part]; };
  for (size_t key = 0; key < keyCount; ++key) {
    add(times[key], [&](size_t part) { return at(key, 1, part); });
    for (size_t part = 0; part < width; ++part) keys.tangents.push_back({at(key, 0, part), at(key, 2, part)});
  }
  return keys;
}

/// Position, rotation and scale of a node in glTF's space, from its matrix if it has one.
Model::Node Place(const tinygltf::Node& node) {
  if (node.matrix.empty()) {
    const Vec4 turn = ToVector(node.rotation, {0, 0, 0, 1});
    Check(glm::length(turn) > 0, "its rotation is nothing");
    return {.position = Vec3(ToVector(node.translation, Vec4(0))),
            .rotation = glm::normalize(Quat(turn.w, Vec3(turn))),
            .scale = Vec3(ToVector(node.scale, Vec4(1)))};
  }
  Check(node.matrix.size() == 16, "its matrix has {} numbers", node.matrix.size());
  Mat4 matrix;
  for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = node.matrix[i];
  Check(std::isfinite(glm::determinant(matrix)), "a number is not finite");
  Vec3 scale(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2])));
  if (glm::determinant(glm::mat3(matrix)) < 0) scale.x = -scale.x;
  // A node scaled to nothing is hidden, and any rotation serves.
  const bool flat = scale.x == 0 || scale.y == 0 || scale.z == 0;
  const glm::mat3 turn(Vec3(matrix[0]) / scale.x, Vec3(matrix[1]) / scale.y, Vec3(matrix[2]) / scale.z);
  const Quat rotation = flat ? kNoRotation : glm::normalize(glm::quat_cast(turn));
  // glTF allows a matrix only if it is a move after a turn after a scale along the axes.
  const glm::mat3 remade = glm::mat3_cast(rotation);
  const float slack = kMatrixSlack * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  for (int column = 0; column < 3; ++column) {
    Check(flat || glm::length(Vec3(matrix[column]) - remade[column] * scale[column]) <= slack,
          "its matrix shears, and glTF allows only a move, a turn and a scale");
  }
  Check(Vec4(matrix[0][3], matrix[1][3], matrix[2][3], matrix[3][3]) == Vec4(0, 0, 0, 1),
        "its matrix projects, and glTF allows only a move, a turn and a scale");
  return {.position = Vec3(matrix[3]), .rotation = rotation, .scale = scale};
}

/// The flat normal of each triangle of `corners` at each of its corners.
std::vector<Vec3> FlatNormals(const std::vector<Vec3>& positions, const std::vector<uint32_t>& corners) {
  std::vector<Vec3> normals;
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 a = positions[corners[i]];
    const Vec3 side = glm::cross(positions[corners[i + 1]] - a, positions[corners[i + 2]] - a);
    const float length = glm::length(side);
    normals.insert(normals.end(), 3, length > 0 ? side / length : kUp);
  }
  return normals;
}

template <class T>
std::vector<T> Gather(const std::vector<T>& values, const std::vector<uint32_t>& sources) {
  std::vector<T> gathered;
  gathered.reserve(sources.size());
  for (const uint32_t source : sources) gathered.push_back(values[source]);
  return gathered;
}

/// Which uvs a material's textures read, and how they are moved first.
struct UvSource {
  int set = 0;
  glm::mat3 transform{1};  ///< Of uv as (u, v, 1).

  bool operator==(const UvSource&) const = default;
};

class GltfReader {
 public:
  GltfReader(const tinygltf::Model& file, std::filesystem::path folder, std::map<int, Bitmap>& pictures)
      : file_(file), accessors_(file), folder_(std::move(folder)), pictures_(pictures) {}

  Model Read() {
    CheckFile();
    for (const std::string& extension : file_.extensionsUsed) {
      if (!kUnderstood.contains(extension)) Note(extension, "it uses the extension {}, which is not drawn", extension);
    }
    for (size_t i = 0; i < file_.materials.size(); ++i) {
      const tinygltf::Material& material = file_.materials[i];
      const std::string where = Named("material", i, material.name);
      materials_.push_back(Within(where, [&] { return ReadMaterial(material, where); }));
    }
    AddNodes(Roots());
    for (const auto& [index, place] : places_) {
      const tinygltf::Node& node = file_.nodes[index];
      if (node.mesh >= 0) Within(Named("node", index, node.name), [&] { AttachMesh(node, model_.nodes[place]); });
    }
    for (size_t i = 0; i < file_.animations.size(); ++i) {
      const tinygltf::Animation& animation = file_.animations[i];
      const std::string clip = animation.name.empty() ? fmt::format("animation {}", i) : animation.name;
      Within(Named("animation", i, animation.name), [&] {
        for (size_t k = 0; k < animation.channels.size(); ++k) {
          Within(fmt::format("channel {}", k), [&] { AddChannel(clip, animation, animation.channels[k]); });
        }
      });
    }
    return std::move(model_);
  }

 private:
  void CheckFile() const {
    const std::string& version = file_.asset.version;
    Check(version.starts_with("2.") && (file_.asset.minVersion.empty() || file_.asset.minVersion == "2.0"),
          "it is of glTF version {}, and only 2.0 is read", version);
    for (const std::string& extension : file_.extensionsRequired) {
      Check(kUnderstood.contains(extension), "it needs the extension {}, which is not supported", extension);
    }
    for (size_t i = 0; i < file_.bufferViews.size(); ++i) {
      const tinygltf::BufferView& view = file_.bufferViews[i];
      Within(fmt::format("buffer view {}", i), [&] {
        const size_t size = Pick(file_.buffers, view.buffer, "buffer").data.size();
        Check(view.byteOffset <= size && view.byteLength <= size - view.byteOffset,
              "it runs past the end of buffer {}, which has {} bytes", view.buffer, size);
        Check(view.byteStride == 0 || (view.byteStride % 4 == 0 && view.byteStride <= kLongestStride),
              "it steps {} bytes", view.byteStride);
      });
    }
  }

  std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source, const std::string& where) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    auto material = std::make_shared<Material>(source.extensions.contains("KHR_materials_unlit") ? "Unlit" : "Lit");
    material->name = source.name;
    material->blend = source.alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
    if (source.alphaMode == "MASK") {
      Check(std::isfinite(source.alphaCutoff) && source.alphaCutoff >= 0, "its alphaCutoff is {}", source.alphaCutoff);
      material->EnableKeyword("ALPHA_CUT");
      material->SetFloat("_Cutoff", source.alphaCutoff);
    }
    material->twoSided = source.doubleSided;
    // The file's colours are linear; ours are as the display shows them.
    material->SetColor(FromLinear(Color::FromVec4(ToVector(surface.baseColorFactor, Vec4(1)))));
    const Color emission = FromLinear(Color::FromVec4(ToVector(source.emissiveFactor, Vec4(0, 0, 0, 1))));
    material->SetColor("_EmissionColor", emission);
    material->SetFloat("_Glossiness", 1 - surface.roughnessFactor);
    material->SetFloat("_Metallic", surface.metallicFactor);
    UvSource& uvs = uvSources_.emplace_back();
    if (surface.baseColorTexture.index >= 0) {
      uvs = UvSourceOf(surface.baseColorTexture);
      material->SetTexture("_MainTex", TextureOf(surface.baseColorTexture.index));
    }
    if (const tinygltf::TextureInfo& glow = source.emissiveTexture; glow.index >= 0 && emission != kBlack) {
      const UvSource glowUvs = UvSourceOf(glow);
      if (surface.baseColorTexture.index < 0 || glowUvs == uvs) {
        uvs = glowUvs;
        material->SetTexture("_EmissionMap", TextureOf(glow.index));
      } else {
        // A mesh has one set of uvs, and emission without its texture would glow all over.
        Note("emission", "an emissive texture on other uvs than its base colour's is not drawn, nor its emission ({})",
             where);
        material->SetColor("_EmissionColor", kBlack);
      }
    }
    for (const auto& [texture, what] : {std::pair{surface.metallicRoughnessTexture.index, "metal-roughness maps"},
                                        {source.normalTexture.index, "normal maps"},
                                        {source.occlusionTexture.index, "occlusion maps"}}) {
      if (texture >= 0) Note(what, "{} are not drawn ({})", what, where);
    }
    std::vector<int>& sets = uvSetsRead_.emplace_back();
    for (const tinygltf::TextureInfo* info :
         {&surface.baseColorTexture, &surface.metallicRoughnessTexture, &source.emissiveTexture}) {
      if (info->index >= 0) sets.push_back(UvSourceOf(*info).set);
    }
    for (const auto& [texture, set] : {std::pair{source.normalTexture.index, source.normalTexture.texCoord},
                                       {source.occlusionTexture.index, source.occlusionTexture.texCoord}}) {
      if (texture >= 0) sets.push_back(set);
    }
    return material;
  }

  /// The uv set and transform that a texture reads.
  UvSource UvSourceOf(const tinygltf::TextureInfo& info) {
    UvSource uvs{.set = info.texCoord};
    const auto found = info.extensions.find(kTextureTransform);
    if (found == info.extensions.end()) return uvs;
    return Within(kTextureTransform, [&] {
      const tinygltf::Value& transform = found->second;
      const auto number = [&](const tinygltf::Value& value) {
        Check(value.IsNumber() && std::isfinite(value.GetNumberAsDouble()), "a number is not a finite number");
        return static_cast<float>(value.GetNumberAsDouble());
      };
      const auto pair = [&](const char* key, Vec2 otherwise) {
        if (!transform.Has(key)) return otherwise;
        const tinygltf::Value& value = transform.Get(key);
        Check(value.IsArray() && value.ArrayLen() == 2, "its {} is not two numbers", key);
        return Vec2(number(value.Get(0)), number(value.Get(1)));
      };
      const Vec2 offset = pair("offset", Vec2(0));
      const Vec2 scale = pair("scale", Vec2(1));
      const float turn = transform.Has("rotation") ? number(transform.Get("rotation")) : 0;
      if (transform.Has("texCoord")) {
        const float set = number(transform.Get("texCoord"));
        Check(set >= 0 && set == std::floor(set) && set < kMostUvSets, "its texCoord is {}", set);
        uvs.set = set;
      }
      // A scale, then a turn counter-clockwise as the picture shows it, whose v runs down, then a move.
      const float c = std::cos(turn);
      const float s = std::sin(turn);
      uvs.transform = glm::mat3(1, 0, 0, 0, 1, 0, offset.x, offset.y, 1) * glm::mat3(c, -s, 0, s, c, 0, 0, 0, 1) *
                      glm::mat3(scale.x, 0, 0, 0, scale.y, 0, 0, 0, 1);
      return uvs;
    });
  }

  /// How a sampler wraps along u and v.
  std::array<Wrap, 2> WrapOf(int sampler) {
    if (sampler < 0) return {Wrap::Repeat, Wrap::Repeat};
    const tinygltf::Sampler& source = Pick(file_.samplers, sampler, "sampler");
    constexpr int kNearest = 9728;
    if (source.magFilter == kNearest) Note("sampling", "pixels are drawn smoothed, not nearest (sampler {})", sampler);
    const auto wrap = [](int mode) {
      return mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? Wrap::Clamp
             : mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? Wrap::Mirror
                                                             : Wrap::Repeat;
    };
    return {wrap(source.wrapS), wrap(source.wrapT)};
  }

  std::shared_ptr<Texture> TextureOf(int index) {
    const tinygltf::Texture& source = Pick(file_.textures, index, "texture");
    Check(source.source >= 0, "texture {} has no picture that can be drawn", index);
    const std::array<Wrap, 2> wrap = WrapOf(source.sampler);
    std::shared_ptr<Texture>& texture = textures_[{source.source, wrap}];
    if (texture) return texture;
    const tinygltf::Image& image = Pick(file_.images, source.source, "image");
    const std::string name = Named("image", source.source, image.name);
    return Within(name, [&] {
      if (image.bufferView >= 0 && !pictures_.contains(source.source)) {
        // The buffer views were checked to lie within their buffers.
        const tinygltf::BufferView& view = Pick(file_.bufferViews, image.bufferView, "buffer view");
        const auto first = file_.buffers[view.buffer].data.begin() + view.byteOffset;
        pictures_.emplace(source.source, Bitmap::DecodeAny(std::string(first, first + view.byteLength), name));
      }
      auto picture = pictures_.find(source.source);
      if (picture == pictures_.end()) {
        const std::filesystem::path file = AmongAssets((folder_ / DecodeUri(image.uri)).generic_string());
        Check(IsPngFile(image.uri) && !file.empty(), "there is no picture \"{}\"", Shortened(image.uri));
        // A PNG file among the assets is a texture of its own, which may serve other models too, and repeats.
        if (wrap == std::array{Wrap::Repeat, Wrap::Repeat}) {
          return texture = Assets::Load<Texture>(std::filesystem::path(file).replace_extension());
        }
        picture = pictures_.emplace(source.source, Bitmap::DecodeAny(ReadFile(Assets::File(file)), name)).first;
      }
      const glm::ivec2 size = picture->second.Size();
      Check(std::max(size.x, size.y) <= Texture::kLargestSide, "it is {} by {} pixels, larger than a texture can be",
            size.x, size.y);
      // A copy, since another sampler may wrap the same picture otherwise.
      texture = std::make_shared<Texture>(Bitmap(picture->second));
      texture->mipmaps = true;
      texture->wrap = wrap;
      return texture;
    });
  }

  /// Those of the scene shown first, or of all nodes that have no parent in a file without scenes.
  std::vector<int> Roots() const {
    if (!file_.scenes.empty()) return Pick(file_.scenes, std::max(0, file_.defaultScene), "scene").nodes;
    std::vector<bool> isChild(file_.nodes.size());
    for (const tinygltf::Node& node : file_.nodes) {
      for (const int child : node.children) {
        Pick(file_.nodes, child, "node");
        isChild[child] = true;
      }
    }
    std::vector<int> roots;
    for (size_t i = 0; i < file_.nodes.size(); ++i) {
      if (!isChild[i]) roots.push_back(i);
    }
    return roots;
  }

  /// Level by level, so that each parent comes before its children.
  void AddNodes(const std::vector<int>& roots) {
    std::vector<std::pair<int, int>> waiting;
    for (const int root : roots) waiting.emplace_back(root, -1);
    for (size_t place = 0; place < waiting.size(); ++place) {
      const auto [index, parent] = waiting[place];
      const tinygltf::Node& node = Pick(file_.nodes, index, "node");
      Within(Named("node", index, node.name), [&] {
        Check(places_.emplace(index, place).second, "it has two parents");
        Model::Node& added = model_.nodes.emplace_back(Place(node));
        // An unnamed node gets a name of its own, so that its animations can find it.
        added.name = node.name.empty() ? fmt::format("node {}", index) : node.name;
        added.parent = parent;
        added.position *= kMirror;
        added.rotation =
            Quat(added.rotation.w, Vec3(added.rotation.x, added.rotation.y, added.rotation.z) * Vec3(kMirrorRotation));
      });
      for (const int child : node.children) waiting.emplace_back(child, place);
    }
  }

  /// Says once, for each kind of thing, that the file asks for what is not drawn.
  template <class... Parts>
  void Note(const std::string& kind, fmt::format_string<Parts...> line, Parts&&... parts) {
    if (noted_.insert(kind).second) model_.undrawn.push_back(fmt::format(line, std::forward<Parts>(parts)...));
  }

  int PlaceOf(int node) const {
    Check(places_.contains(node), "node {} is outside the scene", node);
    return places_.at(node);
  }

  /// The way to a node for `SceneObject::Find`: its name if no other node has it.
  std::string PathOf(int place) const {
    const Model::Node& node = model_.nodes[place];
    if (node.parent < 0 || std::ranges::count(model_.nodes, node.name, &Model::Node::name) == 1) return node.name;
    return PathOf(node.parent) + "/" + node.name;
  }

  void AttachMesh(const tinygltf::Node& source, Model::Node& node) {
    const tinygltf::Mesh& mesh = Pick(file_.meshes, source.mesh, "mesh");
    std::shared_ptr<Mesh>& read = meshes_[{source.mesh, source.skin}];
    if (!read) read = Within(Named("mesh", source.mesh, mesh.name), [&] { return ReadMesh(mesh, source.skin); });
    node.mesh = read;
    const std::vector<double>& weights = source.weights.empty() ? mesh.weights : source.weights;
    const size_t shapeCount = read->rig ? read->rig->shapes.size() : 0;
    Check(weights.empty() || weights.size() == shapeCount, "it has {} weights for {} morph targets", weights.size(),
          shapeCount);
    for (const double weight : weights) {
      Check(std::isfinite(weight), "a weight is not finite");
      node.weights.push_back(weight * kFullWeight);
    }
    if (source.skin < 0) return;
    for (const int joint : file_.skins[source.skin].joints) node.bones.push_back(PlaceOf(joint));
  }

  std::shared_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source, int skin) {
    MeshData data;
    auto rig = std::make_shared<Rig>();
    if (skin >= 0) {
      const tinygltf::Skin& joints = Pick(file_.skins, skin, "skin");
      Check(!joints.joints.empty() && joints.joints.size() <= std::numeric_limits<uint16_t>::max(),
            "skin {} has {} joints", skin, joints.joints.size());
      const Mat4 mirror(glm::mat3(kMirror * kRight, kUp, kForward));
      rig->bindPoses = joints.inverseBindMatrices < 0 ? std::vector(joints.joints.size(), Mat4(1))
                                                      : accessors_.Read<Mat4>(joints.inverseBindMatrices);
      Check(rig->bindPoses.size() == joints.joints.size(), "skin {} has {} bind matrices for {} joints", skin,
            rig->bindPoses.size(), joints.joints.size());
      for (Mat4& pose : rig->bindPoses) pose = mirror * pose * mirror;
    }
    std::vector<std::shared_ptr<Material>> materials;
    Check(!source.primitives.empty(), "it has no primitives");
    for (size_t i = 0; i < source.primitives.size(); ++i) {
      const tinygltf::Primitive& primitive = source.primitives[i];
      Within(fmt::format("primitive {}", i), [&] {
        const std::vector<uint32_t> sources = AddTriangles(primitive, data);
        const uint32_t first = data.positions.size() - sources.size();
        AddShapes(primitive, first, sources, *rig);
        if (skin >= 0) AddInfluences(primitive, sources, *rig);
        materials.push_back(primitive.material < 0 ? std::make_shared<Material>()
                                                   : Pick(materials_, primitive.material, "material"));
      });
    }
    const tinygltf::Value names = Extra(source.extras, "targetNames");
    for (size_t i = 0; i < std::min(names.ArrayLen(), rig->shapes.size()); ++i) {
      rig->shapes[i].name = names.Get(i).Get<std::string>();
    }
    auto mesh = std::make_shared<Mesh>(std::move(data));
    mesh->materials = std::move(materials);
    if (skin >= 0 || !rig->shapes.empty()) mesh->rig = std::move(rig);
    return mesh;
  }

  /// The corners of the primitive's triangles, in its own winding, as indices of its vertices.
  std::vector<uint32_t> Corners(const tinygltf::Primitive& primitive, size_t count) const {
    std::vector<uint32_t> indices(count);
    if (primitive.indices < 0) {
      std::iota(indices.begin(), indices.end(), 0);
    } else {
      indices.clear();
      // The largest number of each kind would restart a strip in some drivers, and glTF forbids it.
      const int size = tinygltf::GetComponentSizeInBytes(file_.accessors[primitive.indices].componentType);
      const float restart = std::exp2(8.0f * size) - 1;
      for (const float index : accessors_.Read<float>(primitive.indices)) {
        Check(index != restart, "index {} is the largest of its kind, which glTF forbids", index);
        indices.push_back(ToIndex(index, count, "vertices"));
      }
    }
    std::vector<uint32_t> corners;
    const size_t size = indices.size();
    switch (primitive.mode) {
      case TINYGLTF_MODE_TRIANGLES:
        Check(size % 3 == 0, "a triangle lacks a corner");
        return indices;
      case TINYGLTF_MODE_TRIANGLE_STRIP:
        for (size_t i = 0; i + 2 < size; ++i)
          corners.insert(corners.end(), {indices[i + i % 2], indices[i + 1 - i % 2], indices[i + 2]});
        return corners;
      case TINYGLTF_MODE_TRIANGLE_FAN:
        for (size_t i = 1; i + 1 < size; ++i) corners.insert(corners.end(), {indices[i], indices[i + 1], indices[0]});
        return corners;
      default:
        throw std::runtime_error("it draws points or lines, and the game draws only triangles");
    }
  }

  /// Returns which of the primitive's vertices each vertex that it added is. Without normals, each corner gets a
  /// vertex of its own, so that each triangle can have its flat normal.
  std::vector<uint32_t> AddTriangles(const tinygltf::Primitive& primitive, MeshData& data) const {
    const auto& attributes = primitive.attributes;
    Check(attributes.contains("POSITION"), "it has no positions");
    const std::vector<Vec3> positions =
        Within("POSITION", [&] { return accessors_.Read<Vec3>(attributes.at("POSITION")); });
    const size_t count = positions.size();
    const std::vector<uint32_t> corners = Corners(primitive, count);
    const bool isFlat = !attributes.contains("NORMAL");
    std::vector<uint32_t> sources(count);
    std::iota(sources.begin(), sources.end(), 0);
    if (isFlat) sources = corners;

    const uint32_t first = data.positions.size();
    for (const Vec3 point : Gather(positions, sources)) data.positions.push_back(point * kMirror);
    const std::vector<Vec3> normals = isFlat ? FlatNormals(positions, corners)
                                             : Gather(accessors_.Attribute(attributes, "NORMAL", count, kUp), sources);
    for (const Vec3 normal : normals) data.normals.push_back(normal * kMirror);
    const UvSource uvs = primitive.material < 0 ? UvSource() : Pick(uvSources_, primitive.material, "material");
    if (primitive.material >= 0) {
      for (const int set : uvSetsRead_[primitive.material]) {
        Check(attributes.contains(fmt::format("TEXCOORD_{}", set)),
              "material {} reads TEXCOORD_{}, which the primitive lacks", primitive.material, set);
      }
    }
    for (const Vec2 uv :
         Gather(accessors_.Attribute(attributes, fmt::format("TEXCOORD_{}", uvs.set), count, Vec2(0)), sources)) {
      data.uvs.push_back(uvs.transform * Vec3(uv, 1));
    }
    for (const Vec4 color : Gather(accessors_.Attribute(attributes, "COLOR_0", count, Vec4(1)), sources)) {
      data.colors.push_back(ToPixel(FromLinear(Color::FromVec4(color))));
    }
    data.subMeshes.push_back({static_cast<uint32_t>(data.indices.size()), static_cast<uint32_t>(corners.size())});
    for (size_t i = 0; i < corners.size(); i += 3) {
      // Mirroring turned the triangle inside out.
      for (const size_t corner : {0, 2, 1}) data.indices.push_back(first + (isFlat ? i + corner : corners[i + corner]));
    }
    return sources;
  }

  void AddShapes(const tinygltf::Primitive& primitive, uint32_t first, const std::vector<uint32_t>& sources,
                 Rig& rig) const {
    const size_t count = VertexCount(primitive);
    rig.shapes.resize(std::max(rig.shapes.size(), primitive.targets.size()));
    for (size_t shape = 0; shape < primitive.targets.size(); ++shape) {
      Within(fmt::format("morph target {}", shape), [&] {
        const auto& target = primitive.targets[shape];
        const std::vector<Vec3> moves = Gather(accessors_.Attribute(target, "POSITION", count, Vec3(0)), sources);
        const std::vector<Vec3> turns = Gather(accessors_.Attribute(target, "NORMAL", count, Vec3(0)), sources);
        for (uint32_t i = 0; i < sources.size(); ++i) {
          if (moves[i] == Vec3(0) && turns[i] == Vec3(0)) continue;
          rig.shapes[shape].offsets.push_back({first + i, moves[i] * kMirror, turns[i] * kMirror});
        }
      });
    }
  }

  /// A vertex follows its four heaviest bones, of up to eight.
  void AddInfluences(const tinygltf::Primitive& primitive, const std::vector<uint32_t>& sources, Rig& rig) {
    const size_t count = VertexCount(primitive);
    const auto& attributes = primitive.attributes;
    Check(attributes.contains("JOINTS_0") && attributes.contains("WEIGHTS_0"),
          "it is skinned, and has no JOINTS_0 or no WEIGHTS_0");
    Check(attributes.contains("JOINTS_1") == attributes.contains("WEIGHTS_1"), "it has one of JOINTS_1 and WEIGHTS_1");
    std::array<std::vector<Vec4>, 2> joints;
    std::array<std::vector<Vec4>, 2> weights;
    for (int set = 0; set < 2; ++set) {
      joints[set] = accessors_.Attribute(attributes, fmt::format("JOINTS_{}", set), count, Vec4(0));
      weights[set] = accessors_.Attribute(attributes, fmt::format("WEIGHTS_{}", set), count, Vec4(0));
    }
    Check(!attributes.contains("JOINTS_2"), "its vertices follow more than eight bones");
    float mostDropped = 0;
    for (const uint32_t source : sources) {
      Vec4 weight = weights[0][source];
      Vec4 bones = joints[0][source];
      const float sum = glm::dot(weight, Vec4(1)) + glm::dot(weights[1][source], Vec4(1));
      Check(glm::all(glm::greaterThanEqual(glm::min(weight, weights[1][source]), Vec4(0))) &&
                std::abs(sum - 1) <= kWeightSlack,
            "the weights of vertex {} sum to {}, not 1", source, sum);
      if (weights[1][source] != Vec4(0)) {
        // The four heaviest of eight, in the order that the file gives them.
        std::array<int, 8> order;
        std::iota(order.begin(), order.end(), 0);
        const auto pull = [&](int k) { return weights[k / 4][source][k % 4]; };
        std::ranges::stable_sort(order, std::greater(), pull);
        std::sort(order.begin(), order.begin() + 4);
        for (int k = 0; k < 4; ++k) {
          weight[k] = pull(order[k]);
          bones[k] = joints[order[k] / 4][source][order[k] % 4];
        }
        for (int k = 4; k < 8; ++k) ToIndex(joints[order[k] / 4][source][order[k] % 4], rig.bindPoses.size(), "joints");
      }
      const float kept = glm::dot(weight, Vec4(1));
      mostDropped = std::max(mostDropped, 1 - kept / sum);
      Rig::Influence& influence = rig.influences.emplace_back(Rig::Influence{.weights = weight / kept});
      for (int k = 0; k < Vec4::length(); ++k) influence.bones[k] = ToIndex(bones[k], rig.bindPoses.size(), "joints");
    }
    if (mostDropped > 0) {
      Note("bones", "a vertex follows four bones at most, and one here loses {:.0f}% of its weight", 100 * mostDropped);
    }
  }

  /// Of a primitive whose positions were read.
  size_t VertexCount(const tinygltf::Primitive& primitive) const {
    return Pick(file_.accessors, primitive.attributes.at("POSITION"), "accessor").count;
  }

  void AddChannel(const std::string& clip, const tinygltf::Animation& animation,
                  const tinygltf::AnimationChannel& source) {
    using Kind = Model::Channel::Kind;
    // A channel without a node is for an extension to aim, and a node of another scene is not there to drive.
    if (source.target_node < 0) return;
    Pick(file_.nodes, source.target_node, "node");
    if (!places_.contains(source.target_node)) return;
    const tinygltf::AnimationSampler& sampler = Pick(animation.samplers, source.sampler, "sampler");
    const int place = PlaceOf(source.target_node);
    const Model::Node& node = model_.nodes[place];
    const std::vector<float> times = Within("input", [&] { return accessors_.Read<float>(sampler.input); });
    Check(std::ranges::is_sorted(times), "its key times do not rise");
    const std::vector<Vec4> values = Within("output", [&] { return accessors_.Read<Vec4>(sampler.output); });
    const size_t shapeCount = node.mesh && node.mesh->rig ? node.mesh->rig->shapes.size() : 0;

    const auto add = [&](Kind kind, Vec4 factors, size_t width = 1, const std::vector<int>& shapes = {0}) {
      const Keys keys = Within(fmt::format("sampler {}", source.sampler), [&] {
        return KeysOf(sampler.interpolation, times, values, width, kind == Kind::Rotation);
      });
      for (const int shape : shapes) {
        Model::Channel& channel = model_.animations[clip].emplace_back(PathOf(place), kind, shape, keys.times);
        for (size_t key = 0; key < keys.times.size(); ++key) {
          channel.values.push_back(keys.values[key * width + shape] * factors);
          if (keys.tangents.empty()) continue;
          const auto [in, out] = keys.tangents[key * width + shape];
          channel.tangents.push_back({in * factors, out * factors});
        }
      }
    };
    if (source.target_path == "translation") return add(Kind::Position, Vec4(kMirror, 0));
    if (source.target_path == "rotation") return add(Kind::Rotation, kMirrorRotation);
    if (source.target_path == "scale") return add(Kind::Scale, Vec4(1));
    Check(source.target_path == "weights", "\"{}\" is nothing to animate", source.target_path);
    Check(shapeCount > 0, "it weighs the morph targets of {}, which has none", node.name);
    add(Kind::Shape, Vec4(kFullWeight), shapeCount, ShapesOf(source, shapeCount));
  }

  /// The shapes that a channel of weights drives: those that its extras list as "shapes", or else all.
  static std::vector<int> ShapesOf(const tinygltf::AnimationChannel& source, size_t shapeCount) {
    std::vector<int> shapes;
    const tinygltf::Value driven = Extra(source.extras, "shapes");
    for (size_t i = 0; i < (driven.IsArray() ? driven.ArrayLen() : shapeCount); ++i) {
      const float shape = driven.IsArray() ? driven.Get(i).GetNumberAsDouble() : i;
      shapes.push_back(ToIndex(shape, shapeCount, "morph targets"));
    }
    return shapes;
  }

  static tinygltf::Value Extra(const tinygltf::Value& extras, const std::string& key) {
    return extras.Has(key) ? extras.Get(key) : tinygltf::Value();
  }

  const tinygltf::Model& file_;
  Accessors accessors_;
  std::filesystem::path folder_;
  std::map<int, Bitmap>& pictures_;  ///< Those that came within the file, or beside it in another kind than PNG.
  Model model_;
  std::vector<std::shared_ptr<Material>> materials_;
  std::map<std::pair<int, std::array<Wrap, 2>>, std::shared_ptr<Texture>> textures_;  ///< By image and wrap.
  std::vector<UvSource> uvSources_;                                                   ///< By material.
  std::vector<std::vector<int>> uvSetsRead_;  ///< By material, the sets of all its textures, drawn or not.
  std::set<std::string> noted_;
  std::map<int, int> places_;                                    ///< From the file's nodes to the model's.
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes_;  ///< By mesh and skin.
};

/// Decodes a picture from a data URI or a file, into `pictures` by the image's index. One in a buffer view is left for
/// the reader, which decodes it once the view is known to lie within its buffer.
bool DecodePicture(tinygltf::Image* image, const int index, std::string* error, std::string*, int, int,
                   const unsigned char* bytes, int size, void* pictures) {
  if (image->bufferView >= 0) return true;
  try {
    const std::string content(reinterpret_cast<const char*>(bytes), size);
    static_cast<std::map<int, Bitmap>*>(pictures)->insert_or_assign(
        index, Bitmap::DecodeAny(content, Named("image", index, image->name)));
    return true;
  } catch (const std::exception& fault) {
    *error += std::string(fault.what()) + "\n";
    return false;
  }
}

/// Files that the model names are found among the assets. A PNG file is left for the texture that it becomes to read
/// when it is first drawn.
tinygltf::FsCallbacks AssetFiles() {
  return {
      .FileExists =
          [](const std::string& path, void*) {
            const std::filesystem::path file = AmongAssets(path);
            return !file.empty() && !IsPngFile(path) && Assets::Exists(file);
          },
      .ExpandFilePath = [](const std::string& path, void*) { return path; },
      .ReadWholeFile =
          [](std::vector<unsigned char>* bytes, std::string* error, const std::string& path, void*) {
            try {
              const std::string content = ReadFile(Assets::File(AmongAssets(path)));
              bytes->assign(content.begin(), content.end());
              return true;
            } catch (const std::exception&) {
              // The fault would name where the assets lie on this machine.
              *error = "it cannot be read";
              return false;
            }
          },
      .WriteWholeFile = nullptr,
      .user_data = nullptr,
  };
}

}  // namespace

Model ReadGltf(const std::string& content, const std::filesystem::path& folder) {
  CheckGltfRules(content);
  tinygltf::TinyGLTF parser;
  std::map<int, Bitmap> pictures;
  parser.SetImageLoader(DecodePicture, &pictures);
  parser.SetFsCallbacks(AssetFiles());
  tinygltf::Model file;
  std::string error;
  std::string warning;
  const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  const bool isBinary = content.starts_with("glTF");
  const std::string base = folder.generic_string();
  if (!(isBinary ? parser.LoadBinaryFromMemory(&file, &error, &warning, bytes, content.size(), base)
                 : parser.LoadASCIIFromString(&file, &error, &warning, content.data(), content.size(), base))) {
    throw std::runtime_error(Shortened(error.substr(0, error.find('\n')), kLongestMessage));
  }
  return GltfReader(file, folder, pictures).Read();
}
