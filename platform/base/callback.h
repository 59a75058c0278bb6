#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/base/object.h"

/// Says which callback is meant: a method of an object. Lambdas have an owner at most.
struct CallbackId {
  Handle owner;
  std::array<char, 2 * sizeof(void*)> method{};

  template <class Method>
  static CallbackId Of(const Object* owner, const Method& method) {
    CallbackId id{owner->GetHandle()};
    if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(id.method.data(), &method, sizeof method);
    return id;
  }

  bool OwnerIsGone() const { return owner != Handle() && !owner.Find(); }
  friend bool operator==(const CallbackId&, const CallbackId&) = default;
};

/// Code to run later. Calling an empty callback, or one whose owner is gone, does nothing.
///
///     Action a = {this, &Tool::Hide};           // a method
///     Action b = {this, [this] { Hide(); }};    // a lambda that needs its owner
///     Action c = [tool] { if (tool) ... };      // no owner: captures handles, never `this`
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires(!std::same_as<Function, Callback> && std::is_invocable_v<Function&, Args...>) Callback(Function function)
      : function_(std::move(function)) {}

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : id_(CallbackId::Of(owner, function)) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
    } else {
      function_ = std::move(function);
    }
  }

  explicit operator bool() const { return function_ && !id_.OwnerIsGone(); }
  void operator()(Args... args) const {
    if (*this) function_(std::forward<Args>(args)...);
  }
  const CallbackId& Id() const { return id_; }

 private:
  std::function<void(Args...)> function_;
  CallbackId id_;
};

using Action = Callback<>;

/// A list of callbacks, called in the order they were connected. Those whose owner is gone drop out.
template <class... Args>
class Signal {
 public:
  /// Connecting the same method twice calls it twice.
  void Connect(Callback<Args...> callback) {
    std::erase_if(callbacks_, [](const auto& old) { return !old; });
    callbacks_.push_back(std::move(callback));
  }
  template <class Owner, class Function>
  void Connect(Owner* owner, Function function) {
    Connect(Callback<Args...>(owner, std::move(function)));
  }

  /// Removes one connection of this method, if there is any.
  template <class Method>
  void Disconnect(const Object* owner, Method method) {
    if (const auto found = Find(CallbackId::Of(owner, method)); found != callbacks_.end()) callbacks_.erase(found);
  }
  /// Removes everything that `owner` connected.
  void Disconnect(const Object* owner) {
    std::erase_if(callbacks_, [&](const auto& callback) { return callback.Id().owner == owner->GetHandle(); });
  }
  void DisconnectAll() { callbacks_.clear(); }

  template <class Method>
  bool IsConnected(const Object* owner, Method method) const {
    return Find(CallbackId::Of(owner, method)) != callbacks_.end();
  }
  bool HasListeners() const {
    for (const auto& callback : callbacks_) {
      if (callback) return true;
    }
    return false;
  }

  /// Calls those who were connected when the call began. An exception ends it and reaches the caller.
  void Emit(Args... args) const {
    for (const auto& callback : std::vector(callbacks_)) callback(args...);
  }

 private:
  auto Find(const CallbackId& id) const {
    auto at = callbacks_.begin();
    while (at != callbacks_.end() && at->Id() != id) ++at;
    return at;
  }

  std::vector<Callback<Args...>> callbacks_;
};
