/*
 * Gives clips one way to read and write any property of an object, as a Vec4 through the closures
 * get_, set_ and read_. Of finds the property by name and shares one instance among all who ask
 * for it. During a frame, Drive and Overlay only note values and put the property in the list
 * `touched`; WriteAll then writes each listed property once. An overlaid property lists itself
 * again, so that the next frame can put back what was beneath.
 */
#include "platform/animation/property.h"

#include <charconv>

#include "platform/data/types.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace {

constexpr std::string_view kShapePrefix = "shape";

/// Those that were given a value in this frame, or were overlaid in the last.
std::vector<std::shared_ptr<AnimatedProperty>> touched;

template <class T>
Vec4 ToNumbers(const T& value) {
  if constexpr (std::same_as<T, Quat>) {
    return {value.x, value.y, value.z, value.w};
  } else if constexpr (std::same_as<T, Color>) {
    return value.ToVec4();
  } else if constexpr (std::is_arithmetic_v<T>) {
    // A lone number fills all four places; only x is read back.
    return Vec4(value);
  } else {
    Vec4 numbers(0);
    for (int i = 0; i < T::length(); ++i) numbers[i] = value[i];
    return numbers;
  }
}

template <class T>
T FromNumbers(Vec4 numbers) {
  if constexpr (std::same_as<T, Quat>) {
    return Quat(numbers.w, Vec3(numbers));
  } else if constexpr (std::same_as<T, Color>) {
    return Color::FromVec4(numbers);
  } else if constexpr (std::is_arithmetic_v<T>) {
    // Whole numbers are rounded, not cut off: 1.4 gives 1 and 1.6 gives 2.
    return std::is_integral_v<T> ? std::round(numbers.x) : numbers.x;
  } else {
    return T(numbers);
  }
}

/// `name` is the shape's own, or its number. -1 when there is none such.
int FindShape(const SkinnedMeshRenderer& renderer, std::string_view name) {
  int shape = renderer.BlendShapeIndex(name);
  // A name that is no number leaves `shape` negative, as from_chars then does not write to it.
  if (shape < 0) std::from_chars(name.begin(), name.end(), shape);
  return shape < renderer.BlendShapeCount() ? shape : -1;
}

}  // namespace

std::shared_ptr<AnimatedProperty> AnimatedProperty::Of(SceneObject& object, const std::string& name) {
  static std::map<std::pair<int, std::string>, std::weak_ptr<AnimatedProperty>> known;
  static size_t sizeAtLastSweep = 0;
  // Sweeping only once the map has more than doubled keeps the cost low: after a sweep that leaves
  // 100 entries, the next comes when there are more than 200.
  if (known.size() > 2 * sizeAtLastSweep) {
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    sizeAtLastSweep = known.size();
  }
  // The map holds weak pointers, so a property lives only as long as somebody uses it.
  std::weak_ptr<AnimatedProperty>& entry = known[{object.InstanceId(), name}];
  if (!entry.expired()) return entry.lock();
  const auto property = std::make_shared<AnimatedProperty>();
  // The whole name is tried first; only then is its end taken for a part such as ".x".
  if (!property->Bind(object, name) && !property->BindPart(object, name)) return nullptr;
  entry = property;
  return property;
}

template <class T, class Getter, class Setter>
bool AnimatedProperty::Use(Object& target, Getter get, Setter set) {
  constexpr bool kIsRotation = std::same_as<T, Quat>;
  kind_ = kIsRotation ? Kind::Rotation : std::same_as<T, bool> ? Kind::Jumping : Kind::Numbers;
  // The closures may hold raw pointers into the target, so target_ must be tested before they are
  // called.
  target_ = target;
  get_ = [get] { return ToNumbers<T>(get()); };
  set_ = [set](Vec4 numbers) { set(FromNumbers<T>(numbers)); };
  // A rotation is read as three Euler angles, whereas get_ and set_ deal in quaternions. What
  // ReadKey gives must therefore pass through FromKey before it is mixed with or written as a
  // value.
  read_ = [](const DataNode& node) { return ToNumbers(ReadValue<std::conditional_t<kIsRotation, Vec3, T>>(node)); };
  return true;
}

