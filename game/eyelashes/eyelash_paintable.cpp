#include "game/eyelashes/eyelash_paintable.h"

#include "framework/core/materials.h"
#include "game/eyelashes/eyelash.h"
#include "platform/paint/paintable_texture.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"

namespace {

constexpr const char* kSlot = "_MainTex";

// In texels. Strands grow toward the top of their texture.
constexpr int kThickening = 1;
constexpr int kLengthening = 7;

int CoverNear(const Bitmap& lashes, int x, int y) {
  int cover = lashes.At(x, std::min(y + kLengthening, lashes.Height() - 1)).a;
  for (int beside = std::max(0, x - kThickening); beside <= std::min(x + kThickening, lashes.Width() - 1); ++beside) {
    cover = std::max<int>(cover, lashes.At(beside, y).a);
  }
  return cover;
}

}  // namespace

EyelashPaintable& EyelashPaintable::Of(const Eyelash& eyelash) {
  SkinnedMeshRenderer& lashes = eyelash.WornRenderer();
  auto* paintable = lashes.Owner().GetComponent<EyelashPaintable>();
  if (!paintable) {
    paintable = &lashes.Owner().AddComponent<EyelashPaintable>();
    paintable->bare_ = lashes.SharedMaterial()->GetTexture(kSlot);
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

bool EyelashPaintable::CopyMascara(const Eyelash& from, const Eyelash& to) {
  if (bool(from.laidStrip) != bool(to.laidStrip)) return false;
  // A picture of its own, or the next coat on one eye would show on both.
  const EyelashPaintable& source = Of(from);
  Of(to).bare_ = source.bare_;
  to.WornRenderer().OwnMaterial()->SetTexture(kSlot, source.texture->Snapshot());
  Of(to);
  return true;
}

std::shared_ptr<Texture> EyelashPaintable::Coated(const Texture* sheen) const {
  const Bitmap& lashes = bare_->Pixels();
  Bitmap coat = sheen ? sheen->Pixels().Resized(lashes.Size()) : Bitmap(lashes.Width(), lashes.Height(), kWhite);
  for (int y = 0; y < coat.Height(); ++y) {
    for (int x = 0; x < coat.Width(); ++x) coat.At(x, y).a = CoverNear(lashes, x, y);
  }
  return std::make_shared<Texture>(std::move(coat));
}
