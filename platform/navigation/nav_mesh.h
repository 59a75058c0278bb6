#pragma once

#include <optional>

#include "platform/scene/component.h"

/// Where agents can walk: on and around the solid colliders at and below its object, as they stand when it is first
/// asked. A mesh collider counts as its triangles, a box as itself, and any other as the box around it.
class NavMesh : public Component {
 public:
  /// A way, such as a jump, that agents may take in either direction where there is no ground. In the world.
  struct Link {
    void Describe(Fields& fields);

    Vec3 from{0};
    Vec3 to{0};
  };
  struct Corner {
    Vec3 position;
    bool beginsLink;
  };

  NavMesh();
  ~NavMesh() override;
  void Describe(Fields& fields) override;

  /// The mesh of the scene that `object` is in. Throws `DataError` when it has none.
  static NavMesh& For(const SceneObject& object);

  /// The nearest point of the mesh, if there is one within `radius`.
  std::optional<Vec3> SamplePosition(Vec3 point, float radius);
  /// The shortest way from near `from` to as near `to` as one can get, both ends included. Empty when either is far
  /// from the mesh.
  std::vector<Corner> FindPath(Vec3 from, Vec3 to);

  float agentRadius = 0.25f;
  float agentHeight = 1.6f;
  float stepHeight = 0.15f;
  float maxSlope = 45;
  std::vector<Link> links;

 private:
  struct Baked;

  void OnEnable() override { RunningList<NavMesh>::Add(*this); }
  void OnDisable() override { RunningList<NavMesh>::Remove(*this); }
  Baked& Bake();

  std::unique_ptr<Baked> baked_;
};
