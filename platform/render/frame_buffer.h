#pragma once

#include <memory>

#include "platform/render/bitmap.h"
#include "platform/render/graphics.h"

/// Colour and depth to draw into.
class FrameBuffer {
 public:
  FrameBuffer(glm::ivec2 size, bool multisampled);

  glm::ivec2 Size() const { return size_; }
  /// Sends the next draw calls here, over the whole size.
  void Bind() const;
  /// Copies the picture into a rectangle of another frame buffer; 0 is the window's. Swapped corners flip it.
  void CopyTo(uint32_t target, glm::ivec2 from, glm::ivec2 to) const;
  Bitmap Read() const;

 private:
  void BindForReading() const;

  glm::ivec2 size_;
  GlObject frame_{GlObject::Kind::Framebuffer};
  GlObject color_{GlObject::Kind::Renderbuffer};
  GlObject depth_{GlObject::Kind::Renderbuffer};
  std::unique_ptr<FrameBuffer> resolved_;  ///< Only when multisampled.
};
