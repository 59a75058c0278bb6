/*
 * Moves rigid bodies with Bullet and answers casts, overlap queries and trigger events by going
 * through the running colliders. `Step` moves the bodies first and reports overlaps after, so
 * listeners hear of the new positions. `Simulation` gives each moving body a temporary twin, runs
 * one step, copies the results back and empties its world. Trigger events bypass that world: pairs
 * are tested with `Solid::Overlaps`, and each collider remembers what it touched in the step
 * before.
 */
#include "platform/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/rigidbody.h"
#include "platform/physics/solid.h"

namespace {

using Colliders = RunningList<Collider>;

bool IsMoving(const Rigidbody* body) { return body && body->IsActiveAndEnabled() && !body->isKinematic; }

/// Calls the listeners beside `collider`, for as long as it runs.
void Tell(Collider& collider, void (ITriggerListener::*hook)(Collider&), Collider& other) {
  // Goes through a copy, because a listener may add or remove components of this object while the
  // loop runs.
  for (Component* component : std::vector(collider.Owner().Components())) {
    auto* listener = dynamic_cast<ITriggerListener*>(component);
    // Tested before each call, since an earlier listener may have switched off either collider.
    if (listener && component->IsActiveAndEnabled() && collider.IsActiveAndEnabled() && other.IsActiveAndEnabled()) {
      RunGuarded(component, [&] { (listener->*hook)(other); });
    }
  }
}

}  // namespace

/// One step of Bullet's dynamics. The game moves, adds and removes things as it likes, and moving bodies are few, so
/// the world is filled afresh each time rather than kept in step with the scenes.
struct Physics::Simulation {
  struct Moving {
    Rigidbody* body;
    Vec3 center;  ///< Of its collider, in its object's space.
    std::unique_ptr<btRigidBody> twin;
  };

  void Add(Rigidbody& body) {
    const auto* collider = body.Owner().GetComponent<Collider>();
    const bool isSolid =
        collider && collider->IsEnabled() && !collider->isTrigger && !dynamic_cast<const MeshCollider*>(collider);
    // A body without a usable collider gets the shared `point` shape. It still falls and drifts,
    // but its collision mask of 0 below lets it meet nothing.
    btCollisionShape* shape = isSolid ? collider->GetSolid().object.getCollisionShape() : &point;
    // Bullet takes an inertia of zero to mean that the body cannot be turned, which is how
    // `freezeRotation` works.
    btVector3 inertia(0, 0, 0);
    if (!body.freezeRotation) shape->calculateLocalInertia(body.mass, inertia);

    const Vec3 center = isSolid ? collider->center : Vec3(0);
    btRigidBody& twin =
        *moving.emplace_back(&body, center, std::make_unique<btRigidBody>(body.mass, nullptr, shape, inertia)).twin;
    // Bullet places a body by its centre of mass, here the collider's centre and not the object's
    // origin. `Run` takes the difference off again.
    twin.setCenterOfMassTransform(ToBullet(body.Owner().TransformPoint(center), body.Owner().Rotation()));
    twin.setLinearVelocity(ToBullet(body.velocity));
    const Vec3 spin = body.freezeRotation ? Vec3(0) : glm::radians(body.angularVelocity);
    twin.setAngularVelocity({spin.x, spin.y, spin.z});
    world.addRigidBody(&twin, btBroadphaseProxy::DefaultFilter, isSolid ? btBroadphaseProxy::AllFilter : 0);
    // Must follow `addRigidBody`, which gives the body the world's own gravity and would overwrite
    // this.
    twin.setGravity(ToBullet(body.acceleration_ + (body.useGravity ? kGravity : Vec3(0))));
    anySolid |= isSolid;
  }

  void AddObstacles() {
    for (const Collider* collider : Colliders::All()) {
      // Colliders of moving bodies are left out; otherwise a twin would collide with its own
      // shape.
      if (collider->isTrigger || IsMoving(collider->Owner().GetComponentInParent<Rigidbody>())) continue;
      if (Solid& solid = collider->GetSolid(); !solid.IsEmpty()) world.addCollisionObject(&solid.object);
    }
  }

