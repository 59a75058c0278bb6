#pragma once

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "platform/base/color.h"

/// Red, green, blue and straight alpha, a byte each.
using Pixel = glm::u8vec4;

inline Pixel ToPixel(Color color) { return Pixel(glm::clamp(color.ToVec4(), 0.0f, 1.0f) * 255.0f + 0.5f); }
inline Color ToColor(Pixel pixel) { return Color::FromVec4(Vec4(pixel) * (1.0f / 255)); }
/// The product, channel by channel.
inline Pixel Modulate(Pixel a, Pixel b) { return glm::uvec4(a) * glm::uvec4(b) / unsigned{UINT8_MAX}; }

/// The pixels from `min` up to but not including `end`.
struct PixelRect {
  glm::ivec2 min{0};
  glm::ivec2 end{0};

  bool IsEmpty() const { return end.x <= min.x || end.y <= min.y; }
  /// Grows to hold `other` too.
  void Include(const PixelRect& other) {
    if (!other.IsEmpty()) *this = IsEmpty() ? other : PixelRect{glm::min(min, other.min), glm::max(end, other.end)};
  }
};

/// A picture in memory, in rows from the top. Texture coordinates count from the top left too.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear);

  /// These throw `DataError`, calling the content `fileName`. An SVG is drawn to fit `size`, if one is given.
  static Bitmap DecodePng(const std::string& content, const std::string& fileName);
  /// A PNG, a JPEG or any other kind of picture that the platform reads, told by its content.
  static Bitmap DecodeAny(const std::string& content, const std::string& fileName);
  static Bitmap DecodeSvg(const std::string& content, const std::string& fileName, glm::ivec2 size = {0, 0});
  /// Makes the file's folder if need be. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  glm::ivec2 Size() const { return size_; }

  Pixel& At(int x, int y) { return pixels_[y * size_.x + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * size_.x + x]; }
  Pixel* Data() { return pixels_.data(); }
  const Pixel* Data() const { return pixels_.data(); }

  /// Blends the four pixels around `uv`, which is clamped to the edges.
  Color Sample(Vec2 uv) const;
  /// The pixel that would be `at` there if the picture had `size`.
  Pixel Stretched(glm::ivec2 at, glm::ivec2 size) const {
    if (size == size_) return At(at.x, at.y);
    return pixels_.size() == 1 ? pixels_.front() : ToPixel(Sample((Vec2(at) + 0.5f) / Vec2(size)));
  }
  Bitmap Resized(glm::ivec2 size) const;

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  glm::ivec2 size_{0};
  std::vector<Pixel> pixels_;
};
