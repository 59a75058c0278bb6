/*
 * Resolves a material's values, its own before the defaults of its shader's recipe, and hands the
 * result to a program. Use finds the surface picture, lets the material's state choose the
 * defines, and sets the defaults first so that the material's own values overwrite them. AddTo
 * walks the same values into a fingerprint, so the two have to change together. Where overlays are
 * set, Surface flattens them with the main texture into one picture, through a stack that the
 * material keeps.
 */
#include "platform/render/material.h"

#include "platform/render/fingerprint.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/render/texture_stack.h"

namespace {

/// A highlight this faint is not missed, and without it the light can be worked out at the vertices.
constexpr float kMatteGlossiness = 0.21f;

}  // namespace

void ShaderProperties::Describe(Fields& fields) {
  fields.Add("floats", floats);
  fields.Add("vectors", vectors);
  fields.Add("colors", colors);
  fields.Add("textures", textures);
}

void ShaderRecipe::Overlay::Describe(Fields& fields) {
  fields.Require("texture", texture);
  fields.Add("emissionTexture", emissionTexture);
  fields.Add("emissionColor", emissionColor);
  fields.Add("tint", tint);
  fields.Add("gloss", gloss);
}

void ShaderRecipe::Describe(Fields& fields) {
  fields.Require("program", program);
  fields.Add("mainTexture", mainTexture);
  fields.Add("overlays", overlays);
  defaults.Describe(fields);
}

Material::Material(const std::string& shader) : shader_(shader) {}

void Material::Describe(Fields& fields) {
  fields.Add("shader", shader_);
  fields.Add("blend", blend);
  fields.Add("twoSided", twoSided);
  fields.Add("depthTest", depthTest);
  fields.Add("order", order);
  fields.Add("keywords", keywords_);
  properties_.Describe(fields);
}

void Material::OnLoaded(const DataNode& source) {
  recipe_ = Assets::FromField<const ShaderRecipe>(source.WithText("shaders#" + shader_));
}

const ShaderRecipe& Material::Recipe() const {
  // Covers a material that did not come through OnLoaded, such as one made in code; the recipe is
  // kept after the first call.
  if (!recipe_) recipe_ = Assets::Load<const ShaderRecipe>("shaders#" + shader_);
  return *recipe_;
}

std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>();
  // Carries over what Describe lists, so a new field must be described there to reach the copy.
  // The name is not listed and is set by hand.
  Fields::Of(*copy).CopyFrom(Fields::Of(*this), {});
  copy->name = name;
  copy->isCopy_ = true;
  return copy;
}

template <class T>
T Material::Get(ShaderProperties::ByName<T> ShaderProperties::*kind, std::string_view name, T otherwise) const {
  // A name that is present ends the search even if its value is null, so a texture set to null
  // hides the recipe's default.
  for (const auto* values : {&(properties_.*kind), &(Recipe().defaults.*kind)}) {
    if (const auto found = values->find(name); found != values->end()) return found->second;
  }
  return otherwise;
}

bool Material::HasProperty(std::string_view name) const {
  // Goes by the name alone: a texture that is present but null counts, though GetTexture gives
  // null for it.
  const auto has = [&](const ShaderProperties& all) {
    return all.floats.contains(name) || all.vectors.contains(name) || all.colors.contains(name) ||
           all.textures.contains(name);
  };
  return has(properties_) || has(Recipe().defaults);
}

float Material::GetFloat(std::string_view name) const { return Get(&ShaderProperties::floats, name, 0.0f); }

Vec4 Material::GetVector(std::string_view name) const { return Get(&ShaderProperties::vectors, name, Vec4(0)); }

Color Material::GetColor(std::string_view name) const { return Get(&ShaderProperties::colors, name, kClear); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return Get(&ShaderProperties::textures, name, std::shared_ptr<Texture>());
}

bool Material::HasKeyword(std::string_view keyword) const { return std::ranges::count(keywords_, keyword) > 0; }

void Material::EnableKeyword(const std::string& keyword) {
  if (!HasKeyword(keyword)) keywords_.push_back(keyword);
}

bool Material::HasOverlays() const {
  // Needs a texture that is really set. A recipe that lists overlays, none of them set, is drawn
  // straight from its main texture.
  return std::ranges::any_of(Recipe().overlays, [&](const auto& overlay) { return !!GetTexture(overlay.texture); });
}

void Material::PreloadSurface() const {
  if (const std::shared_ptr<Texture> main = GetTexture(Recipe().mainTexture)) main->Preload();
  for (const ShaderRecipe::Overlay& overlay : Recipe().overlays) {
    if (const std::shared_ptr<Texture> texture = GetTexture(overlay.texture)) texture->Preload();
  }
}