  void Run(float seconds) {
    // When no moving body can collide, obstacles could have no effect and are not gathered.
    if (anySolid) AddObstacles();
    // With 0 substeps Bullet advances by exactly `seconds` in one go, instead of saving up time
    // for fixed steps of its own.
    world.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (const auto& [body, center, twin] : moving) {
      const btQuaternion turn = twin->getWorldTransform().getRotation();
      const btVector3& spin = twin->getAngularVelocity();
      SceneObject& object = body->Owner();
      object.SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
      // Uses the rotation set just above. With centre (0, 1, 0), scale 2 and no turn, a twin at
      // height 5 puts the object at height 3.
      object.SetPosition(FromBullet(twin->getWorldTransform().getOrigin()) -
                         object.Rotation() * (center * object.Scale()));
      body->velocity = FromBullet(twin->getLinearVelocity());
      body->angularVelocity = glm::degrees(Vec3(spin.x(), spin.y(), spin.z()));
    }
    while (world.getNumCollisionObjects() > 0) world.removeCollisionObject(world.getCollisionObjectArray()[0]);
    // The twins may go only now that the world, which holds plain pointers to them, has been
    // emptied.
    moving.clear();
    anySolid = false;
  }

  // The order matters: the world uses the four members above it, so it must be made after them and
  // destroyed before them.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  btSphereShape point{1};
  std::vector<Moving> moving;
  bool anySolid = false;
};

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  return SphereCast(ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (const Collider* collider : Colliders::All()) {
    if (collider->IsFlat() || !layers.Contains(collider->Owner().layer)) continue;
    // Each hit shortens the reach for the colliders that follow, so a later hit can replace
    // `nearest` without comparing distances.
    const auto hit = collider->Cast(ray, radius, nearest ? nearest->distance : maxDistance);
    // A hit at distance 0 is passed over, so a collider touched right at the start does not hide
    // those farther along.
    if (hit && hit->distance > 0) nearest = hit;
  }
  return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  Solid sphere;
  sphere.Set({Collider::Form::Kind::Sphere, {radius, 0, 0}}, center, kNoRotation);
  std::vector<Collider*> found;
  for (Collider* collider : Colliders::All()) {
    if (!collider->IsFlat() && layers.Contains(collider->Owner().layer) && sphere.Overlaps(collider->GetSolid())) {
      found.push_back(collider);
    }
  }
  return found;
}

void Physics::Step(float seconds) {
  MoveBodies(seconds);
  Colliders::ForEach([](Collider& collider) {
    // Each collider reports only to listeners on its own object; if both sides have one, both are
    // told in their own turns.
    if (collider.Owner().GetComponent<ITriggerListener>()) ReportOverlaps(collider);
  });
}

void Physics::MoveBodies(float seconds) {
  const std::vector<Rigidbody*>& bodies = RunningList<Rigidbody>::All();
  if (std::ranges::any_of(bodies, IsMoving)) {
    // Made when a body first moves and then kept, so Bullet's world is set up once and only
    // refilled in later steps.
    static Simulation simulation;
    for (Rigidbody* body : bodies) {
      if (IsMoving(body)) simulation.Add(*body);
    }
    simulation.Run(seconds);
  }
  // Cleared for kinematic bodies too, so an acceleration lasts one step and does not pile up until
  // the body moves again.
  for (Rigidbody* body : bodies) body->acceleration_ = Vec3(0);
}

void Physics::ReportOverlaps(Collider& collider) {
  Solid& solid = collider.GetSolid();
  std::vector<Ref<Collider>> touching;
  for (Collider* other : Colliders::All()) {
    const bool canMeet = &other->Owner() != &collider.Owner() && other->IsFlat() == collider.IsFlat() &&
                         (other->isTrigger || collider.isTrigger);
    if (canMeet && solid.Overlaps(other->GetSolid())) touching.push_back(other);
  }

  // Stored before any listener runs. The loops use local lists, so a listener that disables this
  // collider, which clears `touching_`, does not disturb them.
  const std::vector<Ref<Collider>> before = std::exchange(collider.touching_, touching);
  for (const Ref<Collider>& other : before) {
    // If A and B were touched before and B and C are now, A gets an exit, B a stay, and C an enter
    // followed by a stay.
    if (other && !std::ranges::count(touching, other)) Tell(collider, &ITriggerListener::OnTriggerExit, *other);
  }
  for (const Ref<Collider>& other : touching) {
    if (other && !std::ranges::count(before, other)) Tell(collider, &ITriggerListener::OnTriggerEnter, *other);
    // Tested again because the enter hook may have destroyed the other collider.
    if (other) Tell(collider, &ITriggerListener::OnTriggerStay, *other);
  }
}
