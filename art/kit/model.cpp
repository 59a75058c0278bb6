/*
 * Turns a tree of nodes and their animations into the bytes of one binary glTF file. ModelWriter
 * walks the tree depth first and writes meshes and materials as it meets them, noting for each
 * node its index in the document and its place in the model. Skins and animations follow once the
 * walk is over, because they find nodes by name and refer to them by those indices. Whatever
 * carries a position, direction or rotation passes through a ToGltf overload on its way out, and
 * the order of a triangle's corners is swapped to match.
 */
#include "art/kit/model.h"

#include <meshoptimizer.h>

#include <map>

#include "art/kit/bytes.h"
#include "art/kit/glb_file.h"

namespace art {
namespace {

using Json = GlbFile::Json;
using Use = GlbFile::Use;

/// Morph offsets below these are rounding, and would keep a morph from being sparse.
constexpr float kLeastMove = 1e-6f;
// Measured on the change of a normal: for one of length 1 this is a turn of about 0.06 degrees.
constexpr float kLeastTurn = 1e-3f;

// Serves points, normals and morph offsets alike, since the mirror has no translation.
vec3 ToGltf(vec3 v) { return {-v.x, v.y, v.z}; }

// Mirroring x keeps a turn about the x axis and reverses turns about y and z. A quarter turn about
// y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71). The order x, y, z, w is glTF's.
vec4 ToGltf(quat q) { return glm::normalize(vec4(q.x, -q.y, -q.z, q.w)); }

// The right-hand mirror brings a glTF point to the stage, `matrix` acts on it there, and the
// left-hand mirror brings the result back.
mat4 ToGltf(const mat4& matrix) {
  const mat4 mirror = Pose{.scale = {-1, 1, 1}}.Matrix();
  mat4 mirrored = mirror * matrix * mirror;
  // glTF wants the last row of an inverse bind matrix to be exactly 0, 0, 0, 1, and inverting can
  // leave this corner a rounding away from 1.
  mirrored[3][3] = 1;
  return mirrored;
}

template <int kLength>
Json ToJson(glm::vec<kLength, float> vector) {
  return std::vector<float>(&vector[0], &vector[0] + kLength);
}

// `convert` goes through std::invoke, so it can be a pointer to a member, such as &Vertex::uv, as
// well as a function. The decay lets the result hold values where `convert` returns a reference.
template <typename Item, typename Convert>
auto Map(const std::vector<Item>& items, Convert convert) {
  std::vector<std::decay_t<std::invoke_result_t<Convert, const Item&>>> converted;
  for (const Item& item : items) converted.push_back(std::invoke(convert, item));
  return converted;
}

// This order numbers the shapes in the target names, in the targets of the primitives and in the
// animated weights, so all three must take it from here. Primitives with the morphs (smile, blink)
// and (blink, frown) give smile, blink, frown.
std::vector<std::string> BlendShapeNames(const Node& node) {
  std::vector<std::string> names;
  for (const Primitive& primitive : node.primitives) {
    for (const Morph& morph : primitive.mesh.morphs) {
      if (std::ranges::count(names, morph.name) == 0) names.push_back(morph.name);
    }
  }
  return names;
}

// One writer makes one file, as its members gather content and are not cleared. It keeps pointers
// to the nodes, so the tree must stay unchanged while Write runs.
class ModelWriter {
 public:
  /// `textures` is the way from the model's folder to the textures'.
  explicit ModelWriter(std::filesystem::path textures) : textures_(std::move(textures)) {}

  std::string Write(const std::list<Node>& roots, const std::vector<Animation>& animations) {
    Json scene;
    for (const Node& root : roots) scene["nodes"].push_back(AddNode(root, mat4(1)));
    file_.document["scene"] = file_.Add("scenes", scene);
    // A joint can stand anywhere in the tree, even after the node it moves, so skins wait until
    // every node has its index.
    for (const Placed& placed : nodes_) {
      if (!placed.node->joints.empty()) AddSkin(placed);
    }
    for (const Animation& animation : animations) AddAnimation(animation);
    return file_.Bytes();
  }

