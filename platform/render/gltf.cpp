#include "platform/render/gltf.h"

#include <tiny_gltf.h>

#include <cstring>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace {

constexpr size_t kMostElements = 1 << 22;
constexpr float kFullWeight = 100;
/// glTF is right-handed; negating x turns it into our space.
constexpr Vec3 kMirror{-1, 1, 1};
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};

void Check(bool sound, const char* fault) {
  if (!sound) throw std::runtime_error(fault);
}

template <class T>
const T& Pick(const std::vector<T>& list, int index) {
  Check(index >= 0 && index < std::ssize(list), "an index is out of range");
  return list[index];
}

Vec4 ToVector(const std::vector<double>& numbers, Vec4 otherwise) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) otherwise[i] = numbers[i];
  return otherwise;
}

template <class Stored>
float ReadNumber(const unsigned char* at, bool normalized) {
  Stored value;
  std::memcpy(&value, at, sizeof value);
  return normalized ? value / static_cast<float>(std::numeric_limits<Stored>::max()) : value;
}

auto NumberReader(int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>;
    default:
      throw std::runtime_error("numbers are of an unknown kind");
  }
}

/// Reads the lists of numbers that a file's accessors describe, and trusts none of their sizes.
class Accessors {
 public:
  explicit Accessors(const tinygltf::Model& file) : file_(file) {}

  /// `T` is made of floats. Those that the accessor's elements lack are taken from `fill`.
  template <class T>
  std::vector<T> Read(int index, T fill = T(0)) const {
    const tinygltf::Accessor& accessor = Pick(file_.accessors, index);
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    Check(width > 0 && width * sizeof(float) <= sizeof(T) && accessor.count <= kMostElements,
          "a list has a wrong size");
    std::vector<T> values(accessor.count, fill);
    const auto read = [&](int view, size_t offset, size_t count) {
      return Numbers(view, offset, count, width, accessor.componentType, accessor.normalized);
    };
    const auto set = [&](size_t at, const float* numbers) {
      std::copy_n(numbers, width, reinterpret_cast<float*>(&values[at]));
    };
    if (accessor.bufferView >= 0) {
      const std::vector<float> all = read(accessor.bufferView, accessor.byteOffset, accessor.count);
      for (size_t i = 0; i < values.size(); ++i) set(i, &all[i * width]);
    }
    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
      const std::vector<float> places = Numbers(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count, 1,
                                                sparse.indices.componentType, false);
      const std::vector<float> changes = read(sparse.values.bufferView, sparse.values.byteOffset, sparse.count);
      for (size_t i = 0; i < places.size(); ++i) set(ToIndex(places[i], values.size()), &changes[i * width]);
    }
    return values;
  }

  /// The attribute `name` of `count` vertices; all `fill` if there is none.
  template <class T>
  std::vector<T> Attribute(const std::map<std::string, int>& attributes, const char* name, size_t count, T fill) const {
    const auto found = attributes.find(name);
    std::vector<T> values = found == attributes.end() ? std::vector(count, fill) : Read(found->second, fill);
    Check(values.size() == count, "an attribute does not fit its vertices");
    return values;
  }

  static uint32_t ToIndex(float number, size_t end) {
    Check(number >= 0 && number < end, "an index is out of range");
    return number;
  }

 private:
  std::vector<float> Numbers(int viewIndex, size_t offset, size_t count, int width, int type, bool normalized) const {
    const tinygltf::BufferView& view = Pick(file_.bufferViews, viewIndex);
    const std::vector<unsigned char>& bytes = Pick(file_.buffers, view.buffer).data;
    const auto read = NumberReader(type);
    const size_t size = tinygltf::GetComponentSizeInBytes(type);
    const size_t stride = view.byteStride ? view.byteStride : size * width;
    Check(std::max({view.byteOffset, offset, count, stride}) <= bytes.size() && count > 0 &&
              view.byteOffset + offset + (count - 1) * stride + size * width <= bytes.size(),
          "a list runs past the end of the data");
    std::vector<float> numbers(count * width);
    const unsigned char* first = bytes.data() + view.byteOffset + offset;
    for (size_t i = 0; i < count; ++i) {
      for (int k = 0; k < width; ++k) numbers[i * width + k] = read(first + i * stride + k * size, normalized);
    }
    Check(std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }), "a number is not finite");
    return numbers;
  }

  const tinygltf::Model& file_;
};

class GltfReader {
 public:
  GltfReader(const tinygltf::Model& file, std::filesystem::path folder)
      : file_(file), accessors_(file), folder_(std::move(folder)) {}

  Model Read() {
    for (const tinygltf::Material& material : file_.materials) materials_.push_back(ReadMaterial(material));
    AddNodes(Pick(file_.scenes, std::max(0, file_.defaultScene)).nodes);
    for (const auto& [index, place] : places_) {
      const tinygltf::Node& node = file_.nodes[index];
      if (node.mesh >= 0) AttachMesh(node, model_.nodes[place]);
    }
    for (const tinygltf::Animation& animation : file_.animations) {
      for (const auto& channel : animation.channels) AddChannel(animation, channel);
    }
    return std::move(model_);
  }

