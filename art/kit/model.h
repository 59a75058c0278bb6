#pragma once

#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "art/kit/mesh.h"

namespace art {

/// Materials of one name are one material in a model. Vertex colours and the texture multiply `color`.
struct Material {
  std::string name;
  Color color{1};
  float roughness = 0.6f;
  float metallic = 0;
  vec3 emissive{0};
  bool blend = false;
  bool doubleSided = false;
  bool unlit = false;
  std::string texture;  ///< "wood" means textures/wood.png of the assets folder.
};

/// What is drawn in one call.
struct Primitive {
  Mesh mesh;
  Material material;
};

/// An object of a model. Its blend shapes are the morphs of all its primitives, in the order they first appear.
struct Node {
  std::string name;
  Pose pose;  ///< Within its parent.
  std::vector<Primitive> primitives;
  /// The names of the nodes that the vertices' joints count in; empty unless skinned. The meshes are bound as the
  /// model stands, so a skinned node at rest looks as it would without its skin.
  std::vector<std::string> joints;
  std::list<Node> children;
  /// For a joint whose meshes were modelled in another pose: where it stood then, in the model's space.
  std::optional<Pose> bound;

  /// Appends `mesh` to this node's primitive of that material, or begins one. Returns this node.
  Node& Add(const Mesh& mesh, const Material& material);
  /// Returns the new child, which stays where it is as others are added.
  Node& AddChild(std::string childName, const Pose& childPose = {});
};

template <typename T>
struct Key {
  float time;  ///< Seconds, rising.
  T value;
};

/// The movement of one node, linear between keys. What has no keys is left alone.
struct Track {
  std::string node;
  std::vector<Key<vec3>> positions;
  std::vector<Key<quat>> rotations;
  std::vector<Key<vec3>> scales;
  std::vector<Key<std::vector<float>>> weights;  ///< From 0 to 1, one for each of the node's blend shapes.
  std::vector<int> shapes;  ///< The blend shapes that `weights` drives, the others being left alone; empty for all.
};

struct Animation {
  std::string name;
  std::vector<Track> tracks;
};

/// Writes models/`name`.glb (`name` may have folders) with `roots` as its top nodes, turning the stage's left-handed
/// coordinates into glTF's by negating x. Throws if a joint or track names no node, or a vertex is not finite.
void WriteModel(const std::filesystem::path& assets, const std::string& name, const std::list<Node>& roots,
                const std::vector<Animation>& animations = {});

}  // namespace art
