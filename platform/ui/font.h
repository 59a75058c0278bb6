#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/base/rect.h"
#include "platform/data/asset.h"

class Texture;

/// A typeface, <path>.ttf. Its letters are kept as distance fields, which stay sharp at any size and give
/// outlines for nothing. Lengths are in ems. The fields of the printable ASCII letters are drawn ahead on a thread of
/// their own, since drawing one takes about a millisecond; each is laid into the atlas when it is first asked for, so
/// that where a letter lies does not depend on how soon that thread was done.
class Font : public Asset {
 public:
  /// How far from a letter's edge the field reaches. Its alpha is 1 that far inside, 0.5 on the edge, 0 that far out.
  static constexpr float kSpread = 0.2f;

  struct Glyph {
    Rect box;  ///< From the pen's place on the baseline. Empty for a blank.
    Rect uv;
  };

  static std::shared_ptr<Font> Read(const std::string& path);
  static const std::shared_ptr<Font>& Default();
  ~Font() override;

  float Advance(char32_t letter) const;
  float CapitalHeight();
  /// Lays the letter into the atlas when it is first asked for.
  const Glyph& GlyphOf(char32_t letter);
  /// White, with the fields in its alpha.
  const Texture& Atlas() const { return *atlas_; }
  /// A place in the atlas that is opaque, so that plain shapes are drawn in one batch with text.
  static constexpr Vec2 kSolidUv{0.002f};

 private:
  struct Face;
  struct Field;
  struct DrawnAhead;
  Font();
  Glyph Lay(const Field& field);

  std::unique_ptr<Face> face_;
  std::unique_ptr<DrawnAhead> ahead_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  glm::ivec2 pen_{0};
  int shelfHeight_ = 0;
};
