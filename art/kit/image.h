#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "art/kit/palette.h"

namespace art {

/// Colours with straight (not premultiplied) alpha, in rows from the top.
class Image {
 public:
  Image(int width, int height, Color color = Color(0));

  int Width() const { return width_; }
  int Height() const { return height_; }
  Color& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Color& At(int x, int y) const { return pixels_[y * width_ + x]; }

  /// Sets each pixel to `color` of its centre's uv, or to the mean of `samples` squared points in it.
  /// `color` is called from several threads.
  Image& Fill(const std::function<Color(vec2 uv)>& color, int samples = 1);

  /// Writes 8-bit RGBA, clamped.
  void WritePng(const std::filesystem::path& path) const;

 private:
  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace art
