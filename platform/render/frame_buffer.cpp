/*
 * Holds colour and depth in renderbuffers, to draw into, copy and read back. A multisampled buffer
 * owns a second one with single samples, and BindForReading resolves into that first, because
 * glReadPixels cannot read a multisampled buffer. CopyTo and Read change which frame buffers are
 * bound, so Bind must be called again before more is drawn here.
 */
#include "platform/render/frame_buffer.h"

#include "platform/render/gl.h"

namespace {

constexpr int kSamples = 4;

}  // namespace

FrameBuffer::FrameBuffer(glm::ivec2 size, bool multisampled) : size_(size) {
  // Made before the bind below, since its constructor binds a frame of its own.
  if (multisampled) resolved_ = std::make_unique<FrameBuffer>(size, false);
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.Id());
  const auto attach = [&](const GlObject& buffer, GLenum format, GLenum place) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisampled ? kSamples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.Id());
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void FrameBuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.Id());
  glViewport(0, 0, size_.x, size_.y);
}

void FrameBuffer::CopyTo(uint32_t target, glm::ivec2 from, glm::ivec2 to) const {
  BindForReading();
  // Must follow BindForReading, which may bind resolved_ as the draw target.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glBlitFramebuffer(0, 0, size_.x, size_.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap FrameBuffer::Read() const {
  BindForReading();
  Bitmap picture(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
  // OpenGL gives the bottom row first. Of 5 rows, 0 and 4 change places, then 1 and 3, and the
  // middle one stays.
  for (int y = 0; y < size_.y / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size_.x, &picture.At(0, size_.y - 1 - y));
  }
  return picture;
}

void FrameBuffer::BindForReading() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.Id());
  if (!resolved_) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_->frame_.Id());
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  resolved_->BindForReading();
}
