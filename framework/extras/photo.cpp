/*
 * Takes photos by rendering a camera on demand and stores them as raw pixels. The saver renders
 * into a private target, copies it to a texture and keeps a sprite by id.
 * `KZ_Photo_PhotoSaveAndReload` takes that sprite's pixels to the save store, and `LoadPhoto`
 * checks the record before it rebuilds a texture from it.
 */
#include "framework/extras/photo.h"

#include <fmt/core.h>

#include <cstring>

#include "framework/core/textures.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace {

using TextureUtility = KZ_Renderer_Texture_TextureUtility;

// The saver's id for photos on their way to the store. Each one replaces the last, so the saver's
// map does not grow with them.
constexpr const char* kLatestPhoto = "-";

const Texture& TargetOf(const Camera& camera) {
  if (!camera.targetTexture) throw DataError(camera.Path() + " needs a target texture to take photos");
  return *camera.targetTexture;
}

}  // namespace

void KZ_Photo_RenderTextureSaver::Describe(Fields& fields) { fields.Require("cam", cam); }

void KZ_Photo_RenderTextureSaver::OnCreate() {
  cam->SetEnabled(false);
  const glm::ivec2 size = TargetOf(*cam).Size();
  // The assigned texture only supplies the size; a new one of the same size takes the drawing, so
  // photos leave the assigned one untouched.
  cam->targetTexture = std::make_shared<RenderTexture>(size.x, size.y);
}

std::shared_ptr<Texture> KZ_Photo_RenderTextureSaver::CamCapture() const {
  // Has to come before the copy, since the disabled camera fills its target only when told to.
  cam->Render();
  return TextureUtility::ToTexture2D(TargetOf(*cam));
}

std::shared_ptr<Sprite> KZ_Photo_RenderTextureSaver::Save(const std::string& imageID) {
  return _photos[imageID] = TextureUtility::ToSprite(CamCapture());
}

void KZ_Photo_TextureSaveData::Describe(Fields& fields) {
  fields.Add("rawTextureData", rawTextureData);
  fields.Add("width", width);
  fields.Add("height", height);
}

void KZ_Photo_PhotoSaveAndReload::TakeAndSavePhoto(const std::string& photoID) const {
  const std::shared_ptr<Sprite> photo = Owner().RequireComponent<KZ_Photo_RenderTextureSaver>().Save(kLatestPhoto);
  // Refers to pixels that the sprite's texture owns, so `photo` has to stay alive until the bytes
  // are copied below.
  const Bitmap& pixels = photo->GetTexture()->Pixels();
  const auto raw = std::as_bytes(std::span(pixels.Data(), pixels.Width() * pixels.Height()));
  KZ_SavingSystem_SavingManager::SaveData(
      KZ_Photo_TextureSaveData{{}, Bytes(raw.begin(), raw.end()), pixels.Width(), pixels.Height()}, photoID);
}

std::shared_ptr<Texture> KZ_Photo_PhotoSaveAndReload::LoadPhoto(const std::string& photoID) {
  // Bound by position, so the names must keep the order of the fields in
  // `KZ_Photo_TextureSaveData`.
  const auto [raw, width, height] = KZ_SavingSystem_SavingManager::ReadData<KZ_Photo_TextureSaveData>(photoID);
  if (raw.empty()) throw DataError(fmt::format("There is no photo '{}'", photoID));
  // The sides are checked before the product: a negative one would turn into a huge unsigned
  // number. The exact match of the byte count is what keeps the copy below within the bitmap.
  if (std::min(width, height) < 1 || std::max(width, height) > Texture::kLargestSide ||
      raw.size() != sizeof(Pixel) * width * height) {
    throw DataError(
        fmt::format("The {} bytes of the photo '{}' are not {} by {} pixels", raw.size(), photoID, width, height));
  }
  Bitmap pixels(width, height);
  std::memcpy(pixels.Data(), raw.data(), raw.size());
  const auto texture = std::make_shared<Texture>(std::move(pixels));
  texture->mipmaps = true;
  return texture;
}

void KZ_Photo_PhotoSaveAndReloadTest::Describe(Fields& fields) { fields.Require("spriteRenderer", spriteRenderer); }

void KZ_Photo_PhotoSaveAndReloadTest::TakeAndSavePhoto(const std::string& id) const {
  Owner().RequireComponent<KZ_Photo_PhotoSaveAndReload>().TakeAndSavePhoto(id);
}

void KZ_Photo_PhotoSaveAndReloadTest::LoadAndSetPhoto(const std::string& id) const {
  // `LoadPhoto` throws before the assignment, so after a failure the renderer keeps its former
  // sprite.
  spriteRenderer->sprite = TextureUtility::ToSprite(KZ_Photo_PhotoSaveAndReload::LoadPhoto(id));
}