 private:
  // `toModel` takes the node's own space to the model's, still in the stage's coordinates; ToGltf
  // is applied where a matrix is written.
  struct Placed {
    const Node* node;
    int index;
    mat4 toModel;
  };

  // If several nodes share a name, the first in depth-first order is found, a parent coming before
  // its children.
  const Placed& Find(const std::string& name) const {
    const auto found = std::ranges::find_if(nodes_, [&](const Placed& placed) { return placed.node->name == name; });
    if (found == nodes_.end()) throw std::invalid_argument("no node is named " + name);
    return *found;
  }

  int AddNode(const Node& node, const mat4& parentToModel) {
    Json json{{"name", node.name}};
    // Parts equal to the default pose are left out of the document. The scale below needs no
    // conversion, because mirroring x on both sides leaves a scale along the axes as it was.
    if (node.pose.position != Pose().position) json["translation"] = ToJson(ToGltf(node.pose.position));
    if (node.pose.rotation != Pose().rotation) json["rotation"] = ToJson(ToGltf(node.pose.rotation));
    if (node.pose.scale != Pose().scale) json["scale"] = ToJson(node.pose.scale);
    if (!node.primitives.empty()) json["mesh"] = AddMesh(node);
    // Adding the node before its children settles its index. `placed` is a local copy, since the
    // recursion below grows nodes_ and could move its elements.
    const Placed placed{&node, file_.Add("nodes", json), parentToModel * node.pose.Matrix()};
    nodes_.push_back(placed);
    for (const Node& child : node.children) {
      // The child is added in a statement of its own: it lengthens the document's list of nodes,
      // which could leave a reference taken into that list beforehand dangling.
      const int index = AddNode(child, placed.toModel);
      file_.document["nodes"][placed.index]["children"].push_back(index);
    }
    return placed.index;
  }

  int AddMesh(const Node& node) {
    Json json{{"name", node.name}};
    const std::vector<std::string> shapes = BlendShapeNames(node);
    if (!shapes.empty()) json["extras"]["targetNames"] = shapes;
    for (const auto& [mesh, material] : node.primitives) {
      // An accessor in glTF must have at least one element, so a mesh without triangles cannot be
      // written.
      if (mesh.triangles.empty()) throw std::invalid_argument(node.name + " has an empty mesh");
      Json primitive{{"attributes", AddAttributes(mesh, !node.joints.empty())}};
      primitive["indices"] = AddIndices(mesh, material.blend);
      primitive["material"] = AddMaterial(material);
      // Every primitive of a glTF mesh must have the same targets in the same order, so this goes
      // through the whole node's shapes, not just this mesh's morphs.
      for (const std::string& shape : shapes) primitive["targets"].push_back(AddTarget(mesh, shape));
      json["primitives"].push_back(primitive);
    }
    return file_.Add("meshes", json);
  }

  Json AddAttributes(const Mesh& mesh, bool skinned) {
    Json attributes;
    const auto add = [&](const char* name, auto value) {
      attributes[name] = file_.AddAccessor(Map(mesh.vertices, value), Use::Vertices);
    };
    add("POSITION", [](const Vertex& v) { return ToGltf(v.position); });
    add("NORMAL", [](const Vertex& v) { return ToGltf(glm::normalize(v.normal)); });
    add("TEXCOORD_0", &Vertex::uv);
    // Without this attribute glTF takes vertices as white, so plain white is left out. Alpha
    // counts too: one white vertex with alpha 0.5 brings the colours in for the whole mesh.
    if (std::ranges::any_of(mesh.vertices, [](const Vertex& v) { return v.color != kWhite; })) {
      add("COLOR_0", [](const Vertex& v) { return ToLinear(glm::clamp(v.color, 0.0f, 1.0f)); });
    }
    if (skinned) {
      // The sign of a weight is 1 or 0 here, so a slot without weight gets joint 0, as glTF wants.
      // Joints (3, 5, 3, 0) with weights (0.5, 0.25, 0.25, 0) are written as joints (3, 5, 0, 0)
      // with weights (0.75, 0.25, 0, 0).
      add("JOINTS_0", [](const Vertex& v) { return glm::u16vec4(v.joints * glm::ivec4(glm::sign(Weights(v)))); });
      add("WEIGHTS_0", Weights);
    }
    return attributes;
  }

