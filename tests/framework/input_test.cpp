/*
 * Feeds pointer presses at screen pixels and checks what reaches the input handlers, the joystick
 * calculator and the drag-and-drop selector. Most tests load the same camera, input manager and
 * plane, then turn world points into pixels through the camera, so expected movements can be given
 * in world units. Input acts when the stage runs a frame.
 */
#include "framework/input/calculators.h"
#include "framework/input/drag_and_drop.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "tests/support/pointer.h"

namespace {

// The turn of -90 degrees makes the plane face the camera: its local z then points along world y.
const std::string kCameraAndInput = R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -2], components: {Camera: {}}}
- {name: Input, components: {KZ_Input_InputManager: {}}}
- {name: Plane, rotation: [-90, 0, 0]}
)";
const Vec2 kMiddle(270, 480);

class Recorder : public KZ_Input_InputHandlerWithPlane {
 public:
  std::string heard;

 private:
  void OnTap() override { heard += "T"; }
  void OnTapHold() override { heard += "h"; }
  void OnTapUp() override { heard += "U"; }
};

TEST(TouchInput, AHandlerFollowsAPressOnlyWhileItMay) {
  Stage stage;
  stage.Load(kCameraAndInput);
  auto& handler = SceneObject::Create("Handler").AddComponent<Recorder>();
  TapPointer(stage, kMiddle);
  EXPECT_EQ(std::exchange(handler.heard, ""), "ThU");

  Input::FeedPointerDown(kMiddle);
  // Permission comes in the second frame and begins the tap, the third holds it and the fourth
  // ends it. The real release afterwards must add nothing.
  for (const bool allowed : {false, true, true, false, false}) {
    handler.canTap = allowed;
    stage.Step();
  }
  Input::FeedPointerUp(kMiddle);
  stage.Step();
  EXPECT_EQ(handler.heard, "ThU");
}

TEST(TouchInput, APressOnTheInterfaceIsKeptFromHandlers) {
  Stage stage;
  stage.Load(kCameraAndInput + R"(
- {name: Sign, rect: {size: 200}, scale: 0.002, position: [0, 0, 1], components: {Canvas: {space: World}, Button: {}}})");
  auto& handler = SceneObject::Create("Handler").AddComponent<Recorder>();
  int clicks = 0;
  stage.Get<Button>("Sign").Clicked.Connect([&] { ++clicks; });
  // A press that begins on the button and ends off it counts neither as a click nor for the
  // handler.
  DragPointer(stage, kMiddle, {10, 10});
  // The sign is 200 * 0.002 = 0.4 wide, so its edge lies at 0.2: a tap at 0.19 hits it and one at
  // 0.21 goes past.
  TapPointer(stage, Camera::Main()->WorldToScreenPoint({0.19f, 0.19f, 1}));
  EXPECT_EQ(handler.heard, "");
  EXPECT_EQ(clicks, 1);

  TapPointer(stage, Camera::Main()->WorldToScreenPoint({0.21f, 0, 1}));
  KZ_Input_InputManager::Instance().enableUIClick = true;
  TapPointer(stage, kMiddle);
  EXPECT_EQ(handler.heard, "ThUThU");
}

TEST(TouchInput, MovementCountsFromWhereTheTapBegan) {
  Stage stage;
  stage.Load(
      kCameraAndInput +
      "- {name: Handler, components: {KZ_Input_InputHandlerWithPlane: {plane: Plane, touchDeltaMultiplier: 2}}}");
  const auto& handler = stage.Get<KZ_Input_InputHandlerWithPlane>("Handler");
  DragPointer(stage, kMiddle, Camera::Main()->WorldToScreenPoint({0.1f, 0.3f, 0}));
  // World (0.1, 0.3, 0) is (0.1, 0, 0.3) on the plane, and the multiplier of 2 doubles it.
  EXPECT_LT(glm::distance(handler.TouchTotalMovement, Vec3(0.2f, 0, 0.6f)), 1e-3f);

  // A new press elsewhere must start from zero and not count the leap from the last position as
  // movement.
  Input::FeedPointerDown({10, 10});
  stage.Step();
  EXPECT_EQ(handler.TouchTotalMovement, Vec3(0));
  EXPECT_EQ(handler.TouchDeltaMovementMP, Vec3(0));
}

TEST(TouchInput, TheJoystickScalesEachAxisByItsDirection) {
  Stage stage;
  KZ_Input_DynamicJoystickCalculator stick;
  const auto valueAt = [&](Vec2 pixel) {
    Input::FeedPointerDown(pixel);
    stage.Step();
    stick.UpdateSystem();
    return stick.joyStick;
  };
  EXPECT_EQ(valueAt({100, 100}), Vec2(0));
  EXPECT_EQ(valueAt({500, 100}), Vec2(1, 0));
  // The finger is at 45 degrees from its start, where each axis has a share of 0.7071; 0.5 *
  // 0.7071 = 0.3536.
  EXPECT_NEAR(valueAt({250, 250}).y, 0.3536f, 1e-3f);
}

TEST(DragAndDrop, AnObjectFollowsTheFingerAndEndsOnTheTarget) {
  Stage stage;
  stage.Load(kCameraAndInput + R"(
- {name: Bin, position: [0.3, 0.6, 0]}
- name: Ball
  components: {KZ_DragAndDrop_DragAndDropObject: {}, KZ_Movement_BH_MoverInCameraDirectionWithInput: {plane: Plane}}
- name: Selector
  components: {KZ_DragAndDrop_DragAndDropObjectSelector: {objectsToSelect: [Ball], target: Bin, animateDrop: true}})");
  const Ref<SceneObject> ball = stage.Find("Ball");
  const auto pixel = [](Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); };
  // The press lands 0.2 beside the ball, so nothing is picked up although the finger then passes
  // to the ball's place.
  DragPointer(stage, pixel({0.2f, 0, 0}), kMiddle);
  EXPECT_EQ(ball->Position(), Vec3(0));

  DragPointer(stage, kMiddle, pixel({-0.2f, 0.3f, 0}));
  stage.RunFor(1);
  EXPECT_LT(glm::distance(ball->Position(), Vec3(-0.2f, 0.3f, 0)), 1e-3f);

  // The drop is 0.02 from the bin and counts as on it. The ball outlives the release while the
  // drop is animated, and then leaves both the scene and the selector's list.
  DragPointer(stage, pixel(ball->Position()), pixel({0.28f, 0.6f, 0}));
  EXPECT_TRUE(ball);
  stage.RunFor(0.6f);
  EXPECT_FALSE(ball);
  EXPECT_THAT(stage.Get<KZ_DragAndDrop_DragAndDropObjectSelector>("Selector").objectsToSelect, testing::IsEmpty());
}

}  // namespace
