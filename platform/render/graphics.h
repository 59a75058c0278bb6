#pragma once

#include <cstdint>

/// The state of the graphics context. Without one, everything but drawing still works.
class Graphics {
 public:
  static bool IsAvailable() { return context_ != 0; }
  /// Whether a GPU draws, so that multisampling is cheap.
  static bool IsAccelerated() { return accelerated_; }

 private:
  friend class GlObject;
  friend class Window;

  static inline int context_ = 0;  ///< Differs for each context of a run.
  static inline bool accelerated_ = false;
};

/// Owns an object of the graphics context, made on first use. A copy is a new, empty object.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit GlObject(Kind kind) : kind_(kind) {}
  GlObject(const GlObject& other) : kind_(other.kind_) {}
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Release(); }

  /// False until `Id` has made the object in the current context.
  bool Exists() const { return context_ != 0 && context_ == Graphics::context_; }
  uint32_t Id() const;
  /// Deletes the object; `Id` makes a new one.
  void Release();

 private:
  Kind kind_;
  mutable uint32_t id_ = 0;
  mutable int context_ = 0;
};
