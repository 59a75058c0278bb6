#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>

#include "platform/data/data_node.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// The picture library readies a kind's decoder when it first meets one, which is not safe on several threads at once,
/// and pictures are decoded on several. SDL describes each pixel format once for all surfaces, made by the first
/// thread to ask, under a lock that the thread sanitizer cannot see: the formats of decoded pictures are made here,
/// before any thread decodes, and kept, so that each thread only reads them.
void ReadyDecoders() {
  [[maybe_unused]] static const bool ready = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24}) SDL_AllocFormat(format);
    return true;
  }();
}

template <class Load>
Bitmap Decode(const std::string& content, const std::string& fileName, Load load) {
  ReadyDecoders();
  const Stream stream(SDL_RWFromConstMem(content.data(), content.size()), SDL_RWclose);
  Surface rgba(stream ? load(stream.get()) : nullptr, SDL_FreeSurface);
  // Converted only when it must be, since each copy is as large as the bitmap and pictures decode several at a time.
  if (rgba && (rgba->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(rgba.get()))) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) throw DataError(fmt::format("{}: not a usable picture ({})", fileName, SDL_GetError()));
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
    std::copy_n(row, rgba->w, &bitmap.At(0, y));
  }
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) : size_(width, height), pixels_(width * height, ToPixel(fill)) {}

Bitmap Bitmap::DecodePng(const std::string& content, const std::string& fileName) {
  return Decode(content, fileName, IMG_LoadPNG_RW);
}

Bitmap Bitmap::DecodeAny(const std::string& content, const std::string& fileName) {
  return Decode(content, fileName, [](SDL_RWops* stream) { return IMG_Load_RW(stream, 0); });
}

Bitmap Bitmap::DecodeSvg(const std::string& content, const std::string& fileName, glm::ivec2 size) {
  return Decode(content, fileName, [&](SDL_RWops* stream) { return IMG_LoadSizedSVG_RW(stream, size.x, size.y); });
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  ReadyDecoders();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), size_.x, size_.y, 32,
                                                           size_.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
  }
}

Color Bitmap::Sample(Vec2 uv) const {
  const Vec2 point = glm::clamp(uv * Vec2(size_) - 0.5f, Vec2(0), Vec2(size_ - 1));
  const glm::ivec2 low(point);
  const glm::ivec2 high = glm::min(low + 1, size_ - 1);
  const Vec2 part = point - Vec2(low);
  const auto row = [&](int y) { return glm::mix(Vec4(At(low.x, y)), Vec4(At(high.x, y)), part.x); };
  return Color::FromVec4(glm::mix(row(low.y), row(high.y), part.y) * (1.0f / 255));
}

Bitmap Bitmap::Resized(glm::ivec2 size) const {
  if (size == size_) return *this;
  Bitmap resized(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) resized.At(x, y) = Stretched({x, y}, size);
  }
  return resized;
}
