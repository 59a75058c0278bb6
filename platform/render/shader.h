#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/render/graphics.h"

/// The program of shaders/<name>.vert and shaders/<name>.frag. The files leave out the version and precision lines.
class Shader {
 public:
  /// Makes that program the current one, compiling it on first use with each word of `defines` defined.
  /// Throws `DataError` when it does not compile.
  static const Shader& Use(const std::string& name, const std::string& defines = "");
  /// The same for a program whose two files have different names.
  static const Shader& Use(const std::string& vertex, const std::string& fragment, const std::string& defines);

  bool Has(std::string_view uniform) const { return Location(uniform) >= 0; }

  // For the current program. A uniform that it lacks is passed over.
  void Set(std::string_view uniform, int value) const;
  void Set(std::string_view uniform, float value) const;
  void Set(std::string_view uniform, Vec2 value) const;
  void Set(std::string_view uniform, Vec3 value) const;
  void Set(std::string_view uniform, Vec4 value) const;
  void Set(std::string_view uniform, Color value) const { Set(uniform, value.ToVec4()); }
  void Set(std::string_view uniform, const Mat4& value) const;

 private:
  void Compile(const std::string& vertex, const std::string& fragment, const std::string& defines);
  int Location(std::string_view uniform) const;

  GlObject program_{GlObject::Kind::Program};
  mutable std::map<std::string, int, std::less<>> locations_;
};