template <class T>
bool AnimatedProperty::UseField(Object& component, const Field& field) {
  T* value = field.As<T>();
  const auto get = [value] { return *value; };
  // As gives null for a field of another type, and then Use is not reached.
  return value && Use<T>(component, get, [value](T next) { *value = next; });
}

bool AnimatedProperty::Bind(SceneObject& object, std::string_view name) {
  const auto use = [&]<class T, class Class>(T (Class::*get)() const, void (Class::*set)(T)) {
    return Use<T>(object, std::bind_front(get, &object), std::bind_front(set, &object));
  };
  if (name == "position") return use(&Transform::LocalPosition, &Transform::SetLocalPosition);
  if (name == "rotation") return use(&Transform::LocalRotation, &Transform::SetLocalRotation);
  if (name == "scale") return use(&Transform::LocalScale, &Transform::SetLocalScale);
  if (name == "active") return use(&SceneObject::IsActive, &SceneObject::SetActive);

  // The first dot ends the component's type. "Light.color.x" thus looks for a field "color.x", and
  // when that fails BindPart cuts at the last dot.
  const size_t dot = name.find('.');
  if (dot == name.npos) return false;
  if (name.substr(0, dot) != kShapePrefix) return BindComponent(object, name.substr(0, dot), name.substr(dot + 1));
  auto* renderer = object.GetComponent<SkinnedMeshRenderer>();
  const int shape = renderer ? FindShape(*renderer, name.substr(dot + 1)) : -1;
  return shape >= 0 && Use<float>(*renderer, std::bind_front(&SkinnedMeshRenderer::BlendShapeWeight, renderer, shape),
                                  std::bind_front(&SkinnedMeshRenderer::SetBlendShapeWeight, renderer, shape));
}

bool AnimatedProperty::BindComponent(SceneObject& object, std::string_view type, std::string_view name) {
  // Compares the name of each component's dynamic type; the first match is taken.
  const auto found =
      std::ranges::find(object.Components(), type, [](auto* one) { return Types::NameOf(typeid(*one)); });
  if (found == object.Components().end()) return false;
  Component& component = **found;
  if (name == "enabled") {
    return Use<bool>(component, std::bind_front(&Component::IsEnabled, &component),
                     std::bind_front(&Component::SetEnabled, &component));
  }
  const Fields fields = Fields::Of(component);
  const Field* field = fields.Find(name);
  if (!field) return false;
  // Tries the types in turn and stops at the first that the field has.
  const auto useAny = [&]<class... T>() { return (UseField<T>(component, *field) || ...); };
  if (!useAny.operator()<bool, int, float, Vec2, Vec3, Vec4, Quat, Color>()) {
    target_ = component;
    BindAnyField(*field);
  }
  return true;
}

// The value is a place in the list of all that the field has been keyed to, which begins with what it held.
void AnimatedProperty::BindAnyField(const Field& field) {
  struct Choices {
    std::vector<DataNode> nodes;
    int current = 0;
  };
  const auto choices = std::make_shared<Choices>(std::vector{field.type->write(field.address)});
  kind_ = Kind::Jumping;
  get_ = [choices] { return Vec4(choices->current); };
  // The field is captured by copy, because the Fields that it was found in end with BindComponent.
  set_ = [choices, field](Vec4 place) {
    choices->current = place.x;
    field.type->read(field.address, choices->nodes[choices->current], Linker());
  };
  read_ = [choices](const DataNode& node) {
    choices->nodes.push_back(node);
    // Place 0 is the value found when binding, so the first key read gets place 1. Nodes are only
    // ever added, which keeps earlier places valid.
    return Vec4(choices->nodes.size() - 1);
  };
}

