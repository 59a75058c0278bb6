#pragma once

#include <array>
#include <functional>
#include <future>

#include "platform/data/asset.h"
#include "platform/render/bitmap.h"
#include "platform/render/fingerprint.h"
#include "platform/render/graphics.h"

/// How a texture goes on beyond 0 to 1 along an axis: its edge stretched, repeated, or repeated in mirror images.
enum class Wrap { Clamp, Repeat, Mirror };

/// A picture to draw with. The one at "textures/wood" is that .png or .svg file of the assets, or a `RenderTexture`. A
/// file is decoded when its pixels are first needed, and they reach the graphics context when it is first drawn; from
/// then on only a file that is read or edited keeps its pixels.
class Texture : public Asset {
 public:
  static constexpr int kLargestSide = 8192;

  static std::shared_ptr<Texture> Read(const std::string& path);
  /// One white pixel.
  static const std::shared_ptr<Texture>& White();

  explicit Texture(Bitmap pixels) : size_(pixels.Size()), pixels_(std::move(pixels)) {}

  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  glm::ivec2 Size() const { return size_; }

  virtual const Bitmap& Pixels() const;
  /// The pixels, for the caller to change those in `region` at once. Their size must stay.
  Bitmap& Edit(const PixelRect& region);
  Bitmap& Edit() { return Edit({{0, 0}, size_}); }
  /// The same, when only `change` can tell the region: it returns it.
  void Edit(const std::function<PixelRect(Bitmap&)>& change);

  /// Starts decoding the file on another thread, for pixels that will be needed soon.
  void Preload();
  /// The same for one that will only be drawn, unless the graphics context has it already.
  void PreloadForDrawing();
  /// Frees the pixels of a PNG file that has not been edited. They are decoded again when they are next needed.
  void Unload();
  /// Frees, of all such files, the pixels that nobody has read since the last call, and the graphics context's copies
  /// that have not been drawn.
  static void TrimAll();
  /// Frees the graphics context's copies of such files that have not been drawn since the last call, and gives their
  /// room back. One that is drawn again is decoded and uploaded anew, so call it where the last view is done with.
  static void ReleaseUndrawn();

  /// Counts the edits, so that what is derived from the pixels can be kept.
  int Version() const { return version_; }
  /// A region that holds all edits made after `version`.
  PixelRect ChangedSince(int version) const;
  /// Changes with every edit, and when a render texture is drawn into; unlike any other texture's.
  uint64_t ContentStamp() const { return stamp_.Value(); }

  /// Makes this the texture of that unit for the next draw calls.
  virtual void Bind(int unit = 0) const;

  /// What the driver compiles its shaders for, of a texture: whether each side is a power of two, and how it is
  /// sampled.
  struct Kind {
    bool powerOfTwoWide = true;
    bool powerOfTwoHigh = true;
    bool mipmaps = false;
    std::array<Wrap, 2> wrap{Wrap::Clamp, Wrap::Clamp};

    /// That of a texture of `size` with those settings.
    static Kind Of(glm::ivec2 size, bool mipmaps = false, std::array<Wrap, 2> wrap = {Wrap::Clamp, Wrap::Clamp});
    auto operator<=>(const Kind&) const = default;
  };
  Kind GetKind() const;
  /// A small clear texture of that kind, for preparing shaders.
  static const Texture& StandInOf(const Kind& kind);

  /// While one lives, a texture that the graphics context does not have yet is bound as a small stand-in of the same
  /// kind, for which the driver compiles the same shaders; nothing is decoded or uploaded.
  class StandIns {
   public:
    StandIns() { ++active_; }
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;
    ~StandIns() { --active_; }

   private:
    friend class Texture;
    static inline int active_ = 0;
  };

  // To be set before the texture is first drawn. PNG files have mipmaps and repeat.
  bool mipmaps = false;
  std::array<Wrap, 2> wrap{Wrap::Clamp, Wrap::Clamp};  ///< Along u and v.

 protected:
  explicit Texture(glm::ivec2 size) : size_(size) {}
  /// Binds the graphics context's copy, which is made, with undefined pixels, if need be. True if it was.
  bool BindStorage(int unit) const;

  glm::ivec2 size_;
  mutable Bitmap pixels_;
  GlObject storage_{GlObject::Kind::Texture};
  Stamp stamp_;

 private:
  static constexpr int kEditsKept = 32;

  void Trim();
  const Bitmap& Decoded() const;
  /// Starts decoding the file on another thread, unless its pixels are here or on their way.
  void StartDecoding() const;
  /// Brings `region` of the smaller copies in line with the pixels, and uploads it.
  void UpdateMipmaps(PixelRect region) const;

  mutable std::future<Bitmap> decoding_;
  mutable std::vector<Bitmap> mipmaps_;
  bool isPng_ = false;
  // Since the last trim.
  mutable bool wasRead_ = false;
  mutable bool wasDrawn_ = false;
  mutable bool drawnLately_ = false;  ///< Since the last `ReleaseUndrawn`.
  int version_ = 0;
  mutable int uploadedVersion_ = 0;
  std::array<PixelRect, kEditsKept> edits_;
};
