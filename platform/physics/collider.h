#pragma once

#include <optional>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

class Collider;
class Mesh;
class Solid;

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};  ///< On the side that the ray came from.
  float distance = 0;
  Ref<Collider> collider;
};

/// For a component beside a collider. It hears, in each fixed step, of the colliders that its own overlaps, if one of
/// the two is a trigger. No rigid body is needed.
class ITriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// In every step of the overlap, the first included.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  /// Not when the overlap ends because either collider is switched off or gone.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ITriggerListener() = default;
};

/// A shape in its object's space, which follows the object's place and scale. Its own queries work whether or not it is
/// running; those of `Physics` see running colliders only.
class Collider : public Component {
 public:
  /// The shape in metres, with the object's scale applied.
  struct Form {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    bool operator==(const Form&) const = default;

    Kind kind;
    Vec3 extent{0};  ///< Half a box; (radius, half the straight part, 0) of a sphere or capsule; a mesh's scale.
    int axis = 1;
    std::shared_ptr<const Mesh> mesh;
    int meshVersion = 0;
  };

  Collider();
  ~Collider() override;
  void Describe(Fields& fields) override;

  /// In the world.
  Bounds GetBounds() const;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const { return Cast(ray, 0, maxDistance); }
  /// Where a sphere of `radius` that is swept along the ray first touches.
  std::optional<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance) const;
  /// The point of the collider nearest to `point`; `point` itself within a box, sphere or capsule.
  Vec3 ClosestPoint(Vec3 point) const;

  Vec3 center{0};
  bool isTrigger = false;  ///< Bodies pass through it.

 protected:
  void OnEnable() override { RunningList<Collider>::Add(*this); }
  void OnDisable() override;

 private:
  friend class Physics;

  virtual Form GetForm(Vec3 scale) const = 0;
  virtual bool IsFlat() const { return false; }
  /// Brought up to date.
  Solid& GetSolid() const;

  std::unique_ptr<Solid> solid_;
  std::vector<Ref<Collider>> touching_;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec3 size{1};

 private:
  Form GetForm(Vec3 scale) const override;
};

/// Grows with the largest scale.
class SphereCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  float radius = 0.5f;

 private:
  Form GetForm(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  void Describe(Fields& fields) override;

  float radius = 0.5f;
  float height = 2;  ///< From end to end.
  Axis axis = Axis::Y;

 private:
  Form GetForm(Vec3 scale) const override;
};

/// The triangles of a mesh, from both sides. It follows changes to the mesh's vertices. Without a mesh it is nowhere.
class MeshCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<Mesh> mesh;

 private:
  Form GetForm(Vec3 scale) const override;
};

/// A trigger for which depth does not count: it lies in the world's x-y plane, meets only its own kind, and is passed
/// over by the casts of `Physics`.
template <class Shape>
class Flat : public Shape {
 public:
  Flat() { this->isTrigger = true; }

 private:
  bool IsFlat() const override { return true; }
};

class CircleCollider2D : public Flat<SphereCollider> {};
class BoxCollider2D : public Flat<BoxCollider> {};
