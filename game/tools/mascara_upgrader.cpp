/*
 * Puts the picked colour on the wand, on the glitter objects and on the painters. Prepare and
 * UpgradeItems both end in ShowCurrentColor, which reads the kind kept in CurrentUpgradeTypeEnum.
 * The painters take their texture and target from lashes_, so Prepare has to run before a colour
 * is picked.
 */
#include "game/tools/mascara_upgrader.h"

#include "framework/core/materials.h"
#include "game/eyelashes/eyelash_paintable.h"
#include "platform/paint/painters.h"
#include "platform/render/renderer.h"

namespace {

constexpr int kBandSlot = 1;
constexpr int kBristlesSlot = 5;

}  // namespace

void MascaraUpgrader::Describe(Fields& fields) {
  ToolUpgrader::Describe(fields);
  fields.Require("mascaraTool", mascaraTool);
  fields.Require("paintSphere", paintSphere);
  fields.Add("paintSpheres", paintSpheres);
  fields.Add("paintDecal", paintDecal);
  fields.Require("glitterMascara", glitterMascara);
  fields.Add("antiGlitterMascara", antiGlitterMascara);
  fields.Require("CurrentUpgradeTypeEnum", CurrentUpgradeTypeEnum);
}

void MascaraUpgrader::Prepare(Eyelash& eyelash) {
  lashes_ = EyelashPaintable::Of(eyelash);
  ShowCurrentColor();
}

void MascaraUpgrader::UpgradeItems(const UpgradeKind& kind) {
  ToolUpgrader::UpgradeItems(kind);
  // Stored before ShowCurrentColor, which takes the kind from this field and not from an argument.
  CurrentUpgradeTypeEnum = kind;
  newColor = true;
  ShowCurrentColor();
  // One that is leaving, or between two strokes, is not activated either, and must be left to go its way.
  if (!GetTool().Owner().IsActive()) GetTool().ActiveTheTool(nullptr);
}

void MascaraUpgrader::ShowCurrentColor() {
  const auto* mascara = dynamic_cast<const MascaraUpgradeType*>(CurrentUpgradeTypeEnum.get());
  // A kind that is empty or of another type leaves the wand and the painters as they were.
  if (!mascara) return;
  KZ_Renderer_Material_MaterialChangeUtility::ChangeSharedMaterial(*mascaraTool, kBandSlot, mascara->toolMaterial1);
  KZ_Renderer_Material_MaterialChangeUtility::ChangeSharedMaterial(*mascaraTool, kBristlesSlot, mascara->toolMaterial2);
  SetTheGlitterThings(mascara->isMascaraWithGlitters);
  SetPainterColor(mascara->paintColor, mascara->paintTexture.get());
}

void MascaraUpgrader::SetPainterColor(Color color, const Texture* sheen) {
  const std::shared_ptr<Texture> coat = lashes_->Coated(sheen);
  // A copy, so that the painters appended below do not pile up in the field with each colour.
  std::vector<Ref<SpherePainter>> painters = paintSpheres;
  painters.push_back(paintSphere);
  if (paintDecal) painters.push_back(paintDecal);
  for (const Ref<SpherePainter>& painter : painters) {
    // Each painter keeps its own opacity: one with alpha 0.3 that is given an opaque red gets that
    // red at 0.3.
    painter->color = color.WithAlpha(painter->color.a);
    painter->texture = coat;
    painter->target = lashes_->texture;
  }
}

void MascaraUpgrader::SetTheGlitterThings(bool isThisGlitterMascara) {
  glitterMascara->SetActive(isThisGlitterMascara);
  if (antiGlitterMascara) antiGlitterMascara->SetActive(!isThisGlitterMascara);
}
