#pragma once

#include "platform/publisher/local_publisher.h"
#include "tests/support/test.h"

/// How a playtest's game begins. Save files can be prepared before, through the save store.
struct PlayerStart {
  /// A core or a level scene to begin at, by the development start.
  std::string scene;
  /// A scene to open beside the loader scene, in place of any core.
  std::string alone;
  /// Remote flags that differ from the shipped ones.
  std::map<std::string, bool> flags;
  /// Any other changes to the shipped publisher.
  std::function<void(LocalPublisherSettings&)> publisher;
  glm::ivec2 size = Screen::kDefaultSize;
  int frameRate = 60;
  uint64_t seed = 1;
};

/// Boots the real game off screen, on a virtual clock, and plays it with one finger. A playtest may read the scene to
/// see where things are and what came of them, and never calls the game or sets a field.
///
/// The finger is human: it has a top speed, wobbles, and presses only what can be seen. Points are screen pixels from
/// the lower left. Whatever waits for something that does not come saves a picture and throws, which ends the test.
class Player : public Stage {
 public:
  using Condition = std::function<bool()>;
  /// Widths of the screen a second.
  static constexpr float kStrokeSpeed = 0.5f;
  static constexpr float kTopSpeed = 3;

  explicit Player(const PlayerStart& start = {});

  /// Saves build/shots/<test>/NN-<what>.png.
  Bitmap Shot(const std::string& what);

  void Wait(float seconds);
  void WaitUntil(const std::string& what, const Condition& condition, float seconds = 15);
  /// Saves a picture and throws, for one who has waited `seconds` for `what`.
  [[noreturn]] void GiveUp(const std::string& what, float seconds);

  Vec2 Finger() const { return finger_; }
  bool IsPressing() const { return isPressing_; }
  /// Takes the finger there, pressing or not. It stops early, and gives true, once `stop` holds.
  bool MoveTo(Vec2 point, float speed = kStrokeSpeed, const Condition& stop = nullptr);
  /// One frame of the same, for steering by what is seen.
  void MoveToward(Vec2 point, float speed = kStrokeSpeed);
  void Press(Vec2 point);
  void Release();
  void Tap(Vec2 point);
  void Swipe(Vec2 from, Vec2 to, float speed = kStrokeSpeed);

  /// Waits until the object can be seen and pressed and has come to rest, and taps it.
  void TapOn(const SceneObject& object, float seconds = 15);
  /// The same for the first such object at `path`, which need not exist yet.
  void TapOn(const std::string& path, float seconds = 15);
  /// Taps it unless it is not there, or goes while the finger is on its way.
  bool TapIfThere(const std::string& path);
  /// Whether some object at `path` can be seen and pressed now.
  bool CanPress(const std::string& path) const { return PressPoint(path).has_value(); }
  /// Whether some object at `path` is active.
  bool Sees(const std::string& path) const { return !ActiveAt(path).empty(); }

  /// Sits through the rewarded video that is about to show, or closes it early.
  void WatchVideo();
  void CloseVideo();

  /// Where the main camera shows a point of the world.
  static Vec2 OnScreen(Vec3 world);
  /// The point at fractions of the screen's width and height.
  static Vec2 At(float x, float y) { return Screen::Size() * Vec2(x, y); }

 private:
  static std::vector<SceneObject*> ActiveAt(const std::string& path);
  static std::optional<Vec2> PressPoint(const std::string& path);
  void TapWhenStill(const std::string& what, const std::function<std::optional<Vec2>()>& where, float seconds);
  /// Where the fingertip really is.
  Vec2 Wobbling() const;
  void Frame();

  Vec2 finger_;
  bool isPressing_ = false;
  float wobbleTime_;
};
