/*
 * Swaps materials on a renderer, binds paintable textures to material slots, and pulses a
 * renderer's colours. The animator keeps a copy of the material as first found; a stop, or a
 * restart during a pulse, hands the renderer a new copy of it, so the kept one stays unaltered.
 * Pulse alternates between the end and start colours until _canAnimate turns false.
 */
#include "framework/core/materials.h"

#include "platform/paint/paintable_texture.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace {

constexpr const char* kColor = "_Color";
constexpr const char* kEmissionColor = "_EmissionColor";

}  // namespace

void KZ_Renderer_Material_MaterialChangeUtility::ChangeSharedMaterial(Renderer& renderer, int index,
                                                                      std::shared_ptr<Material> material) {
  renderer.SetSharedMaterial(std::move(material), index);
}

void KZ_Renderer_Material_MaterialChangeUtility::ChangeInstanceMaterial(Renderer& renderer, int index,
                                                                        std::shared_ptr<Material> material) {
  // Called for its effect, not its result: the renderer gets its own materials before one of them
  // is replaced.
  renderer.OwnMaterials();
  renderer.SetOwnMaterial(std::move(material), index);
}

PaintableTexture& KZ_Renderer_Material_PaintableSetUpHelper::SetUp(SceneObject& object, int slotIndex,
                                                                   const std::string& slotName,
                                                                   bool addMaterialCloner) {
  if (addMaterialCloner) object.AddComponent<MaterialCloner>().index = slotIndex;
  auto& paintable = object.AddComponent<PaintableTexture>();
  paintable.slot = {slotIndex, slotName};
  return paintable;
}

void KZ_Renderer_Material_PaintableSetUpHelper::ChangeMaterial(PaintableTexture& paintableTexture, int materialIndex,
                                                               std::shared_ptr<Material> material, int slotIndex,
                                                               const std::string& slotName) {
  SceneObject& object = paintableTexture.Owner();
  object.RequireComponent<Renderer>().SetSharedMaterial(std::move(material), materialIndex);
  // Before the texture moves in, or the paint would land on the shared material.
  if (auto* cloner = object.GetComponent<MaterialCloner>()) cloner->index = materialIndex;
  paintableTexture.slot = {slotIndex, slotName};
  paintableTexture.UpdateMaterial();
  paintableTexture.CopySize();
  paintableTexture.CopyTexture();
}

void KZ_Renderer_Material_MaterialAnimator::Describe(Fields& fields) {
  KZ_Execute_TimeBasedExecutor::Describe(fields);
  fields.Add("animWaitTime", animWaitTime);
  fields.Add("animDuration", animDuration);
  fields.Add("endEmissionColor", endEmissionColor);
  fields.Add("endColor", endColor);
  fields.Add("emission", emission);
  fields.Add("execute", execute);
  fields.Add("startAlpha", startAlpha);
}

void KZ_Renderer_Material_MaterialAnimator::TakeRenderer() {
  // Once both are set, later calls keep them, so pulsed colours are not taken for the default. A
  // meshRenderer assigned before the first call is replaced by the object's own.
  if (meshRenderer && _defaultMaterial) return;
  meshRenderer = Owner().RequireComponent<Renderer>();
  _defaultMaterial = meshRenderer->SharedMaterial()->Copy();
}

void KZ_Renderer_Material_MaterialAnimator::Execute() {
  // Runs even with execute off, which fixes the resting material at this moment.
  TakeRenderer();
  if (execute) StartAnimation();
}

void KZ_Renderer_Material_MaterialAnimator::StartAnimation() {
  TakeRenderer();
  // A pulse that is under way would leave its colours to be taken for those at rest.
  if (std::exchange(_canAnimate, true)) meshRenderer->SetOwnMaterial(_defaultMaterial->Copy());
  // Needed after a quick stop and start too: the old routine may still be in a wait and would find
  // _canAnimate true again, leaving two pulses running.
  StopRoutine(pulse_);
  pulse_ = StartRoutine(Pulse());
}

void KZ_Renderer_Material_MaterialAnimator::StopAnimation() {
  // The loop reads this flag once per full cycle, so the routine may go on for a while, on the
  // material it fetched at its start rather than the copy set here.
  _canAnimate = false;
  if (_defaultMaterial) meshRenderer->SetOwnMaterial(_defaultMaterial->Copy());
}

Routine KZ_Renderer_Material_MaterialAnimator::Pulse() {
  const std::shared_ptr<Material> material = meshRenderer->OwnMaterial();
  const Color startColor = material->GetColor(kColor).WithAlpha(startAlpha);
  const Color startEmissionColor = material->GetColor(kEmissionColor);
  if (emission) material->EnableKeyword("_EMISSION");
  while (_canAnimate) {
    co_await TweenColors(material, endColor, endEmissionColor);
    co_await TweenColors(material, startColor, startEmissionColor);
  }
}

Wait KZ_Renderer_Material_MaterialAnimator::TweenColors(const std::shared_ptr<Material>& material, Color color,
                                                        Color emissionColor) {
  const auto tween = [&](const char* name, Color to) {
    const auto set = [material, name](Color value) { material->SetColor(name, value); };
    TweenValue(this, std::bind_front(&Material::GetColor, material, name), set, to, animDuration / 2);
  };
  tween(kColor, color);
  // Tests the material, not the emission field, so a material that came with the keyword is pulsed
  // too.
  if (material->HasKeyword("_EMISSION")) tween(kEmissionColor, emissionColor);
  // The tweens run side by side, and this wait covers them plus the pause: by default 0.2 + 0.5 /
  // 2 = 0.45 seconds each way, 0.9 for a cycle.
  return Wait::Seconds(animWaitTime + animDuration / 2);
}
