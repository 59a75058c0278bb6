/*
 * Moves pictures from files to the graphics context and keeps both sides in step. A PNG starts as
 * no more than the size in its header; its pixels are decoded on need, and `Bind` makes the
 * storage and uploads what is out of date. Each edit raises a version and records its region,
 * which tells `Bind` how much that is. Unedited PNG files can give up pixels and storage, since
 * both can be made again; flags set by reading and drawing tell the sweeps what to spare.
 */
#include "platform/render/texture.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <bit>
#include <fstream>
#include <map>
#include <tuple>

#include "platform/render/gl.h"
#include "platform/render/render_texture.h"
#include "platform/storage/files.h"

namespace {

// Weak, so that the list keeps no texture alive; the sweeps drop expired entries.
std::vector<std::weak_ptr<Texture>> pngFiles;

/// From the file's header alone, since decoding is slow and many textures are never shown.
glm::ivec2 PngSize(const std::string& fileName) {
  constexpr std::string_view kSignature = "\x89PNG";
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  std::string header(kHeightAt + sizeof(uint32_t), '\0');
  std::ifstream(Assets::File(fileName), std::ios::binary).read(header.data(), header.size());
  const auto side = [&](size_t at) {
    uint32_t number = 0;
    // The bytes come highest first: 0, 0, 1, 44 make 300. The cast keeps a byte above 127 from
    // turning negative where `char` is signed.
    for (const char byte : header.substr(at, sizeof number)) number = number << 8 | static_cast<uint8_t>(byte);
    if (!header.starts_with(kSignature) || number == 0 || number > Texture::kLargestSide) {
      throw DataError(fileName + ": not a usable picture");
    }
    return number;
  };
  return {side(kWidthAt), side(kHeightAt)};
}

std::future<Bitmap> Decode(const std::string& path, std::launch when) {
  const std::string name = path + ".png";
  return std::async(when, [name, file = Assets::File(name)] { return Bitmap::DecodePng(ReadFile(file), name); });
}

// Counts the halvings down to one pixel, the full size included: a longest side of 300 gives 9
// levels, 300 to 1.
int LevelCount(glm::ivec2 size) { return std::bit_width<unsigned>(std::max(size.x, size.y)); }

void Upload(int level, const Bitmap& pixels, const PixelRect& region) {
  const glm::ivec2 size = region.end - region.min;
  // The region's rows lie a whole picture's width apart in memory. The setting is global to the
  // context, so it is put back afterwards.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.Width());
  glTexSubImage2D(GL_TEXTURE_2D, level, region.min.x, region.min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  &pixels.At(region.min.x, region.min.y));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

/// Sets `region` of `half` to the means of `whole`'s pixels, four by four.
void Halve(const Bitmap& whole, Bitmap& half, const PixelRect& region) {
  // 0 along a side of one pixel, which is then read twice instead of past its end.
  const glm::ivec2 step = glm::min(whole.Size() - 1, 1);
  for (int y = region.min.y; y < region.end.y; ++y) {
    for (int x = region.min.x; x < region.end.x; ++x) {
      const auto at = [&](int right, int down) { return glm::u16vec4(whole.At(2 * x + right, 2 * y + down)); };
      // Four bytes can add up to 1020, hence the 16-bit sums; the 2 rounds to nearest.
      half.At(x, y) = (at(0, 0) + at(step.x, 0) + at(0, step.y) + at(step.x, step.y) + uint16_t{2}) / uint16_t{4};
    }
  }
}

}  // namespace

std::shared_ptr<Texture> Texture::Read(const std::string& path) {
  if (Assets::Exists(path + ".yaml")) return Assets::Load<RenderTexture>(path);
  if (const std::string svg = path + ".svg"; Assets::Exists(svg)) {
    return std::make_shared<Texture>(Bitmap::DecodeSvg(ReadFile(Assets::File(svg)), svg));
  }
  std::shared_ptr<Texture> texture(new Texture(PngSize(path + ".png")));
  texture->isPng_ = texture->mipmaps = true;
  texture->wrap = {Wrap::Repeat, Wrap::Repeat};
  pngFiles.push_back(texture);
  return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = std::make_shared<Texture>(Bitmap(1, 1, kWhite));
  return white;
}

const Bitmap& Texture::Pixels() const {
  wasRead_ = true;
  return Decoded();
}

const Bitmap& Texture::Decoded() const {
  // A PNG has its size before its pixels, so a mismatch means that they are not here. A decode
  // under way is waited for; otherwise a deferred one runs on this thread, inside `get`.
  if (pixels_.Size() != size_) {
    try {
      pixels_ = (decoding_.valid() ? std::move(decoding_) : Decode(ResourcePath(), std::launch::deferred)).get();
    } catch (...) {
      // So that the fault is reported once and not in every frame.
      pixels_ = Bitmap(size_.x, size_.y);
      throw;
    }
  }
  return pixels_;
}

void Texture::Preload() {
  // Counts as a read, so that `Bind` and the next trim leave the pixels in place.
  wasRead_ = true;
  StartDecoding();
}

void Texture::PreloadForDrawing() {
  if (isPng_ && !storage_.Exists()) StartDecoding();
}

void Texture::StartDecoding() const {
  if (pixels_.Size() != size_ && !decoding_.valid()) decoding_ = Decode(ResourcePath(), std::launch::async);
}

void Texture::Unload() {
  // Letting go of a `std::async` future waits for a decode that is still running.
  decoding_ = {};
  // Edited pixels exist nowhere else, so they must stay.
  if (isPng_ && version_ == 0) pixels_ = {};
}

void Texture::TrimAll() {
  std::erase_if(pngFiles, [](const auto& file) { return file.expired(); });
  for (const auto& file : pngFiles) file.lock()->Trim();
#ifdef __GLIBC__
  malloc_trim(0);  // The allocator would otherwise keep all that it has ever been given.
#endif
}

void Texture::ReleaseUndrawn() {
  std::erase_if(pngFiles, [](const auto& file) { return file.expired(); });
  for (const auto& file : pngFiles) {
    const std::shared_ptr<Texture> texture = file.lock();
    if (texture->version_ == 0 && !std::exchange(texture->drawnLately_, false)) texture->storage_.Release();
  }
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Texture::Trim() {
  if (version_ > 0) return;
  mipmaps_.clear();
  // Reading a flag also clears it, so a texture has to be drawn or read again to be spared by the
  // next trim.
  if (!std::exchange(wasDrawn_, false)) storage_.Release();
  if (!std::exchange(wasRead_, false)) Unload();
}

Bitmap& Texture::Edit(const PixelRect& region) {
  Pixels();
  // A ring: edit 33 takes the slot of edit 1. The region is noted before the caller changes the
  // pixels, so no `Bind` may come in between.
  edits_[version_++ % kEditsKept] = {glm::max(region.min, 0), glm::min(region.end, size_)};
  stamp_.Renew();
  return pixels_;
}

void Texture::Edit(const std::function<PixelRect(Bitmap&)>& change) {
  Pixels();
  if (const PixelRect region = change(pixels_); !region.IsEmpty()) Edit(region);
}

PixelRect Texture::ChangedSince(int version) const {
  // Older regions have been overwritten, so the whole picture counts as changed. Otherwise, going
  // from version 3 to 5 joins slots 3 and 4.
  if (version_ - version > kEditsKept) return {{0, 0}, size_};
  PixelRect changed;
  for (; version < version_; ++version) changed.Include(edits_[version % kEditsKept]);
  return changed;
}

Texture::Kind Texture::Kind::Of(glm::ivec2 size, bool mipmaps, std::array<Wrap, 2> wrap) {
  return {.powerOfTwoWide = std::has_single_bit<unsigned>(size.x),
          .powerOfTwoHigh = std::has_single_bit<unsigned>(size.y),
          .mipmaps = mipmaps,
          .wrap = wrap};
}

Texture::Kind Texture::GetKind() const { return Kind::Of(size_, mipmaps, wrap); }

const Texture& Texture::StandInOf(const Kind& kind) {
  static std::map<Kind, Texture> standIns;
  const auto side = [](bool powerOfTwo) { return powerOfTwo ? 4 : 3; };
  const auto [found, isNew] =
      standIns.try_emplace(kind, Bitmap(side(kind.powerOfTwoWide), side(kind.powerOfTwoHigh), kClear));
  found->second.mipmaps = kind.mipmaps;
  found->second.wrap = kind.wrap;
  return found->second;
}

void Texture::Bind(int unit) const {
  if (StandIns::active_ > 0 && !storage_.Exists()) {
    const int active = std::exchange(StandIns::active_, 0);
    StandInOf(GetKind()).Bind(unit);
    StandIns::active_ = active;
    return;
  }
  wasDrawn_ = drawnLately_ = true;
  // New storage holds undefined pixels, so it needs everything, whatever was uploaded before.
  const PixelRect stale = BindStorage(unit) ? PixelRect{{0, 0}, size_} : ChangedSince(uploadedVersion_);
  uploadedVersion_ = version_;
  if (stale.IsEmpty()) return;
  // `Decoded` leaves `wasRead_` alone: drawing a PNG is no reason to keep its pixels.
  Upload(0, isPng_ ? Decoded() : Pixels(), stale);
  if (mipmaps) UpdateMipmaps(stale);
  if (isPng_ && version_ == 0) {
    // The graphics context has its own copy of a file that is never edited: only a reader still needs the pixels, and
    // the smaller copies are made again if it ever has to be uploaded anew.
    mipmaps_.clear();
    if (!wasRead_) pixels_ = {};
  }
}

// Not glGenerateMipmap, which would go over the whole texture for each dab of paint.
void Texture::UpdateMipmaps(PixelRect region) const {
  // With no smaller copies to build on, a part would leave the rest of them blank.
  if (mipmaps_.empty()) region = {{0, 0}, size_};
  mipmaps_.resize(LevelCount(size_) - 1);
  const Bitmap* whole = &pixels_;
  int level = 0;
  for (Bitmap& half : mipmaps_) {
    const glm::ivec2 size = glm::max(whole->Size() / 2, 1);
    if (half.Size() != size) half = Bitmap(size.x, size.y);
    // Rounds outwards, so that half-covered pixels are redone: 5 to 8 becomes 2 to 4. The limits
    // matter for odd sides, whose last column or row has no pixel of its own in the next level.
    region = {glm::min(region.min / 2, size - 1), glm::min((region.end + 1) / 2, size)};
    Halve(*whole, half, region);
    Upload(++level, half, region);
    whole = &half;
  }
}

bool Texture::BindStorage(int unit) const {
  const bool isNew = !storage_.Exists();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, storage_.Id());
  if (!isNew) return false;
  // This storage has a fixed size and level count, and the sampling below is set only here, so
  // later changes to `mipmaps` or `wrap` have no effect until the storage is made anew.
  glTexStorage2D(GL_TEXTURE_2D, mipmaps ? LevelCount(size_) : 1, GL_RGBA8, size_.x, size_.y);
  // Blending two levels would double the cost of each read without a GPU.
  const GLint mipFilter = Graphics::IsAccelerated() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? mipFilter : GL_LINEAR);
  // In the order of `Wrap`, whose values are the indices.
  constexpr std::array<GLint, 3> kWrapModes{GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWrapModes[static_cast<int>(wrap[0])]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWrapModes[static_cast<int>(wrap[1])]);
  return true;
}
