#pragma once

#include <map>

#include "platform/data/asset.h"

class Fingerprint;
class Shader;
class Texture;
class TextureStack;

/// Values by the names that shaders know them by.
struct ShaderProperties {
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  void Describe(Fields& fields);

  ByName<float> floats;
  ByName<Vec4> vectors;
  ByName<Color> colors;
  ByName<std::shared_ptr<Texture>> textures;
};

/// What a shader's name stands for; data/shaders.yaml holds them all.
class ShaderRecipe : public DataAsset {
 public:
  /// The names of the properties of a picture that lies over the main texture; see `TextureStack`.
  struct Overlay {
    void Describe(Fields& fields);

    std::string texture;
    std::string emissionTexture;
    std::string emissionColor;
    std::string tint;
    float gloss = 0;
  };

  void Describe(Fields& fields) override;

  std::string program;  ///< The fragment shader that goes with surface.vert.
  std::string mainTexture = "_MainTex";
  std::vector<Overlay> overlays;  ///< The lowest first.
  ShaderProperties defaults;
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface is drawn: a shader of data/shaders.yaml, and the `floats`, `vectors`, `colors` and `textures` that
/// differ from its defaults. One that is loaded is shared by all who name it; see `Renderer::OwnMaterial`.
class Material : public DataAsset {
 public:
  explicit Material(const std::string& shader = "Lit");
  void Describe(Fields& fields) override;

  /// A material that can be changed without changing this one.
  std::shared_ptr<Material> Copy() const;
  void PreloadTextures() const;
  bool IsCopy() const { return isCopy_; }
  const std::string& ShaderName() const { return shader_; }

  // A property that neither the material nor its shader has reads as zero, or as no texture.
  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name = "_Color") const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetFloat(const std::string& name, float value) { properties_.floats[name] = value; }
  void SetVector(const std::string& name, Vec4 value) { properties_.vectors[name] = value; }
  void SetColor(const std::string& name, Color value) { properties_.colors[name] = value; }
  void SetColor(Color value) { SetColor("_Color", value); }
  void SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
    properties_.textures[name] = std::move(value);
  }

  /// A keyword is defined in the shader's source.
  bool HasKeyword(std::string_view keyword) const;
  void EnableKeyword(const std::string& keyword);

  /// The main texture with the shader's overlays on it; null when there is neither.
  const Texture* Surface() const;
  /// Has the pictures that `Surface` lays together decoded ahead, for a material whose overlays are soon set.
  void PreloadSurface() const;
  /// Of the kind of picture that `Surface` gives once overlays are set, for preparing shaders; null for a shader that
  /// has none.
  const Texture* FlattenedStandIn() const;
  /// Makes the shader current, with all properties set. `picture` stands in for the main texture.
  const Shader& Use(const Texture* picture) const;
  /// Adds all that `Use` would give the shader.
  void AddTo(Fingerprint& print, const Texture* picture) const;

  std::string name;  ///< In the model that brought it.
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  bool depthTest = true;
  int order = 0;  ///< Among what is blended, a higher order is drawn later whatever its distance.

 private:
  void OnLoaded(const DataNode& source) override;
  const ShaderRecipe& Recipe() const;
  bool HasOverlays() const;
  std::string Defines(bool textured) const;
  template <class T>
  T Get(ShaderProperties::ByName<T> ShaderProperties::*kind, std::string_view name, T otherwise) const;

  std::string shader_;
  ShaderProperties properties_;
  std::vector<std::string> keywords_;
  bool isCopy_ = false;
  mutable std::shared_ptr<const ShaderRecipe> recipe_;
  mutable std::shared_ptr<TextureStack> stack_;
};