 private:
  std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    auto material = std::make_shared<Material>(source.extensions.contains("KHR_materials_unlit") ? "Unlit" : "Lit");
    material->name = source.name;
    material->blend = source.alphaMode == "OPAQUE" ? Blend::Opaque : Blend::Alpha;
    material->twoSided = source.doubleSided;
    material->SetColor(Color::FromVec4(ToVector(surface.baseColorFactor, Vec4(1))));
    material->SetColor("_EmissionColor", Color::FromVec4(ToVector(source.emissiveFactor, kBlack.ToVec4())));
    material->SetFloat("_Glossiness", 1 - surface.roughnessFactor);
    material->SetFloat("_Metallic", surface.metallicFactor);
    if (surface.baseColorTexture.index >= 0) {
      const std::string& uri = Pick(file_.images, Pick(file_.textures, surface.baseColorTexture.index).source).uri;
      material->SetTexture("_MainTex", Assets::Load<Texture>((folder_ / uri).lexically_normal().replace_extension()));
    }
    return material;
  }

  /// Level by level, so that each parent comes before its children.
  void AddNodes(const std::vector<int>& roots) {
    std::vector<std::pair<int, int>> waiting;
    for (const int root : roots) waiting.emplace_back(root, -1);
    for (size_t place = 0; place < waiting.size(); ++place) {
      const auto [index, parent] = waiting[place];
      const tinygltf::Node& node = Pick(file_.nodes, index);
      Check(places_.emplace(index, place).second, "a node has two parents");
      Check(node.matrix.empty(), "a node is placed by a matrix");
      const Vec4 turn = ToVector(node.rotation, {0, 0, 0, 1}) * kMirrorRotation;
      model_.nodes.push_back({node.name, parent, Vec3(ToVector(node.translation, Vec4(0))) * kMirror,
                              Quat(turn.w, Vec3(turn)), ToVector(node.scale, Vec4(1))});
      for (const int child : node.children) waiting.emplace_back(child, place);
    }
  }

  int PlaceOf(int node) const {
    Check(places_.contains(node), "a bone or track names a node outside the scene");
    return places_.at(node);
  }

  void AttachMesh(const tinygltf::Node& source, Model::Node& node) {
    std::shared_ptr<Mesh>& mesh = meshes_[{source.mesh, source.skin}];
    if (!mesh) mesh = ReadMesh(Pick(file_.meshes, source.mesh), source.skin);
    node.mesh = mesh;
    if (source.skin < 0) return;
    for (const int joint : file_.skins[source.skin].joints) node.bones.push_back(PlaceOf(joint));
  }

  std::shared_ptr<Mesh> ReadMesh(const tinygltf::Mesh& source, int skin) const {
    MeshData data;
    auto rig = std::make_shared<Rig>();
    if (skin >= 0) {
      const Mat4 mirror(glm::mat3(kMirror * kRight, kUp, kForward));
      rig->bindPoses = accessors_.Read<Mat4>(Pick(file_.skins, skin).inverseBindMatrices);
      for (Mat4& pose : rig->bindPoses) pose = mirror * pose * mirror;
    }
    std::vector<std::shared_ptr<Material>> materials;
    Check(!source.primitives.empty(), "a mesh is empty");
    for (const tinygltf::Primitive& primitive : source.primitives) {
      const size_t first = data.positions.size();
      AddTriangles(primitive, data);
      AddShapes(primitive, first, data.positions.size() - first, *rig);
      if (skin >= 0) AddInfluences(primitive, data.positions.size() - first, *rig);
      materials.push_back(primitive.material < 0 ? std::make_shared<Material>() : Pick(materials_, primitive.material));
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

  void AddTriangles(const tinygltf::Primitive& primitive, MeshData& data) const {
    const auto& attributes = primitive.attributes;
    Check(primitive.mode == TINYGLTF_MODE_TRIANGLES && attributes.contains("POSITION"), "a mesh is not of triangles");
    const uint32_t first = data.positions.size();
    for (const Vec3 point : accessors_.Read<Vec3>(attributes.at("POSITION"))) data.positions.push_back(point * kMirror);
    const size_t count = data.positions.size() - first;
    for (const Vec3 normal : accessors_.Attribute(attributes, "NORMAL", count, kUp)) {
      data.normals.push_back(normal * kMirror);
    }
    for (const Vec2 uv : accessors_.Attribute(attributes, "TEXCOORD_0", count, Vec2(0))) data.uvs.push_back(uv);
    for (const Vec4 color : accessors_.Attribute(attributes, "COLOR_0", count, Vec4(1))) {
      data.colors.push_back(ToPixel(Color::FromVec4(color)));
    }
    const std::vector<float> indices = accessors_.Read<float>(primitive.indices);
    Check(indices.size() % 3 == 0, "a triangle lacks a corner");
    data.subMeshes.push_back({static_cast<uint32_t>(data.indices.size()), static_cast<uint32_t>(indices.size())});
    for (size_t i = 0; i < indices.size(); i += 3) {
      // Mirroring turned the triangle inside out.
      for (const int corner : {0, 2, 1}) data.indices.push_back(first + Accessors::ToIndex(indices[i + corner], count));
    }
  }

  void AddShapes(const tinygltf::Primitive& primitive, uint32_t first, size_t count, Rig& rig) const {
    rig.shapes.resize(std::max(rig.shapes.size(), primitive.targets.size()));
    for (size_t shape = 0; shape < primitive.targets.size(); ++shape) {
      const std::vector<Vec3> moves = accessors_.Attribute(primitive.targets[shape], "POSITION", count, Vec3(0));
      const std::vector<Vec3> turns = accessors_.Attribute(primitive.targets[shape], "NORMAL", count, Vec3(0));
      for (uint32_t i = 0; i < count; ++i) {
        if (moves[i] == Vec3(0) && turns[i] == Vec3(0)) continue;
        rig.shapes[shape].offsets.push_back({first + i, moves[i] * kMirror, turns[i] * kMirror});
      }
    }
  }

  void AddInfluences(const tinygltf::Primitive& primitive, size_t count, Rig& rig) const {
    const std::vector<Vec4> joints = accessors_.Attribute(primitive.attributes, "JOINTS_0", count, Vec4(0));
    const std::vector<Vec4> weights = accessors_.Attribute(primitive.attributes, "WEIGHTS_0", count, Vec4(1, 0, 0, 0));
    for (size_t i = 0; i < count; ++i) {
      Rig::Influence& influence = rig.influences.emplace_back(Rig::Influence{.weights = weights[i]});
      for (int k = 0; k < Vec4::length(); ++k)
        influence.bones[k] = Accessors::ToIndex(joints[i][k], rig.bindPoses.size());
    }
  }

  void AddChannel(const tinygltf::Animation& animation, const tinygltf::AnimationChannel& source) {
    using Kind = Model::Channel::Kind;
    const tinygltf::AnimationSampler& sampler = Pick(animation.samplers, source.sampler);
    const Model::Node& node = model_.nodes[PlaceOf(source.target_node)];
    const std::vector<float> times = accessors_.Read<float>(sampler.input);
    Check(sampler.interpolation == "LINEAR" && !times.empty() && std::ranges::is_sorted(times), "keys are not linear");
    const std::vector<Vec4> values = accessors_.Read<Vec4>(sampler.output);
    const size_t shapeCount = node.mesh && node.mesh->rig ? node.mesh->rig->shapes.size() : 0;

    const auto add = [&](Kind kind, Vec4 factors, int shape = 0) {
      const size_t perKey = kind == Kind::Shape ? shapeCount : 1;
      Check(values.size() == times.size() * perKey, "a track's values do not fit its times");
      Model::Channel& channel = model_.animations[animation.name].emplace_back(node.name, kind, shape, times);
      for (size_t key = 0; key < times.size(); ++key) channel.values.push_back(values[key * perKey + shape] * factors);
    };
    if (source.target_path == "translation") return add(Kind::Position, Vec4(kMirror, 0));
    if (source.target_path == "rotation") return add(Kind::Rotation, kMirrorRotation);
    if (source.target_path == "scale") return add(Kind::Scale, Vec4(1));
    const tinygltf::Value driven = Extra(source.extras, "shapes");
    for (size_t i = 0; i < (driven.IsArray() ? driven.ArrayLen() : shapeCount); ++i) {
      const float shape = driven.IsArray() ? driven.Get(i).GetNumberAsDouble() : i;
      add(Kind::Shape, Vec4(kFullWeight), Accessors::ToIndex(shape, shapeCount));
    }
  }

  static tinygltf::Value Extra(const tinygltf::Value& extras, const std::string& key) {
    return extras.Has(key) ? extras.Get(key) : tinygltf::Value();
  }

  const tinygltf::Model& file_;
  Accessors accessors_;
  std::filesystem::path folder_;
  Model model_;
  std::vector<std::shared_ptr<Material>> materials_;
  std::map<int, int> places_;                                    ///< From the file's nodes to the model's.
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes_;  ///< By mesh and skin.
};

}  // namespace

Model ReadGltf(const std::string& content, const std::filesystem::path& folder) {
  tinygltf::TinyGLTF parser;
  // Pictures are assets of their own.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  tinygltf::Model file;
  std::string error;
  std::string warning;
  const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  if (!parser.LoadBinaryFromMemory(&file, &error, &warning, bytes, content.size())) {
    throw std::runtime_error(error.substr(0, error.find('\n')));
  }
  return GltfReader(file, folder).Read();
}
