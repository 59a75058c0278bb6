/*
 * Loads sprites and picks the texture that suits the size they are shown at. A PNG has just its
 * one texture. An SVG keeps its source text, from which `TextureAt` draws and caches a raster for
 * each size step.
 */
#include "platform/render/sprite.h"

#include <cmath>

#include "platform/storage/files.h"

namespace {

/// Few enough sizes that a growing icon is not drawn anew in every frame, and near enough that each is sharp.
constexpr float kRastersPerDoubling = 3;
constexpr float kShortestRasterSide = 2;
constexpr float kLongestRasterSide = 2048;
/// A scale that rounding has left just above a raster's still takes that raster.
constexpr float kStepTolerance = 0.05f;

}  // namespace

std::shared_ptr<Sprite> Sprite::Read(const std::string& path) {
  auto sprite = std::make_shared<Sprite>(Assets::Load<Texture>(path));
  if (Assets::Exists(path + ".svg")) sprite->svg_ = ReadFile(Assets::File(path + ".svg"));
  if (const DataNode* fields = Assets::Yaml("sprites.yaml").Find(path)) Fields::Of(*sprite).ReadWhole(*fields);
  // PNG textures repeat by default, which would blend the opposite edge into a sprite's border.
  sprite->texture_->wrap = {Wrap::Clamp, Wrap::Clamp};
  return sprite;
}

void Sprite::Describe(Fields& fields) {
  fields.Add("border", border);
  fields.Add("pivot", pivot);
  fields.Add("pixelsPerUnit", pixelsPerUnit);
}

std::vector<const Texture*> Sprite::TexturesOfEachKind() const {
  std::vector<const Texture*> kinds{texture_.get()};
  if (svg_.empty()) return kinds;
  // A raster's sides may or may not be powers of two, so all four combinations are offered.
  for (const bool wide : {true, false}) {
    for (const bool high : {true, false})
      kinds.push_back(&Texture::StandInOf({.powerOfTwoWide = wide, .powerOfTwoHigh = high}));
  }
  return kinds;
}

const Texture& Sprite::TextureAt(float scale) const {
  if (svg_.empty()) return *texture_;
  const float side = std::max(Size().x, Size().y);
  scale = std::clamp(scale, kShortestRasterSide / side, kLongestRasterSide / side);
  // Rounds up, so a raster is hardly ever stretched: scale 1.5 gives 1.755 - 0.05, hence step 2, a
  // raster 1.59 times the picture's size. Scale 1 gives step 0, the texture already loaded.
  const int step = static_cast<int>(std::ceil(std::log2(scale) * kRastersPerDoubling - kStepTolerance));
  if (step == 0) return *texture_;
  if (const auto found = rasters_.find(step); found != rasters_.end()) return found->second;
  const glm::ivec2 size = glm::max(glm::round(Size() * std::exp2(step / kRastersPerDoubling)), 1.0f);
  return rasters_.try_emplace(step, Bitmap::DecodeSvg(svg_, ResourcePath(), size)).first->second;
}