  /// glTF wants weights that sum to 1, and no joint weighted twice.
  static vec4 Weights(const Vertex& vertex) {
    vec4 weights(0);
    for (int i = 0; i < 4; ++i) {
      // Finds the first slot with the same joint, which gathers the weight of its repeats. The
      // search ends at `i` at the latest.
      int first = 0;
      while (vertex.joints[first] != vertex.joints[i]) ++first;
      weights[first] += std::max(0.0f, vertex.weights[i]);
    }
    // At least one weight must be above 0, as the sum is the divisor. Negative weights have
    // counted as 0.
    return weights / glm::dot(weights, vec4(1));
  }

  /// Triangles are reordered for the vertex cache, unless their order shows because they blend.
  int AddIndices(const Mesh& mesh, bool keepOrder) {
    std::vector<uint32_t> indices;
    // Negating x turns triangles inside out, and swapping two corners turns them back: (0, 1, 2)
    // is written as 0, 2, 1.
    for (const glm::uvec3 triangle : mesh.triangles)
      indices.insert(indices.end(), {triangle.x, triangle.z, triangle.y});
    // Reorders whole triangles in place. The vertices keep their numbers, so attributes and morph
    // targets still fit.
    if (!keepOrder) meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), mesh.vertices.size());
    return file_.AddAccessor(indices, Use::Indices);
  }

  Json AddTarget(const Mesh& mesh, const std::string& name) {
    const std::vector<vec3> still(mesh.vertices.size(), vec3(0));
    const auto found = std::ranges::find(mesh.morphs, name, &Morph::name);
    // A primitive without this morph gets offsets of zero, which keeps its list of targets as long
    // as the others'.
    const Morph morph = found == mesh.morphs.end() ? Morph{name, still, still} : *found;
    const auto add = [&](const std::vector<vec3>& offsets, float least) {
      if (offsets.size() != still.size()) throw std::invalid_argument("the morph " + name + " does not fit its mesh");
      // Short offsets become exactly 0. A move of 5e-7 is dropped and one of 2e-6 is kept.
      return file_.AddOffsets(Map(offsets, [=](vec3 v) { return glm::length(v) < least ? vec3(0) : ToGltf(v); }));
    };
    return {{"POSITION", add(morph.positions, kLeastMove)}, {"NORMAL", add(morph.normals, kLeastTurn)}};
  }

  int AddMaterial(const Material& material) {
    // The name alone decides: the first material of a name is written, and later ones get its
    // index whatever their other values.
    if (materials_.contains(material.name)) return materials_[material.name];
    Json json{{"name", material.name},
              {"emissiveFactor", ToJson(vec3(ToLinear(Color(material.emissive, 1))))},
              {"alphaMode", material.blend ? "BLEND" : "OPAQUE"},
              {"doubleSided", material.doubleSided}};
    Json& surface = json["pbrMetallicRoughness"];
    surface = {{"baseColorFactor", ToJson(ToLinear(glm::clamp(material.color, 0.0f, 1.0f)))},
               {"roughnessFactor", material.roughness},
               {"metallicFactor", material.metallic}};
    if (!material.texture.empty()) {
      // The path is relative to the model's folder and has forward slashes on every platform. For
      // the model "props/chair" the texture "wood" becomes "../../textures/wood.png".
      const int image = file_.Add("images", {{"uri", (textures_ / (material.texture + ".png")).generic_string()}});
      surface["baseColorTexture"]["index"] = file_.Add("textures", {{"source", image}});
    }
    if (material.unlit) {
      json["extensions"]["KHR_materials_unlit"] = Json::object();
      // Assigned, not appended, so that a second unlit material does not list the extension twice.
      file_.document["extensionsUsed"] = {"KHR_materials_unlit"};
    }
    return materials_[material.name] = file_.Add("materials", json);
  }

