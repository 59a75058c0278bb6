/*
 * Drives the game through a simulated finger, frame by frame. Press, Release and the moves feed
 * pointer input and step the stage, and taps, swipes and waits are built from them. finger_ is the
 * intended place, while the game receives a wobbling point near it. Paths are looked up anew as
 * frames pass, so buttons may move, appear or vanish during a wait. A wait that runs out takes a
 * screenshot and throws.
 */
#include "tests/support/player.h"

#include <fmt/core.h>

#include "framework/core/development_start.h"
#include "framework/core/game_manager.h"
#include "game/salon.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/ui/pointer.h"

namespace {

/// From one extreme to the other, as a fraction of the screen's width: 10 pixels in 540.
constexpr float kWobble = 10.0f / 540;
constexpr float kTapSeconds = 0.08f;
constexpr const char* kVideoCard = "RewardedVideo";

std::filesystem::path ShotFolder() {
  // Outside a running test there is no test info, and the pictures go to "bench".
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return ExecutableFolder().parent_path().parent_path() / "shots" / (test ? test->name() : "bench");
}

/// Counted from the files, so that a test goes on numbering after it has restarted the game.
int ShotsTaken() {
  std::filesystem::create_directories(ShotFolder());
  // The mark shows that this user folder has already begun its pictures. Without it, the pictures
  // of an earlier run are deleted once, before the first new one.
  const std::filesystem::path mark = UserFolder() / "shots-begun";
  if (!std::filesystem::exists(mark)) {
    WriteFileAtomically(mark, "");
    // The listing is copied first, so that removing files does not disturb the iteration.
    for (const auto& old : std::vector<std::filesystem::path>(std::filesystem::directory_iterator(ShotFolder()), {})) {
      std::filesystem::remove(old);
    }
  }
  return static_cast<int>(std::distance(std::filesystem::directory_iterator(ShotFolder()), {}));
}

}  // namespace

Player::Player(const PlayerStart& start)
    : Stage({.display = Display::OffScreen, .size = start.size}, start.frameRate),
      finger_(At(0.5f, 0.3f)),
      wobbleTime_(static_cast<float>(start.seed % 1000)) {
  // Seed, flags and publisher are in place before StartSalon, so the game starts with them. The
  // start's own publisher function runs after the flags and can override them.
  Random::Seed(start.seed);
  LocalPublisherSettings settings = LocalPublisherSettings::Shipped();
  for (const auto& [flag, value] : start.flags) settings.remoteFlags[flag] = value;
  if (start.publisher) start.publisher(settings);
  Publisher::Use(std::make_unique<LocalPublisher>(settings));

  // This is static and outlives a player, so it is written either way and nothing lingers from the
  // one before.
  KZ_GameManagement_GameManager::LoadCoreByProgression = start.alone.empty();
  StartSalon();
  if (!start.alone.empty()) Scene::Load(start.alone);
  if (!start.scene.empty()) KZ_GameManagement_GameStartInitializerInEditor::OnGameStarted(start.scene);
}

Bitmap Player::Shot(const std::string& what) {
  Bitmap picture = Screenshot();
  // The number is the count of files plus one: after two pictures comes "03-".
  picture.SavePng(ShotFolder() / fmt::format("{:02}-{}.png", ShotsTaken() + 1, what));
  return picture;
}

Vec2 Player::Wobbling() const {
  const Vec2 drift(std::sin(wobbleTime_ * 4.1f), std::sin(wobbleTime_ * 5.3f + 1));
  // In a window 540 wide the point strays up to 5 pixels each way. The clamp keeps it on the
  // screen when the finger is at the edge.
  return glm::clamp(finger_ + drift * (kWobble / 2 * Screen::Size().x), Vec2(0), Screen::Size() - 1.0f);
}

void Player::Frame() {
  wobbleTime_ += FrameSeconds();
  if (isPressing_) Input::FeedPointerMove(Wobbling());
  Step();
}

void Player::Wait(float seconds) {
  // Rounded to whole frames: at 60 frames a second, 0.08 s is 4.8 and becomes 5. Less than half a
  // frame waits for nothing.
  for (int frames = RoundToInt(seconds / FrameSeconds()); frames > 0; --frames) Frame();
}

void Player::WaitUntil(const std::string& what, const Condition& condition, float seconds) {
  // Time is counted in frames played, not by a clock. The condition is tested once before each
  // frame, which TapWhenStill relies on.
  for (float waited = 0; !condition(); waited += FrameSeconds()) {
    if (waited >= seconds) GiveUp(what, seconds);
    Frame();
  }
}

void Player::GiveUp(const std::string& what, float seconds) {
  // The picture comes before the exception, while the screen still shows what held the player up.
  // Callers rely on this never returning.
  Shot("stuck");
  throw std::runtime_error(fmt::format("Waited {} s in vain for {}", seconds, what));
}

