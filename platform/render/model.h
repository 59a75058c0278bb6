#pragma once

#include <array>

#include "platform/data/asset.h"

class Mesh;
class SceneObject;

/// The glTF file <path>.glb or, failing that, <path>.gltf, turned into left-handed space. The files and pictures that
/// it names are looked for among the assets, beside it; its pictures may be within it too.
class Model : public Asset, public std::enable_shared_from_this<Model> {
 public:
  struct Node {
    std::string name;  ///< That of the file's node, or "node <index>" for one without a name.
    int parent = -1;   ///< An earlier node, or -1 at the top.
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::shared_ptr<Mesh> mesh;
    std::vector<int> bones;
    std::vector<float> weights;  ///< Of the mesh's blend shapes at rest, from 0 to 100; empty when all are 0.
  };

  /// Keys for one thing about one node.
  struct Channel {
    enum class Kind { Position, Rotation, Scale, Shape };

    std::string node;  ///< A path for `SceneObject::Find` from above the model: the name alone, unless others share it.
    Kind kind;
    int shape = 0;
    std::vector<float> times;
    std::vector<Vec4> values;  ///< A rotation is x, y, z, w; a shape's weight is x, from 0 to 100.
    /// Of a cubic spline, each key's in- and out-tangent, in change a second; empty for straight lines between keys.
    std::vector<std::array<Vec4, 2>> tangents;
  };

  /// Throws `DataError` for a file that is broken in any way. Logs, as a warning, each line of `undrawn`.
  static std::shared_ptr<Model> Read(const std::string& path);

  /// Makes an object for each node below `parent`. One with a mesh gets a `MeshRenderer`, or a `SkinnedMeshRenderer`
  /// if it has bones or blend shapes.
  void Instantiate(SceneObject& parent) const;

  std::vector<Node> nodes;
  /// A channel of weights drives the shapes that its extras list as "shapes", or else all. An unnamed animation is
  /// "animation <index>". A step comes as two keys at one time.
  std::map<std::string, std::vector<Channel>> animations;
  /// What the file asks for that is not drawn as it asks, one line for each kind of thing, naming the first of them.
  std::vector<std::string> undrawn;
};
