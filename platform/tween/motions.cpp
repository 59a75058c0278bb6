/*
 * Builds tweens that move, turn, scale or shake a scene object by pairing one of its transform
 * properties with a path, a function from the starting value and the progress to a new value.
 * `Drive` joins the two into a running tween. Plain motions take a straight or turning path;
 * punches and shakes add offsets from a table of fading peaks, worked out once when the tween is
 * made.
 */
#include "platform/tween/motions.h"

#include "platform/base/random.h"
#include "platform/scene/scene_object.h"

namespace {

/// A part of an object's place, as a pair of `Transform`'s operations.
template <class T>
struct Property {
  T (Transform::*get)() const;
  void (Transform::*set)(T);
};

constexpr Property<Vec3> kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property<Vec3> kLocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property<Quat> kRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Property<Quat> kLocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

/// Sets the property to `path(starting value, progress)`.
template <class T, class Path>
Tween Drive(SceneObject& object, Property<T> property, float seconds, Path path) {
  // The start is read at the first step, not when the tween is made, so a tween later in a
  // sequence sets out from where the earlier ones left the object. It is then kept, so every loop
  // starts from the same value.
  return Tween::Run(&object, seconds, [&object, property, path, from = std::optional<T>()](float progress) mutable {
    if (!from) from = (object.*property.get)();
    (object.*property.set)(path(*from, progress));
  });
}

auto StraightTo(Vec3 to) {
  // `glm::mix` does not clamp, so a back or elastic ease carries the value past `to` before it
  // settles.
  return [to](Vec3 from, float progress) { return glm::mix(from, to, progress); };
}

auto TurnTo(Quat to) {
  return [to](Quat from, float progress) { return glm::slerp(from, to, progress); };
}

/// Offsets that begin and end at zero, with `peak(i)` fading in between.
class Swings {
 public:
  template <class Peak>
  Swings(float seconds, int vibrato, Peak peak)
      : peaks_(std::max(2, static_cast<int>(vibrato * seconds)) + 1, Vec3(0)) {
    const int count = static_cast<int>(peaks_.size()) - 1;
    // The first and last entries stay zero. With 10 swings a second for 0.5 seconds, `count` is 5:
    // entries 1 to 4 get their peaks times 1, 0.8, 0.6 and 0.4, and entry 5 brings the object
    // back.
    for (int i = 0; i < count - 1; ++i) peaks_[i + 1] = peak(i) * (1 - static_cast<float>(i) / count);
  }

  Vec3 At(float progress) const {
    const float place = Clamp01(progress) * (peaks_.size() - 1);
    // At progress 1 `place` is the last index, so `index` is held one lower to leave a next entry
    // to mix with. The clamp above keeps an overshooting ease inside the table.
    const size_t index = std::min(static_cast<size_t>(place), peaks_.size() - 2);
    return glm::mix(peaks_[index], peaks_[index + 1], Eased(Ease::OutQuad, place - index));
  }

 private:
  std::vector<Vec3> peaks_;
};

Swings Punches(Vec3 amount, float seconds, int vibrato, float elasticity) {
  // An elasticity of 0 makes every other peak zero, so the object only returns to rest between
  // swings.
  return Swings(seconds, vibrato, [&](int i) { return i % 2 == 0 ? amount : -amount * Clamp01(elasticity); });
}

Swings Shakes(Vec3 amount, float seconds, int vibrato) {
  // Directions are drawn while the table is filled, so a looping shake repeats the same swings.
  return Swings(seconds, vibrato, [&](int) { return amount * Normalized(Random::InsideUnitSphere()); });
}

Tween Swing(SceneObject& object, Property<Vec3> property, float seconds, const Swings& swings) {
  const auto path = [swings](Vec3 from, float progress) { return from + swings.At(progress); };
  // Each stretch between peaks is eased in `At`; the default ease on top would crowd the swings
  // towards the start.
  return Drive(object, property, seconds, path).SetEase(Ease::Linear);
}

}  // namespace

Tween TweenMove(SceneObject& object, Vec3 position, float seconds) {
  return Drive(object, kPosition, seconds, StraightTo(position));
}

Tween TweenLocalMove(SceneObject& object, Vec3 localPosition, float seconds) {
  return Drive(object, kLocalPosition, seconds, StraightTo(localPosition));
}

Tween TweenLocalMoveAxis(SceneObject& object, int axis, float value, float seconds) {
  return Drive(object, kLocalPosition, seconds, [&object, axis, value](Vec3 from, float progress) {
    // The position is read afresh at each step, so tweens on different axes of one object can run
    // together.
    Vec3 position = object.LocalPosition();
    position[axis] = glm::mix(from[axis], value, progress);
    return position;
  });
}

Tween TweenRotate(SceneObject& object, Quat rotation, float seconds) {
  return Drive(object, kRotation, seconds, TurnTo(rotation));
}

Tween TweenLocalRotate(SceneObject& object, Quat localRotation, float seconds) {
  return Drive(object, kLocalRotation, seconds, TurnTo(localRotation));
}

Tween TweenScale(SceneObject& object, Vec3 localScale, float seconds) {
  return Drive(object, kLocalScale, seconds, StraightTo(localScale));
}

Tween TweenJump(SceneObject& object, Vec3 position, float height, int jumps, float seconds) {
  const auto path = [=](Vec3 from, float progress) {
    // Each arc runs from 0 to 1 and is highest at its middle, where 4 * 0.5 * 0.5 gives the full
    // height. With two jumps, progress 0.25 is the top of the first and 0.5 its landing.
    const float arc = glm::fract(progress * jumps);
    return glm::mix(from, position, progress) + kUp * (4 * height * arc * (1 - arc));
  };
  return Drive(object, kPosition, seconds, path).SetEase(Ease::Linear);
}

Tween TweenPunchScale(SceneObject& object, Vec3 amount, float seconds, int vibrato, float elasticity) {
  return Swing(object, kLocalScale, seconds, Punches(amount, seconds, vibrato, elasticity));
}

Tween TweenPunchPosition(SceneObject& object, Vec3 amount, float seconds, int vibrato, float elasticity) {
  return Swing(object, kLocalPosition, seconds, Punches(amount, seconds, vibrato, elasticity));
}

Tween TweenShakePosition(SceneObject& object, Vec3 amount, float seconds, int vibrato) {
  return Swing(object, kLocalPosition, seconds, Shakes(amount, seconds, vibrato));
}

Tween TweenShakeRotation(SceneObject& object, Vec3 amount, float seconds, int vibrato) {
  const auto path = [swings = Shakes(amount, seconds, vibrato)](Quat from, float progress) {
    // Multiplied on the right, the shake turns the object about its own axes, not its parent's.
    return from * FromEuler(swings.At(progress));
  };
  return Drive(object, kLocalRotation, seconds, path).SetEase(Ease::Linear);
}
