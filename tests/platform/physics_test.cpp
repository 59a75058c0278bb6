/*
 * Runs colliders, triggers and bodies through small scenes and compares what is felt, hit or
 * reached with distances worked out by hand. The fixture is itself a stage, so tests load and move
 * objects directly, and a listener component records the trigger calls made during a step.
 */
#include "platform/physics/physics.h"

#include "platform/data/types.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/test.h"

using testing::ElementsAre;

namespace {

class Feeler : public Component, public ITriggerListener {
 public:
  std::vector<std::string> felt;
  int stays = 0;

 private:
  void OnTriggerEnter(Collider& other) override { felt.push_back("enter " + other.Owner().name); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { felt.push_back("exit " + other.Owner().name); }
};

class PhysicsTest : public testing::Test, public Stage {
 protected:
  // Registered before a test loads its scene, since the scene text names the component. It runs
  // again for each test.
  PhysicsTest() { Types::Register<Feeler>(); }
};

TEST_F(PhysicsTest, MillimetreTriggersAreFeltExactlyWhileTheyOverlap) {
  Load(R"(
    - {name: Tip, position: [-0.01, 0, 0], components: {SphereCollider: {radius: 0.001, isTrigger: true}, Feeler: {}}}
    - {name: Lash, components: {BoxCollider: {size: [0.002, 0.01, 0.001]}}}
    - {name: Bubble, components: {CircleCollider2D: {radius: 0.005}}})");
  Feeler& feeler = Get<Feeler>("Tip");
  for (int tenths = -40; tenths <= 40; ++tenths) {
    Find("Tip").SetPosition({tenths * 0.0001f, 0, 0});
    feeler.stays = 0;
    Physics::Step(0.02f);
    // At 20 tenths of a millimetre the sphere's radius of 1 mm and the box's half width of 1 mm
    // just touch and rounding decides, so that place is skipped. Any nearer, a step gives exactly
    // one stay, even the step that enters.
    if (std::abs(tenths) != 20) {
      ASSERT_EQ(feeler.stays, std::abs(tenths) < 20) << tenths;
    }
  }
  // Bubble lies in the path too but is a 2D collider, which the 3D trigger does not feel.
  EXPECT_THAT(feeler.felt, ElementsAre("enter Lash", "exit Lash"));
}

TEST_F(PhysicsTest, FlatTriggersIgnoreDepth) {
  Load(R"(
    - {name: Spray, position: [0, 0, -1], components: {BoxCollider2D: {size: 0.01, center: [0.02, 0, 0]}, Feeler: {}}}
    - {name: Near, position: [0.026, 0, 3], rotation: [0, 180, 0], components: {CircleCollider2D: {radius: 0.002}}}
    - {name: Flat, position: [0.026, 0, 3], scale: 0.01, components: {CircleCollider2D: {radius: 0.002}}})");
  // Spray covers x from 0.015 to 0.025. Near reaches down to 0.024 and overlaps it; Flat, shrunk
  // to a hundredth, ends at 0.02598 and does not.
  RunFor(0.1f);
  EXPECT_THAT(Get<Feeler>("Spray").felt, ElementsAre("enter Near"));
}

TEST_F(PhysicsTest, CastsFindTheNearestSurfaceOnTheirLayers) {
  Load(R"(
    - {name: Sheet, position: [0, 0, 2], scale: 0.1, layer: 4, components: {MeshCollider: {mesh: Quad}}}
    - {name: Rod, position: [0, 0, 1], components: {CapsuleCollider: {radius: 0.01, height: 0.1, axis: X}}})");
  const Ray ray{{0.03f, 0, 0}, kForward};
  const RaycastHit rod = Physics::Raycast(ray).value();
  EXPECT_EQ(rod.collider->Owner().name, "Rod");
  EXPECT_NEAR(rod.distance, 0.99f, 2e-4);

  const RaycastHit sheet = Physics::Raycast(ray, 5, LayerMask::Only(4)).value();
  EXPECT_LT(glm::distance(sheet.point, Vec3(0.03f, 0, 2)), 1e-4);
  EXPECT_LT(glm::distance(sheet.normal, -kForward), 1e-4);
  EXPECT_FALSE(Physics::Raycast(ray, 0.9f));

  const Ray beside{{0.06f, 0.02f, 0}, kForward};
  EXPECT_FALSE(Physics::Raycast(beside));
  // The sphere misses the rod, whose rounded end is centred at x = 0.04: the ray passes it at
  // 0.028, more than 0.01 + 0.015. It then catches the sheet's edge at x = 0.05.
  EXPECT_NEAR(Physics::SphereCast(beside, 0.015f).value().point.x, 0.05f, 1e-3);
  EXPECT_LT(glm::distance(sheet.collider->ClosestPoint({1, 0.02f, 0}), Vec3(0.05f, 0.02f, 2)), 1e-5);
  EXPECT_LT(glm::distance(rod.collider->ClosestPoint({1, 0, 1}), Vec3(0.05f, 0, 1)), 1e-5);
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 1.99f}, 0.02f), ElementsAre(sheet.collider.Get()));
}

TEST_F(PhysicsTest, BodiesFallAndComeToRestUnlessKinematic) {
  Load(R"(
    - {name: Floor, position: [0, -1.5, 0], components: {BoxCollider: {size: [9, 1, 9]}}}
    - {name: Ball, components: {SphereCollider: {radius: 0.25, center: [0, 0.25, 0]}, Rigidbody: {}}}
    - {name: Lash, components: {Rigidbody: {}}}
    - {name: Held, components: {Rigidbody: {isKinematic: true}}})");
  RunFor(2);
  // The floor's top is at -1.5 + 0.5 = -1, and the ball's centre is raised by its radius, so its
  // position is its lowest point.
  EXPECT_NEAR(Find("Ball").Position().y, -1, 0.01);
  // Without a collider it falls through the floor: half of gravity times 2 squared is gravity
  // times 2. The tolerance leaves room for falling in steps.
  EXPECT_NEAR(Find("Lash").Position().y, Physics::kGravity.y * 2, 0.3);
  EXPECT_EQ(Find("Held").Position().y, 0);
}

}  // namespace
