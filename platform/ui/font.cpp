#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "platform/render/texture.h"

namespace {

constexpr int kAtlasSide = 1024;
constexpr int kSolidSide = 4;
constexpr int kTexelsPerEm = 60;
/// Letters are drawn this many times finer than the atlas, to find their edges.
constexpr int kFineness = 5;
constexpr int kSpreadTexels = static_cast<int>(Font::kSpread * kTexelsPerEm);

/// Whether a pixel of a drawn letter is inked; those beyond the bitmap are not.
bool IsInked(const FT_Bitmap& bitmap, int x, int y) {
  const bool within = x >= 0 && y >= 0 && x < static_cast<int>(bitmap.width) && y < static_cast<int>(bitmap.rows);
  return within && bitmap.buffer[y * bitmap.pitch + x] > UINT8_MAX / 2;
}

/// The points where ink meets blank, in texels.
std::vector<Vec2> EdgePoints(const FT_Bitmap& bitmap) {
  std::vector<Vec2> points;
  for (int y = 0; y <= static_cast<int>(bitmap.rows); ++y) {
    for (int x = 0; x <= static_cast<int>(bitmap.width); ++x) {
      const bool inked = IsInked(bitmap, x, y);
      if (inked != IsInked(bitmap, x - 1, y)) points.push_back(Vec2(x, y + 0.5f) / float{kFineness});
      if (inked != IsInked(bitmap, x, y - 1)) points.push_back(Vec2(x + 0.5f, y) / float{kFineness});
    }
  }
  return points;
}

void DrawField(const FT_Bitmap& letter, const PixelRect& cell, Bitmap& atlas) {
  const glm::ivec2 size = cell.end - cell.min;
  std::vector<float> nearest(size.x * size.y, kSpreadTexels * kSpreadTexels);
  for (const Vec2 edge : EdgePoints(letter)) {
    // The letter lies a spread from the cell's corner, so the reach of its point begins at the point's own numbers.
    const glm::ivec2 from(edge);
    const glm::ivec2 end = glm::min(from + 2 * kSpreadTexels + 1, size);
    for (int y = from.y; y < end.y; ++y) {
      for (int x = from.x; x < end.x; ++x) {
        const Vec2 way = Vec2(x, y) + (0.5f - kSpreadTexels) - edge;
        nearest[y * size.x + x] = std::min(nearest[y * size.x + x], glm::dot(way, way));
      }
    }
  }
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::ivec2 fine = (glm::ivec2(x, y) - kSpreadTexels) * kFineness + kFineness / 2;
      const float depth = std::sqrt(nearest[y * size.x + x]) * (IsInked(letter, fine.x, fine.y) ? 1 : -1);
      atlas.At(cell.min.x + x, cell.min.y + y) = ToPixel(kWhite.WithAlpha(0.5f + depth / (2 * kSpreadTexels)));
    }
  }
}

}  // namespace

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font::Font() : face_(std::make_unique<Face>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Read(const std::string& path) {
  const std::string file = path + ".ttf";
  std::shared_ptr<Font> font(new Font);
  Face& face = *font->face_;
  if (FT_Init_FreeType(&face.library) || FT_New_Face(face.library, Assets::File(file).c_str(), 0, &face.face) ||
      FT_Set_Pixel_Sizes(face.face, 0, kTexelsPerEm * kFineness)) {
    throw DataError(file + ": not a usable font");
  }
  Bitmap atlas(kAtlasSide, kAtlasSide, kWhite.WithAlpha(0));
  for (int i = 0; i < kSolidSide * kSolidSide; ++i) atlas.At(i % kSolidSide, i / kSolidSide) = ToPixel(kWhite);
  font->atlas_ = std::make_shared<Texture>(std::move(atlas));
  font->pen_.x = font->shelfHeight_ = kSolidSide + 1;
  return font;
}

const std::shared_ptr<Font>& Font::Default() {
  static const auto font = Assets::Load<Font>("fonts/Quicksand-Bold");
  return font;
}

float Font::Advance(char32_t letter) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, letter), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face_->face->units_per_EM;
}

float Font::CapitalHeight() { return GlyphOf('H').box.max.y - kSpread; }

const Font::Glyph& Font::GlyphOf(char32_t letter) {
  const auto [entry, isNew] = glyphs_.try_emplace(letter);
  Glyph& glyph = entry->second;
  if (!isNew || FT_Load_Char(face_->face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return glyph;
  const FT_GlyphSlot slot = face_->face->glyph;
  if (slot->bitmap.width == 0) return glyph;

  const glm::ivec2 size = glm::ivec2(slot->bitmap.width, slot->bitmap.rows) / kFineness + 1 + 2 * kSpreadTexels;
  if (pen_.x + size.x > kAtlasSide) pen_ = {0, pen_.y + std::exchange(shelfHeight_, 0)};
  if (pen_.y + size.y > kAtlasSide) throw std::length_error(ResourcePath() + " has no room for another letter");
  const PixelRect cell{pen_, pen_ + size};
  pen_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  DrawField(slot->bitmap, cell, atlas_->Edit(cell));

  const Vec2 topLeft =
      Vec2(slot->bitmap_left, slot->bitmap_top) / float{kTexelsPerEm * kFineness} + Vec2(-kSpread, kSpread);
  const Vec2 extent = Vec2(size) / float{kTexelsPerEm};
  glyph.box = {topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};
  glyph.uv = {Vec2(cell.min.x, cell.end.y) / float{kAtlasSide}, Vec2(cell.end.x, cell.min.y) / float{kAtlasSide}};
  return glyph;
}
