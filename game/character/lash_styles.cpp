/*
 * Dresses each eye in a lash style by choosing between the meshes that lie ready below the client.
 * A style is looked up in the data, then the containers on the chosen side are walked: the one
 * whose type fits takes the style's material and is shown, the others are switched off. The shown
 * container also hands its renderer to the Eyelash above it, so later work goes to the visible
 * mesh.
 */
#include "game/character/lash_styles.h"

#include "game/eyelashes/eyelash.h"
#include "platform/base/log.h"
#include "platform/paint/paintable_texture.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"

void EyelashDatum::Describe(Fields& fields) {
  fields.Require("eyelashType", eyelashType);
  fields.Require("material", material);
  fields.Add("containerType", containerType);
}

const EyelashDatum& EyelashData::Get(EyelashType type) const {
  const auto found = std::ranges::find(eyelashData, type, &EyelashDatum::eyelashType);
  if (found == eyelashData.end()) throw DataError(ResourcePath() + ": " + EnumName(type) + " is not listed");
  return *found;
}

void EyelashContainer::Describe(Fields& fields) {
  fields.Add("containerType", containerType);
  fields.Add("direction", direction);
}

void EyelashContainer::Set(const std::shared_ptr<Material>& material, EyelashType type) {
  auto& renderer = Owner().RequireComponent<SkinnedMeshRenderer>();
  renderer.SetEnabled(true);
  renderer.SetOwnMaterial(material);
  // Mascara paints a copy of their picture: drawn ahead with it, the first coat does not wait for the driver.
  if (const std::shared_ptr<Texture> bare = material->GetTexture("_MainTex"))
    renderer.picturesToCome = {PaintableTexture::KindPaintedAt(bare->Size())};
  CurrentEyelashType = type;
  if (auto* eyelash = Owner().GetComponentInParent<Eyelash>()) eyelash->eyelashRenderer = renderer;
}

// Turns off the renderer alone. CurrentEyelashType keeps the last style, so it means something
// only while IsActive holds.
void EyelashContainer::Disable() { Owner().RequireComponent<Renderer>().SetEnabled(false); }

bool EyelashContainer::IsActive() const { return Owner().RequireComponent<Renderer>().IsEnabled(); }

void CharacterEyelashCreator::Describe(Fields& fields) {
  fields.Require("rightEyelash", rightEyelash);
  fields.Require("leftEyelash", leftEyelash);
  fields.Require("eyelashData", eyelashData);
}

std::vector<EyelashContainer*> CharacterEyelashCreator::CollectEyelashContainers() const {
  return Owner().GetComponentsInChildren<EyelashContainer>(Inactive::Include);
}

void CharacterEyelashCreator::SetEyelash(EyelashType type, Direction direction) {
  Log::Info("Setting eyelash for {}{}", EnumName(type), EnumName(direction));
  // The lookup comes first, so a style that is not listed throws before a mesh is touched.
  CreateEyelash(eyelashData->Get(type), direction);
}

void CharacterEyelashCreator::CreateEyelash(const EyelashDatum& eyelashDatum, Direction direction) {
  for (EyelashContainer* container : CollectEyelashContainers()) {
    // The other eye is left as it is. A Long style for Right shows the right Long mesh, hides the
    // right Short one and skips both left ones.
    if (container->direction != direction) continue;
    const bool fits = container->containerType == eyelashDatum.containerType;
    fits ? container->Set(eyelashDatum.material, eyelashDatum.eyelashType) : container->Disable();
  }
}

EyelashType CharacterEyelashCreator::GetActiveEyelash() const {
  for (const EyelashContainer* container : CollectEyelashContainers()) {
    // The first visible mesh answers for both eyes, even if they wear different styles.
    if (container->IsActive()) return container->CurrentEyelashType;
  }
  return EyelashType::Eyelash10;
}
