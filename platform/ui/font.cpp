#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <pthread.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "platform/render/texture.h"

namespace {

constexpr int kAtlasSide = 1024;
constexpr int kSolidSide = 4;
constexpr int kTexelsPerEm = 60;
/// Letters are drawn this many times finer than the atlas, to find their edges.
constexpr int kFineness = 5;
constexpr int kSpreadTexels = static_cast<int>(Font::kSpread * kTexelsPerEm);

/// The fonts' drawing threads that may still run. Whoever joins one holds the lock.
struct DrawingThreads {
  std::mutex lock;
  std::set<std::jthread*> threads;
};

/// Never destroyed, since fonts that the assets keep go after the statics of this file.
DrawingThreads& Drawing() {
  static auto* const drawing = new DrawingThreads;
  return *drawing;
}

/// A forked process has none of its parent's threads, and would wait for ever to join one. So they end before a fork,
/// and the letters that they had not drawn yet are drawn when they are first asked for.
void EndDrawingBeforeFork() {
  Drawing().lock.lock();
  for (std::jthread* thread : Drawing().threads) {
    thread->request_stop();
    if (thread->joinable()) thread->join();
  }
}
void GoOnAfterFork() { Drawing().lock.unlock(); }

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

Bitmap DrawField(const FT_Bitmap& letter) {
  const glm::ivec2 size = glm::ivec2(letter.width, letter.rows) / kFineness + 1 + 2 * kSpreadTexels;
  Bitmap field(size.x, size.y);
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
      field.At(x, y) = ToPixel(kWhite.WithAlpha(0.5f + depth / (2 * kSpreadTexels)));
    }
  }
  return field;
}

}  // namespace

/// A letter's distance field, ready to be laid into the atlas.
struct Font::Field {
  Bitmap texels;         ///< None for a blank, or a letter that the face lacks.
  glm::ivec2 corner{0};  ///< The drawing's top left from the pen, upwards, in the finer pixels it was drawn in.
};

/// Each thread draws with a face of its own.
struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }

  /// False when the file is not a usable font.
  bool Open(const std::filesystem::path& file) {
    return !FT_Init_FreeType(&library) && !FT_New_Face(library, file.c_str(), 0, &face) &&
           !FT_Set_Pixel_Sizes(face, 0, kTexelsPerEm * kFineness);
  }
  Field Draw(char32_t letter) const {
    if (FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return {};
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.width == 0) return {};
    return {DrawField(slot->bitmap), {slot->bitmap_left, slot->bitmap_top}};
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

struct Font::DrawnAhead {
  ~DrawnAhead() {
    const std::scoped_lock lock(Drawing().lock);
    Drawing().threads.erase(&drawing);
    drawing.request_stop();
    if (drawing.joinable()) drawing.join();
  }

  void Start(std::jthread thread) {
    [[maybe_unused]] static const int forkWatched =
        pthread_atfork(&EndDrawingBeforeFork, &GoOnAfterFork, &GoOnAfterFork);
    const std::scoped_lock lock(Drawing().lock);
    drawing = std::move(thread);
    Drawing().threads.insert(&drawing);
  }

  /// The drawn field of `letter`, which is then no longer kept here; none when it has not been drawn yet, or while
  /// the thread is storing one.
  std::optional<Field> Take(char32_t letter) {
    const std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock) return std::nullopt;
    const auto found = fields.find(letter);
    if (found == fields.end()) return std::nullopt;
    Field field = std::move(found->second);
    fields.erase(found);
    return field;
  }

  /// So that a finished thread is not left waiting until the font goes: a process may end without that.
  void JoinIfDone() {
    if (!done || joined) return;
    const std::scoped_lock lock(Drawing().lock);
    if (drawing.joinable()) drawing.join();
    joined = true;
  }

  std::mutex mutex;
  std::unordered_map<char32_t, Field> fields;
  std::atomic<bool> done = false;
  bool joined = false;
  std::jthread drawing;  ///< Last, so that it stops before the fields go.
};

Font::Font() : face_(std::make_unique<Face>()), ahead_(std::make_unique<DrawnAhead>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Read(const std::string& path) {
  const std::string name = path + ".ttf";
  const std::filesystem::path file = Assets::File(name);
  std::shared_ptr<Font> font(new Font);
  if (!font->face_->Open(file)) throw DataError(name + ": not a usable font");
  font->ahead_->Start(std::jthread([&ahead = *font->ahead_, file](std::stop_token stop) {
    Face face;
    const bool opened = face.Open(file);
    for (char32_t letter = '!'; opened && letter <= '~' && !stop.stop_requested(); ++letter) {
      Field field = face.Draw(letter);
      const std::scoped_lock lock(ahead.mutex);
      ahead.fields.try_emplace(letter, std::move(field));
    }
    ahead.done = true;
  }));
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
  ahead_->JoinIfDone();
  if (isNew) {
    std::optional<Field> field = ahead_->Take(letter);
    if (!field) field = face_->Draw(letter);
    entry->second = Lay(*field);
  }
  return entry->second;
}

Font::Glyph Font::Lay(const Field& field) {
  const glm::ivec2 size = field.texels.Size();
  if (size.x == 0) return {};
  if (pen_.x + size.x > kAtlasSide) pen_ = {0, pen_.y + std::exchange(shelfHeight_, 0)};
  if (pen_.y + size.y > kAtlasSide) throw std::length_error(ResourcePath() + " has no room for another letter");
  const PixelRect cell{pen_, pen_ + size};
  pen_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  Bitmap& atlas = atlas_->Edit(cell);
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(&field.texels.At(0, y), size.x, &atlas.At(cell.min.x, cell.min.y + y));
  }

  const Vec2 topLeft = Vec2(field.corner) / float{kTexelsPerEm * kFineness} + Vec2(-kSpread, kSpread);
  const Vec2 extent = Vec2(size) / float{kTexelsPerEm};
  Glyph glyph;
  glyph.box = {topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)};
  glyph.uv = {Vec2(cell.min.x, cell.end.y) / float{kAtlasSide}, Vec2(cell.end.x, cell.min.y) / float{kAtlasSide}};
  return glyph;
}
