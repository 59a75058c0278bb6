/*
 * Builds a Bullet shape from a collider's form and answers overlap, cast and nearest-point
 * questions about it. Set comes first: it rebuilds the shape when the form differs, then places
 * the object and takes its bounds. Overlaps uses those bounds to turn away distant pairs, and Cast
 * to shorten the ray, before Bullet is asked. Metres go in and out, and Bullet's units stay
 * inside. A form that yields no shape is neither overlapped nor hit.
 */
#include "platform/physics/solid.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/render/mesh.h"

namespace {

using Kind = Collider::Form::Kind;

constexpr float kMargin = 0.002f;  // In Bullet's units.

/// Holds nothing: it is there for its pair tests.
struct PairTester {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

// Remembers whether a pair test met at least one real contact. Points with a gap still between the
// shapes can be reported too, so the distance decides: 0 is touching, below 0 is sunk in.
struct AnyContact : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    found |= point.getDistance() <= 0;
    return 0;
  }

  bool found = false;
};

// Normalising removes the scale, so a normal needs no conversion to metres.
Vec3 Direction(const btVector3& vector) { return Normalized({vector.x(), vector.y(), vector.z()}); }

}  // namespace

void Solid::Set(const Collider::Form& newForm, Vec3 position, Quat rotation) {
  if (form != newForm) {
    form = newForm;
    BuildShape();
  }
  object.setWorldTransform(ToBullet(position, rotation));
  // Without a shape the bounds shrink to the position itself.
  btVector3 min = ToBullet(position);
  btVector3 max = min;
  if (shape_) shape_->getAabb(object.getWorldTransform(), min, max);
  bounds_ = {FromBullet(min), FromBullet(max)};
}

void Solid::BuildShape() {
  const btVector3 extent = ToBullet(form->extent);
  // The old shape goes before the arrays it reads are refilled. It also leaves none behind when no
  // branch below makes one, which is what IsEmpty reports.
  shape_.reset();
  if (form->kind == Kind::Sphere) {
    shape_ = std::make_unique<btSphereShape>(extent.x());
  } else if (form->kind == Kind::Box) {
    // Bullet counts a box's margin inside its half extents. Adding it first keeps the core at the
    // form's size: 0.5 m gives 50.002 units, less 0.002 for the margin, so 50.
    shape_ = std::make_unique<btBoxShape>(extent + btVector3(kMargin, kMargin, kMargin));
    shape_->setMargin(kMargin);
  } else if (form->kind == Kind::Capsule) {
    // Bullet's height leaves out the round caps, so it is twice the half length in extent.y.
    // Radius 0.5 and half length 0.5 make a capsule 2 m tall.
    if (form->axis == 0) shape_ = std::make_unique<btCapsuleShapeX>(extent.x(), 2 * extent.y());
    if (form->axis == 1) shape_ = std::make_unique<btCapsuleShape>(extent.x(), 2 * extent.y());
    if (form->axis == 2) shape_ = std::make_unique<btCapsuleShapeZ>(extent.x(), 2 * extent.y());
  } else if (form->mesh && !form->mesh->Data().indices.empty()) {
    const MeshData& data = form->mesh->Data();
    vertices_.clear();
    // For a mesh the extent is a scale for each axis. Bullet reads both arrays in place, so they
    // must stay unchanged for as long as the shape lives.
    for (const Vec3& position : data.positions) vertices_.push_back(ToBullet(position * form->extent));
    indices_.assign(data.indices.begin(), data.indices.end());
    triangles_ = std::make_unique<btTriangleIndexVertexArray>(indices_.size() / 3, indices_.data(), 3 * sizeof(int),
                                                              vertices_.size(), vertices_[0], sizeof(btVector3));
    shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), /*useQuantizedAabbCompression=*/true);
  }
  object.setCollisionShape(shape_.get());
}

