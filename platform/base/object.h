#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <typeinfo>

class Object;

/// An untyped reference to an `Object`. Code uses `Ref<T>`.
struct Handle {
  uint32_t index = 0;  ///< 0 is the slot that never holds an object.
  uint32_t generation = 0;

  /// Null once the object is gone.
  Object* Find() const;
  friend bool operator==(const Handle&, const Handle&) = default;
};

/// Something that may end while others still remember it: a scene, a scene object, a component.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Handle GetHandle() const { return handle_; }
  /// Unique in a run, and the same from run to run.
  int InstanceId() const { return instanceId_; }
  /// Where the object is, for the log.
  virtual std::string Path() const;

 protected:
  /// Turns every reference to this object false, ahead of the release of its memory.
  void Retire();

 private:
  Handle handle_;
  int instanceId_;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// How an object is kept beyond the current call. It is false once the object is gone, and using it then throws.
/// `T` needs to be complete only where a reference is made from an object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), handle_(object ? object->GetHandle() : Handle()) {}
  Ref(T& object) : Ref(&object) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : object_(other.Get()), handle_(other.GetHandle()) {}

  /// Null when empty or gone.
  T* Get() const { return *this ? object_ : nullptr; }
  T& operator*() const {
    if (!*this) ThrowEmptyRef(typeid(T*));
    return *object_;
  }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return handle_.Find() != nullptr; }

  Handle GetHandle() const { return handle_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.handle_.Find() == b.handle_.Find(); }

 private:
  T* object_ = nullptr;
  Handle handle_;
};

void ReportFailure(const Object* culprit, const std::exception& error);

/// Runs game code on behalf of the frame: an exception is logged with the path of `culprit`, and the frame goes on.
template <class Work>
void RunGuarded(const Object* culprit, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ReportFailure(culprit, error);
  }
}
