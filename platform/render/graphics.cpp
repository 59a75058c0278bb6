/*
 * Makes OpenGL objects on first use and deletes them, as long as the context they were made in is
 * the current one. Each remembers the number of its context, so an id left from an earlier one is
 * neither reused nor deleted.
 */
#include <stdexcept>

#include "platform/render/gl.h"

void GlObject::Release() {
  if (!Exists()) return;
  // Makes Exists false, so a second Release does nothing and the next Id makes a new object.
  context_ = 0;
  switch (kind_) {
    case Kind::Buffer:
      glDeleteBuffers(1, &id_);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &id_);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &id_);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id_);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &id_);
      break;
    case Kind::Program:
      glDeleteProgram(id_);
      break;
  }
}

uint32_t GlObject::Id() const {
  if (Exists()) return id_;
  if (!Graphics::IsAvailable()) throw std::logic_error("There is no graphics context to draw with");
  switch (kind_) {
    case Kind::Buffer:
      glGenBuffers(1, &id_);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id_);
      break;
    case Kind::Texture:
      glGenTextures(1, &id_);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id_);
      break;
    case Kind::Program:
      id_ = glCreateProgram();
      break;
  }
  context_ = Graphics::context_;
  return id_;
}
