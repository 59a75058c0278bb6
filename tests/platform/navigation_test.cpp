/*
 * Lets simulated time run over small scenes written as text and checks where the objects end up.
 * Walking needs ground, a destination and then time, in that order, while root motion needs only
 * time.
 */
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "tests/support/matchers.h"
#include "tests/support/test.h"

namespace {

/// Two floors, with a gap from x = 1 to 2.
NavAgent& LoadIslands(Stage& stage, const std::string& navMesh) {
  stage.Load(R"(
- name: Ground
  components: {NavMesh: )" +
             navMesh + R"(}
  children:
    - {name: West, position: [0, -0.1, 0], components: {BoxCollider: {size: [2, 0.2, 2]}}}
    - {name: East, position: [3, -0.1, 0], components: {BoxCollider: {size: [2, 0.2, 2]}}}
- {name: Agent, components: {NavAgent: {speed: 2}}})");
  return stage.Get<NavAgent>("Agent");
}

TEST(Navigation, AnAgentGoesAsFarAsTheGroundDoes) {
  Stage stage;
  NavAgent& agent = LoadIslands(stage, "{}");
  EXPECT_FALSE(agent.SetDestination({40, 0, 0}));
  EXPECT_TRUE(agent.SetDestination({3, 0, 0}));
  stage.RunFor(3);
  // West ends at x = 1 and the agent stops a little short of that edge. At speed 2 it could cover
  // 6 units in 3 seconds, so time is not what holds it back.
  EXPECT_NEAR(agent.Owner().Position().x, 0.7f, 0.1f);
  EXPECT_NEAR(agent.Owner().Position().y, 0, 0.02f);
  EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST(Navigation, ALinkIsCrossedToItsEndBeforeTheAgentTurnsBack) {
  Stage stage;
  NavAgent& agent = LoadIslands(stage, "{links: [{from: [0.5, 0, 0], to: [2.5, 0, 0]}]}");
  agent.SetDestination({3, 0, 0});
  stage.RunFor(0.8f);
  ASSERT_TRUE(agent.IsOnOffMeshLink());
  agent.SetDestination({-0.5f, 0, 0});
  stage.RunFor(0.3f);
  // Turning back at once would bring it to about x = 1 by now; going on brings it to about 2.2.
  EXPECT_GT(agent.Owner().Position().x, 1.5f);
  stage.RunFor(3);
  EXPECT_FALSE(agent.IsOnOffMeshLink());
  EXPECT_NEAR(agent.Owner().Position().x, -0.5f, 0.01f);
}

TEST(RootMotion, CarriesTheObjectAlongItsOwnAxes) {
  Stage stage;
  stage.Load(R"(
- name: Walker
  rotation: [0, 90, 0]
  components:
    Animator: {speed: 2, clip: {tracks: [{property: Animator.rootVelocity, keys: [[0, [0, 0, 1.5]]]}]}})");
  stage.RunFor(1);
  // A velocity of 1.5 at speed 2 for 1 second gives 3 units, and the quarter turn about y points z
  // along x.
  EXPECT_THAT(stage.Find("Walker").Position(), IsNear(Vec3(3, 0, 0)));
}

}  // namespace
