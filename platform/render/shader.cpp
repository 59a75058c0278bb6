/*
 * Builds shader programs from asset files on demand and sets their uniforms. `Use` finds or
 * compiles a program by its two file names and its defines, then makes it current. The setters go
 * through `Location`, which remembers what the driver answered. They write to whichever program is
 * current, so `Use` must come before them.
 */
#include "platform/render/shader.h"

#include <array>
#include <sstream>

#include "platform/data/asset.h"
#include "platform/render/gl.h"
#include "platform/storage/files.h"

namespace {

using Message = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum kind, const std::string& file, const std::string& defines) {
  std::string source = "#version 300 es\nprecision highp float;\n";
  std::istringstream words(defines);
  for (std::string word; words >> word;) source += "#define " + word + "\n";
  // Restarts the line count, so that the compiler's messages give the file's own lines despite the
  // version, precision and define lines put before it.
  source += "#line 1\n" + ReadFile(Assets::File(file));

  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint compiled = 0;
  Message message{};
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(stage, message.size(), nullptr, message.data());
  glAttachShader(program, stage);
  // Only marks the stage: being attached, it lives until the program lets go of it.
  glDeleteShader(stage);
  if (!compiled) throw DataError(file + ": " + message.data());
}

}  // namespace

const Shader& Shader::Use(const std::string& name, const std::string& defines) { return Use(name, name, defines); }

const Shader& Shader::Use(const std::string& vertex, const std::string& fragment, const std::string& defines) {
  static std::map<std::array<std::string, 3>, Shader> programs;
  // The defines are compared as text, so the same words in another order make a second program.
  // Map entries stay in place, which keeps earlier references valid.
  Shader& shader = programs[{vertex, fragment, defines}];
  if (!shader.program_.Exists())
    shader.Compile("shaders/" + vertex + ".vert", "shaders/" + fragment + ".frag", defines);
  glUseProgram(shader.program_.Id());
  return shader;
}

void Shader::Compile(const std::string& vertex, const std::string& fragment, const std::string& defines) {
  const GLuint program = program_.Id();
  // Locations belong to one linked program and may differ in the next.
  locations_.clear();
  AttachStage(program, GL_VERTEX_SHADER, vertex, defines);
  AttachStage(program, GL_FRAGMENT_SHADER, fragment, defines);
  glLinkProgram(program);
  GLint linked = 0;
  Message message{};
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  if (!linked) throw DataError(fragment + ": " + message.data());
}

int Shader::Location(std::string_view uniform) const {
  if (const auto found = locations_.find(uniform); found != locations_.end()) return found->second;
  const std::string name(uniform);
  // A -1 for a missing uniform is kept as well, so the driver is asked once for each name.
  return locations_[name] = glGetUniformLocation(program_.Id(), name.c_str());
}

void Shader::Set(std::string_view uniform, int value) const { glUniform1i(Location(uniform), value); }

void Shader::Set(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }

void Shader::Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }

void Shader::Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }

void Shader::Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }

void Shader::Set(std::string_view uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}