  void AddSkin(const Placed& skinned) {
    Json skin;
    std::vector<mat4> meshToJoints;
    for (const std::string& name : skinned.node->joints) {
      const Placed& joint = Find(name);
      // The order of `joints` must be kept, because the vertices refer to joints by their place in
      // it.
      skin["joints"].push_back(joint.index);
      // Without a pose of its own for binding, a joint counts as bound where it stands at rest.
      const mat4 bound = joint.node->bound ? joint.node->bound->Matrix() : joint.toModel;
      // Takes a vertex from the mesh's space through the model's into the joint's. With the mesh
      // at the origin and an unturned joint at height 2, a vertex at height 2.5 lies at 0.5 in the
      // joint.
      meshToJoints.push_back(ToGltf(glm::inverse(bound) * skinned.toModel));
    }
    skin["inverseBindMatrices"] = file_.AddAccessor(meshToJoints);
    const int index = file_.Add("skins", skin);
    file_.document["nodes"][skinned.index]["skin"] = index;
  }

  void AddAnimation(const Animation& animation) {
    Json json{{"name", animation.name}};
    for (const Track& track : animation.tracks) {
      const Placed& target = Find(track.node);
      const auto add = [&](const char* path, const auto& keys, const auto& values) {
        if (keys.empty()) return;
        const int times = file_.AddAccessor(Map(keys, [](const auto& key) { return key.time; }));
        // The sampler's index is the count before it is pushed, so the channel has to come first.
        json["channels"].push_back(
            {{"sampler", json["samplers"].size()}, {"target", {{"node", target.index}, {"path", path}}}});
        json["samplers"].push_back({{"input", times}, {"output", file_.AddAccessor(values)}});
      };
      const auto converted = [](const auto& key) { return ToGltf(key.value); };
      std::vector<float> weights;
      for (const auto& key : track.weights) weights.insert(weights.end(), key.value.begin(), key.value.end());
      // Weights are laid out key after key: 3 keys on a node with 2 blend shapes make 6 numbers. A
      // track without weight keys passes with 0 on both sides.
      if (weights.size() != track.weights.size() * BlendShapeNames(*target.node).size()) {
        throw std::invalid_argument(animation.name + " needs one weight for each blend shape of " + track.node);
      }
      add("translation", track.positions, Map(track.positions, converted));
      add("rotation", track.rotations, Map(track.rotations, converted));
      add("scale", track.scales, Map(track.scales, &Key<vec3>::value));
      add("weights", track.weights, weights);
      // Weights are added after the other paths so that, when they have keys, the last channel is
      // theirs.
      if (!track.shapes.empty()) json["channels"].back()["extras"]["shapes"] = track.shapes;
    }
    file_.Add("animations", json);
  }

  std::filesystem::path textures_;
  GlbFile file_;
  std::vector<Placed> nodes_;
  std::map<std::string, int> materials_;
};

}  // namespace

Node& Node::Add(const Mesh& mesh, const Material& material) {
  // Materials are compared by name alone, and the primitive keeps the one it began with. Inserting
  // may move the primitives, hence the new iterator taken from insert.
  auto same = std::ranges::find_if(primitives, [&](const Primitive& p) { return p.material.name == material.name; });
  if (same == primitives.end()) same = primitives.insert(same, {.material = material});
  same->mesh.Append(mesh);
  return *this;
}

Node& Node::AddChild(std::string childName, const Pose& childPose) {
  return children.emplace_back(Node{std::move(childName), childPose});
}

void WriteModel(const std::filesystem::path& assets, const std::string& name, const std::list<Node>& roots,
                const std::vector<Animation>& animations) {
  const std::filesystem::path path = assets / "models" / (name + ".glb");
  try {
    // The bytes are complete before WriteFile is called, so a model that is refused leaves the
    // file as it was. The way to the textures is worked out from the text of the paths, without
    // looking at the disk.
    WriteFile(path, ModelWriter((assets / "textures").lexically_relative(path.parent_path())).Write(roots, animations));
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument("model " + name + ": " + error.what());
  }
}

}  // namespace art
