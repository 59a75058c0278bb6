#include "game/eyelashes/eyelash_paintable.h"

#include "framework/core/materials.h"
#include "game/eyelashes/eyelash.h"
#include "platform/paint/paintable_texture.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"

namespace {

constexpr const char* kSlot = "_MainTex";

constexpr int kLengthening = 6;  // Texels.
// What a coat adds around a strand is thinner and darker than the strand, or the lashes would run together.
constexpr float kAddedCover = 0.8f;
constexpr float kAddedLight = 0.78f;

/// The most that the lashes cover beside a texel, and in the row `towardRoot`.
int CoverNear(const Bitmap& lashes, int x, int y, int towardRoot) {
  return std::max({lashes.At(x, towardRoot).a, lashes.At(std::max(x - 1, 0), y).a,
                   lashes.At(std::min(x + 1, lashes.Width() - 1), y).a});
}

}  // namespace

EyelashPaintable& EyelashPaintable::Of(const Eyelash& eyelash) {
  SkinnedMeshRenderer& lashes = eyelash.WornRenderer();
  auto* paintable = lashes.Owner().GetComponent<EyelashPaintable>();
  if (!paintable) {
    paintable = &lashes.Owner().AddComponent<EyelashPaintable>();
    paintable->bare_ = lashes.SharedMaterial()->GetTexture(kSlot);
    paintable->isStrip_ = bool(eyelash.laidStrip);
    paintable->texture = KZ_Renderer_Material_PaintableSetUpHelper::SetUp(lashes.Owner(), 0, kSlot, true);
  }
  PaintableTexture& texture = *paintable->texture;
  if (lashes.SharedMaterial()->GetTexture(kSlot) != texture.Current()) {
    texture.Deactivate();
    texture.CopySize();
    texture.Activate();
  }
  return *paintable;
}

void EyelashPaintable::CopyMascara(const Eyelash& from, const Eyelash& to) {
  if (bool(from.laidStrip) != bool(to.laidStrip)) return;
  // A picture of its own, or the next coat on one eye would show on both.
  const EyelashPaintable& source = Of(from);
  Of(to).bare_ = source.bare_;
  to.WornRenderer().OwnMaterial()->SetTexture(kSlot, source.texture->Snapshot());
  Of(to);
}

std::shared_ptr<Texture> EyelashPaintable::Coated(const Texture* sheen) const {
  const Bitmap& lashes = bare_->Pixels();
  const Bitmap& colors = (sheen ? *sheen : *Texture::White()).Pixels();
  const int height = lashes.Height();
  Bitmap coat(lashes.Width(), height);
  for (int y = 0; y < height; ++y) {
    // A strip hangs from the top of its texture. Her own lashes stand in two rows, with their roots at the bottom.
    const int fromRoot = isStrip_ ? y : height - 1 - 2 * y % height;
    const int towardRoot = std::clamp(y + (isStrip_ ? -kLengthening : kLengthening), 0, height - 1);
    for (int x = 0; x < coat.Width(); ++x) {
      const float own = lashes.At(x, y).a;
      const Vec3 color = Vec3(colors.Stretched({x, fromRoot}, coat.Size())) * Lerp(kAddedLight, 1, own / UINT8_MAX);
      coat.At(x, y) = Pixel(color, std::max(own, kAddedCover * CoverNear(lashes, x, y, towardRoot)));
    }
  }
  return std::make_shared<Texture>(std::move(coat));
}
