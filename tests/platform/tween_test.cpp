/*
 * Runs tweens on one box in a Stage and checks where it stands and how often the shared `count`
 * action fired after a set time. Tweens advance only as frames are stepped, and by scaled time
 * unless set otherwise. The last test needs no stage and samples the easing curves directly.
 */
#include "platform/base/clock.h"
#include "platform/tween/motions.h"
#include "tests/support/test.h"

namespace {

class TweenTest : public testing::Test, public Stage {
 protected:
  // The Stage base is built before the members, so a scene is there to create in. The scene owns
  // the box.
  SceneObject& box = SceneObject::Create("Box");
  int completions = 0;
  Action count = [this] { ++completions; };
};

TEST_F(TweenTest, StartsFromWhereTheObjectIsAfterTheDelayAndLandsExactly) {
  TweenMove(box, {3, 0, 0}, 1).SetDelay(0.5f).OnComplete(count);
  box.SetPosition({1, 0, 0});
  RunFor(1);
  // Half way in time the default ease has gone 0.75 of the way: 1 + 0.75 * 2 = 2.5. A start read
  // before the delay would give 2.25.
  EXPECT_NEAR(box.Position().x, 2.5f, 1e-3);
  RunFor(0.5f);
  EXPECT_EQ(box.Position().x, 3);
  RunFor(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrWhenItsTargetIsGone) {
  SceneObject& doomed = SceneObject::Create("Doomed");
  TweenScale(doomed, Vec3(2), 1).OnComplete(count);
  TweenMove(box, kUp, 1).SetId("lift").OnComplete(count);
  // With no target of its own, this delay is tied to `doomed` only through its action.
  Tween::Delay(nullptr, 1, {&doomed, [this] { ++completions; }});
  RunFor(0.5f);
  doomed.Destroy();
  Tweens::Kill("lift");
  RunFor(1);
  EXPECT_EQ(completions, 0);
  // Killing leaves the box where it was at half time, with no jump to the end.
  EXPECT_NEAR(box.Position().y, 0.75f, 1e-3);
}

TEST_F(TweenTest, SequencesKeepTheirOrderThroughALongFrame) {
  float seen = 0;
  Sequence(&box)
      .Append(TweenMove(box, kUp, 0.1f))
      .Join(TweenScale(box, Vec3(2), 0.05f))
      .AppendCallback([&] { seen = box.Position().y; })
      .Append(TweenMove(box, kRight, 0.1f))
      .OnComplete(count);
  Clock::timeScale = 100;
  // One frame now lasts 100 / 60, about 1.67 seconds, longer than the whole sequence; the callback
  // must still see the first move landed and the second not begun.
  Step();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(box.Position(), kRight);
  EXPECT_EQ(box.LocalScale(), Vec3(2));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  Clock::timeScale = 0;
  TweenMove(box, kUp, 0.5f);
  Tween::Delay(&box, 0.5f, count).SetUnscaled();
  RunFor(1);
  EXPECT_EQ(box.Position(), Vec3(0));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyosPunchesAndShakesComeBack) {
  TweenLocalRotate(box, FromEuler({0, 90, 0}), 0.25f).SetLoops(2, LoopType::Yoyo);
  TweenPunchScale(box, Vec3(0.5f), 0.5f);
  TweenShakePosition(box, Vec3(1), 0.5f);
  RunFor(0.1f);
  EXPECT_GT(box.LocalScale().x, 1.4f);
  EXPECT_GT(glm::length(box.Position()), 0.9f);
  RunFor(0.5f);
  // Exact, since a punch or shake that left a remainder would add up over many plays.
  EXPECT_EQ(box.LocalScale(), Vec3(1));
  EXPECT_EQ(box.Position(), Vec3(0));
  EXPECT_LT(glm::distance(box.Forward(), kForward), 1e-5);
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // Relies on InOutBounce being the last value; an ease added after it would not be covered.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.02) << EnumName(Ease(ease));
    }
  }
}

}  // namespace