void Player::MoveToward(Vec2 point, float speed) {
  // Speed is in screen widths a second: at 1, in a window 540 wide and at 60 frames a second, the
  // finger moves 9 pixels a frame.
  const float reach = std::min(speed, kTopSpeed) * Screen::Size().x * FrameSeconds();
  finger_ = MoveTowards(Vec3(finger_, 0), Vec3(point, 0), reach);
  Frame();
}

bool Player::MoveTo(Vec2 point, float speed, const Condition& stop) {
  while (!stop || !stop()) {
    // Gives false on arrival and true when `stop` ended the move. The exact comparison relies on
    // MoveTowards yielding the target itself once it is within reach.
    if (finger_ == point) return false;
    MoveToward(point, speed);
  }
  return true;
}

void Player::Press(Vec2 point) {
  // The finger is lifted before it travels, or the way to the new point would be a drag.
  Release();
  MoveTo(point, kTopSpeed);
  isPressing_ = true;
  Input::FeedPointerDown(Wobbling());
  Step();
}

void Player::Release() {
  // The flag is cleared as it is read, so a second call sends nothing and costs no frame.
  if (!std::exchange(isPressing_, false)) return;
  Input::FeedPointerUp(Wobbling());
  Step();
}

void Player::Tap(Vec2 point) {
  Press(point);
  Wait(kTapSeconds);
  Release();
}

void Player::Swipe(Vec2 from, Vec2 to, float speed) {
  Press(from);
  MoveTo(to, speed);
  Release();
}

void Player::TapWhenStill(const std::string& what, const std::function<std::optional<Vec2>()>& where, float seconds) {
  Release();
  // The finger follows its target, and comes down when it has arrived and the target has stayed for a frame.
  WaitUntil(
      what + " to be there to press",
      [&] {
        const std::optional<Vec2> point = where();
        if (!point) return false;
        // Measured before the finger moves on, so it holds when the target lies within a pixel of
        // where the last frame left the finger. A button that slides faster keeps ahead and is not
        // pressed yet.
        const bool arrived = glm::distance(*point, finger_) < 1;
        finger_ = MoveTowards(Vec3(finger_, 0), Vec3(*point, 0), kTopSpeed * Screen::Size().x * FrameSeconds());
        return arrived;
      },
      seconds);
  Tap(finger_);
}

void Player::TapOn(const SceneObject& object, float seconds) {
  // The reference can be tested after the object is destroyed, and the wait then goes on until its
  // time runs out.
  const Ref<const SceneObject> target = object;
  TapWhenStill(
      object.Path(), [&] { return target ? UiPointer::PressPoint(*target) : std::nullopt; }, seconds);
}

void Player::TapOn(const std::string& path, float seconds) {
  TapWhenStill(
      path, [&] { return PressPoint(path); }, seconds);
}

bool Player::TapIfThere(const std::string& path) {
  Release();
  for (std::optional<Vec2> point; (point = PressPoint(path));) {
    // Near enough is the width of the wobble, 10 pixels at 540. The point is looked up again after
    // each move, and once it is gone the result is false.
    if (glm::distance(*point, finger_) < Screen::Size().x * kWobble) {
      Tap(finger_);
      return true;
    }
    MoveToward(*point, kTopSpeed);
  }
  return false;
}

std::vector<SceneObject*> Player::ActiveAt(const std::string& path) {
  const size_t slash = path.find('/');
  std::vector<SceneObject*> found;
  for (SceneObject* object : Scene::AllObjects()) {
    // "LevelReward/Claim" matches objects by the first part and looks for the rest below them. A
    // path without a slash means the object itself.
    if (object->name != std::string_view(path).substr(0, slash)) continue;
    const auto matches =
        slash == path.npos ? std::vector{object} : FindNearest(object->Children(), path.substr(slash + 1));
    std::ranges::copy_if(matches, std::back_inserter(found), &SceneObject::IsActiveInHierarchy);
  }
  return found;
}

std::optional<Vec2> Player::PressPoint(const std::string& path) {
  for (const SceneObject* object : ActiveAt(path)) {
    // Objects that are active but cannot be pressed are passed over, so a later one of the same
    // path can still be found.
    if (const std::optional<Vec2> point = UiPointer::PressPoint(*object)) return point;
  }
  return std::nullopt;
}

void Player::WatchVideo() {
  // The beginning has to be awaited first: before the card appears, the second wait would end at
  // once.
  WaitUntil("a video to begin", [&] { return Sees(kVideoCard); });
  WaitUntil("the video to end", [&] { return !Sees(kVideoCard); });
}

void Player::CloseVideo() { TapOn(std::string(kVideoCard) + "/Close"); }

Vec2 Player::OnScreen(Vec3 world) { return Ref(Camera::Main())->WorldToScreenPoint(world); }