bool Solid::Overlaps(Solid& other) {
  // Strictly less, so bounds that just touch still go on to the exact test.
  const bool apart = glm::any(glm::lessThan(bounds_.max, other.bounds_.min)) ||
                     glm::any(glm::lessThan(other.bounds_.max, bounds_.min));
  if (apart || IsEmpty() || other.IsEmpty()) return false;
  static PairTester tester;
  AnyContact contact;
  tester.world.contactPairTest(&object, &other.object, contact);
  return contact.found;
}

std::optional<RaycastHit> Solid::Cast(const Ray& ray, float radius, float maxDistance) {
  // Only the stretch of the ray that passes the shape is given to Bullet, whose precision falls with its length.
  const float middle = glm::dot(bounds_.Center() - ray.origin, ray.direction);
  // The direction must have length 1 for these to be distances. The whole diagonal is more than
  // enough on either side of the middle: a 2 m cube centred 100 m straight ahead, with radius 0,
  // is cast from about 96.54 to 103.46. A shape wholly behind the origin ends with far below near,
  // and so without a hit.
  const float reach = glm::length(bounds_.Size()) + 2 * radius;
  const float near = std::max(0.0f, middle - reach);
  const float far = std::min(maxDistance, middle + reach);
  if (IsEmpty() || far <= near) return std::nullopt;

  const btTransform from = ToBullet(ray.PointAt(near), kNoRotation);
  const btTransform to = ToBullet(ray.PointAt(far), kNoRotation);
  const auto hitOf = [&](const auto& result) -> std::optional<RaycastHit> {
    if (!result.hasHit()) return std::nullopt;
    // The fraction counts along the short stretch, and Lerp turns it back into a distance from the
    // ray's own origin. In the cube's case, the face at 99 m is met at about 0.36.
    return RaycastHit{FromBullet(result.m_hitPointWorld), Direction(result.m_hitNormalWorld),
                      Lerp(near, far, result.m_closestHitFraction)};
  };
  if (radius <= 0) {
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, shape_.get(), object.getWorldTransform(), result);
    return hitOf(result);
  }
  const btSphereShape sphere(radius * kBulletUnitsPerMetre);
  btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, shape_.get(), object.getWorldTransform(), result, 0);
  return hitOf(result);
}

// Works in the shape's own space, then goes back to the world. A form must have been set. A point
// inside a box, sphere or capsule is its own answer, while a mesh gives the nearest point on its
// surface.
Vec3 Solid::ClosestPoint(Vec3 point) const {
  const btTransform& place = object.getWorldTransform();
  const btVector3 local = place.invXform(ToBullet(point));
  Vec3 nearest = FromBullet(local);
  if (form->kind == Kind::Mesh) {
    nearest = ClosestPointOnMesh(local);
  } else if (form->kind == Kind::Box) {
    nearest = glm::clamp(nearest, -form->extent, form->extent);
  } else {
    // The nearest point on the middle segment, then at most a radius from there towards the point.
    // An extent.y of 0 leaves only the centre, as a sphere needs.
    Vec3 onAxis(0);
    onAxis[form->axis] = std::clamp(nearest[form->axis], -form->extent.y, form->extent.y);
    nearest = MoveTowards(onAxis, nearest, form->extent.x);
  }
  return FromBullet(place(ToBullet(nearest)));
}

// Tries each triangle and keeps the least squared distance, so the cost grows with the mesh. Takes
// and compares Bullet's units. Without a shape the point comes back unchanged.
Vec3 Solid::ClosestPointOnMesh(const btVector3& point) const {
  btVoronoiSimplexSolver solver;
  btVector3 nearest = point;
  btScalar least = BT_LARGE_FLOAT;
  for (size_t i = 0; shape_ && i < indices_.size(); i += 3) {
    btSubSimplexClosestResult result;
    solver.closestPtPointTriangle(point, vertices_[indices_[i]], vertices_[indices_[i + 1]], vertices_[indices_[i + 2]],
                                  result);
    if (const btScalar distance = point.distance2(result.m_closestPointOnSimplex); distance < least) {
      least = distance;
      nearest = result.m_closestPointOnSimplex;
    }
  }
  return FromBullet(nearest);
}
