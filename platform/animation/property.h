#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/data/fields.h"

class SceneObject;

/// One thing about one object that clips drive; see `AnimationClip` for the names. Its value is up to four numbers.
/// All who animate it share it, and what they give it in a frame is mixed and then written once.
class AnimatedProperty : public std::enable_shared_from_this<AnimatedProperty> {
 public:
  /// Null when the object has no such property.
  static std::shared_ptr<AnimatedProperty> Of(SceneObject& object, const std::string& name);
  /// Writes what was given in this frame, which may run hooks.
  static void WriteAll();

  /// A value as a file has it. A rotation stays in Euler angles until `FromKey`. Throws `DataError`.
  Vec4 ReadKey(const DataNode& node);
  /// The value for what `ReadKey` gave, or for something between two such.
  Vec4 FromKey(Vec4 key) const;
  /// Whether there are values between two keys.
  bool Glides() const { return kind_ != Kind::Jumping; }
  Vec4 Mix(Vec4 from, Vec4 to, float share) const;
  /// A value that a sum of others gave, as the property takes it: a rotation is brought back to unit length.
  Vec4 Normalized(Vec4 sum) const;

  /// The value that the object has apart from overlays.
  Vec4 Underlying() const;
  /// Writes a value at once.
  void Set(Vec4 value);
  /// Gives a value that stays when nobody gives another.
  void Drive(Vec4 value);
  /// Mixes a value in for this frame alone. Call it after all `Drive`s.
  void Overlay(Vec4 value, float weight);

 private:
  enum class Kind { Numbers, Rotation, Jumping };

  bool Bind(SceneObject& object, std::string_view name);
  bool BindComponent(SceneObject& object, std::string_view type, std::string_view name);
  bool BindPart(SceneObject& object, std::string_view name);
  void BindAnyField(const Field& field);
  template <class T, class Getter, class Setter>
  bool Use(Object& target, Getter get, Setter set);
  template <class T>
  bool UseField(Object& component, const Field& field);
  void Touch();
  void Write();

  Kind kind_ = Kind::Numbers;
  Ref<Object> target_;
  std::function<Vec4()> get_;
  std::function<void(Vec4)> set_;
  std::function<Vec4(const DataNode&)> read_;

  bool touched_ = false;
  Vec4 under_{0};
  std::optional<Vec4> driven_;
  std::optional<Vec4> overlaid_;
  /// What the object made of the overlaid value that was written last, which tells whether others have changed it.
  std::optional<Vec4> shown_;
};