const Texture* Material::FlattenedStandIn() const {
  if (Recipe().overlays.empty()) return nullptr;
  const std::shared_ptr<Texture> main = GetTexture(Recipe().mainTexture);
  const glm::ivec2 size = main ? main->Size() : glm::ivec2(1);
  // As `TextureStack` makes it: as large as the main texture, with smaller copies.
  return &Texture::StandInOf(Texture::Kind::Of(size, true));
}

const Texture* Material::Surface() const {
  const std::shared_ptr<Texture> main = GetTexture(Recipe().mainTexture);
  // The pointer outlives the local one because the material's or the recipe's map still holds the
  // texture; replacing that property may end this.
  if (!HasOverlays()) return main.get();
  // The lowest layer takes _Color as its tint, and is white where there is no main texture, so
  // overlays have something to lie on.
  std::vector<TextureStack::Layer> layers{{.texture = main ? main : Texture::White(), .tint = GetColor()}};
  for (const ShaderRecipe::Overlay& overlay : Recipe().overlays) {
    if (!GetTexture(overlay.texture)) continue;
    // An overlay that names no tint gets white, whereas an emission colour that is not found reads
    // as kClear.
    layers.push_back({.texture = GetTexture(overlay.texture),
                      .emission = GetTexture(overlay.emissionTexture),
                      .tint = overlay.tint.empty() ? kWhite : GetColor(overlay.tint),
                      .emissionColor = GetColor(overlay.emissionColor),
                      .gloss = overlay.gloss});
  }
  // Made at the first flattening and kept by the material, so that what the returned pointer
  // refers to does not go with this call.
  if (!stack_) stack_ = std::make_shared<TextureStack>();
  return &stack_->Flatten(std::move(layers));
}

// The defines choose the variant of the program. A normal map rules out METAL and MATTE, and metal
// goes before matte: an opaque, textured material with _Metallic 0.5 and _Glossiness 0.1 gives
// "OPAQUE TEXTURED METAL". A missing _Glossiness reads as 0 and so counts as matte, while exactly
// 0.21 does not.
std::string Material::Defines(bool textured) const {
  std::string defines = blend == Blend::Opaque ? "OPAQUE" : "";
  if (textured) defines += " TEXTURED";
  if (twoSided) defines += " TWO_SIDED";
  if (GetTexture("_EmissionMap")) defines += " EMISSION_MAP";
  if (GetTexture("_NormalMap")) {
    defines += " NORMAL_MAP";
  } else if (GetFloat("_Metallic") > 0) {
    defines += " METAL";
  } else if (GetFloat("_Glossiness") < kMatteGlossiness) {
    defines += " MATTE";
  }
  for (const std::string& keyword : keywords_) defines += " " + keyword;
  return defines;
}

void Material::PreloadTextures() const {
  for (const auto& [key, texture] : properties_.textures) {
    if (texture) texture->PreloadForDrawing();
  }
}

const Shader& Material::Use(const Texture* picture) const {
  if (!picture) picture = Surface();
  const Shader& shader = Shader::Use("surface", Recipe().program, Defines(picture));
  if (picture) picture->Bind(0);
  // Unit 0 belongs to the surface picture, so the named textures start at 1.
  int unit = 0;
  for (const ShaderProperties* values : {&Recipe().defaults, &properties_}) {
    for (const auto& [key, value] : values->floats) shader.Set(key, value);
    for (const auto& [key, value] : values->vectors) shader.Set(key, value);
    for (const auto& [key, value] : values->colors) shader.Set(key, value);
    for (const auto& [key, texture] : values->textures) {
      // A texture that the program does not know takes no unit. One named in both lists takes two,
      // say 1 for the default and 2 for the material's own, and the later Set leaves the sampler
      // at 2.
      if (!shader.Has(key)) continue;
      (texture ? texture : Texture::White())->Bind(++unit);
      shader.Set(key, unit);
    }
  }
  // The flattened picture has the colour in it already, under the overlays.
  if (HasOverlays()) shader.Set("_Color", kWhite);
  return shader;
}

void Material::AddTo(Fingerprint& print, const Texture* picture) const {
  if (!picture) picture = Surface();
  // Blend is added besides the defines because those only tell Opaque from the rest; Alpha and
  // Additive would look equal.
  print.Add(Recipe().program).Add(Defines(picture)).Add(blend).Add(twoSided).Add(depthTest);
  print.Add(picture ? picture->ContentStamp() : 0);
  for (const ShaderProperties* values : {&Recipe().defaults, &properties_}) {
    for (const auto& [key, value] : values->floats) print.Add(key).Add(value);
    for (const auto& [key, value] : values->vectors) print.Add(key).Add(value);
    for (const auto& [key, value] : values->colors) print.Add(key).Add(value);
    // A texture counts by its content stamp, with 0 for null, so drawing into it anew can change
    // the fingerprint though the pointer stays the same.
    for (const auto& [key, texture] : values->textures) print.Add(key).Add(texture ? texture->ContentStamp() : 0);
  }
}