bool AnimatedProperty::BindPart(SceneObject& object, std::string_view name) {
  const size_t dot = name.rfind('.');
  const size_t part =
      dot != name.npos && dot + 2 == name.size() ? std::string_view("xyza").find(name.back()) : name.npos;
  // Rotations are refused, since their numbers are parts of a quaternion and not angles. Bind has
  // by now set get_ and set_ for the whole value, which the closures below copy before Use
  // replaces them.
  if (part == name.npos || !Bind(object, name.substr(0, dot)) || kind_ != Kind::Numbers) return false;
  const auto getPart = [get = get_, part] { return get()[part]; };
  return Use<float>(*target_, getPart, [get = get_, set = set_, part](float value) {
    // The whole is read afresh at each write, so the other parts keep what they have.
    Vec4 whole = get();
    whole[part] = value;
    set(whole);
  });
}

Vec4 AnimatedProperty::ReadKey(const DataNode& node) { return read_(node); }

Vec4 AnimatedProperty::FromKey(Vec4 key) const { return kind_ == Kind::Rotation ? ToNumbers(FromEuler(key)) : key; }

Vec4 AnimatedProperty::Mix(Vec4 from, Vec4 to, float share) const {
  if (share == 1) return to;
  if (kind_ == Kind::Rotation) return ToNumbers(Slerp(FromNumbers<Quat>(from), FromNumbers<Quat>(to), share));
  // Share 0.4 still gives `from`, and 0.5 gives `to`.
  if (kind_ == Kind::Jumping) return share < 0.5f ? from : to;
  return glm::mix(from, to, share);
}

Vec4 AnimatedProperty::Normalized(Vec4 sum) const {
  // A sum of length zero is left alone, as it has no direction to normalize to.
  return kind_ == Kind::Rotation && glm::length(sum) > 0 ? glm::normalize(sum) : sum;
}

Vec4 AnimatedProperty::Underlying() const {
  if (!target_) return under_;
  const Vec4 present = get_();
  // When the object still shows the last overlay, the value beneath is the stored one; otherwise
  // somebody has changed it and the present value counts. With 1 beneath an overlay of 3, reading
  // 3 gives 1, but reading 5 gives 5.
  return shown_ == present ? under_ : present;
}

void AnimatedProperty::Set(Vec4 value) {
  if (target_) set_(value);
}

void AnimatedProperty::Touch() {
  // The flag keeps a property from being listed twice, and the shared pointer keeps it alive until
  // it is written.
  if (!std::exchange(touched_, true)) touched.push_back(shared_from_this());
}

void AnimatedProperty::Drive(Vec4 value) {
  Touch();
  driven_ = value;
}

void AnimatedProperty::Overlay(Vec4 value, float weight) {
  Touch();
  // Overlays build on each other: driven to 10, then overlaid with 20 and 0 at weight 0.5 each, it
  // goes to 15 and then 7.5. A Drive after the first Overlay would not enter that mix.
  overlaid_ = Mix(overlaid_.value_or(driven_.value_or(Underlying())), value, weight);
}

void AnimatedProperty::Write() {
  touched_ = false;
  // Both are emptied before anything is written, so this frame's values do not leak into the next.
  const std::optional<Vec4> driven = std::exchange(driven_, std::nullopt);
  const std::optional<Vec4> overlaid = std::exchange(overlaid_, std::nullopt);
  if (!target_) return;
  // Underlying compares with shown_, so this must come before the write and the reset.
  under_ = driven.value_or(Underlying());
  // An unchanged value is not written, which spares the object's setter.
  if (const Vec4 value = overlaid.value_or(under_); value != get_()) set_(value);
  shown_.reset();
  // The setter may run hooks that destroy the target, hence the second test.
  if (overlaid && target_) {
    // Read back rather than copied from `value`, because the object may hold it differently, as a
    // rounded integer does.
    shown_ = get_();
    // To be put back in the next frame, unless it is overlaid again.
    Touch();
  }
}

void AnimatedProperty::WriteAll() {
  // The list is emptied first, so a Touch during Write goes into the next frame's list and not
  // into the one being walked.
  for (const auto& property : std::exchange(touched, {}))
    RunGuarded(property->target_.Get(), [&] { property->Write(); });
}
