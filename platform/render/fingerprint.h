#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

/// Tells one state of a mesh's or texture's contents from every other in a run. It is new when its owner is made or
/// copied, and when the owner renews it on a change; an address and a count of changes could both come back.
class Stamp {
 public:
  Stamp() : value_(Next()) {}
  Stamp(const Stamp&) : Stamp() {}
  Stamp& operator=(const Stamp&) = delete;

  uint64_t Value() const { return value_; }
  void Renew() { value_ = Next(); }

 private:
  static uint64_t Next() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
  }

  uint64_t value_;
};

/// All that goes into a picture, in the order given, so that drawing it again can be skipped when nothing did change.
/// Two are equal only if the same values were added to both.
class Fingerprint {
 public:
  /// A value of plain bytes with no padding between them: a number, vector, matrix or colour.
  template <class T>
  requires std::is_trivially_copyable_v<T> Fingerprint& Add(const T& value) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    bytes_.insert(bytes_.end(), bytes, bytes + sizeof value);
    return *this;
  }
  Fingerprint& Add(std::string_view text) {
    Add(text.size());
    const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
    bytes_.insert(bytes_.end(), bytes, bytes + text.size());
    return *this;
  }

  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;

 private:
  std::vector<std::byte> bytes_;
};
