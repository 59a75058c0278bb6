/*
 * Keeps an object in the scene in step with what the player has bought in one category. OnUpgrade
 * filters the announcement by category, looks up the item last bought, lets SetCurrentItems swap
 * the prefab, and then plays the particles. The base SetCurrentItems only logs; the overrides at
 * the end choose the prefab and whether its rotation is cleared.
 */
#include "game/store/world_items.h"

#include "framework/services/feedback_effects.h"
#include "platform/base/log.h"
#include "platform/data/types.h"
#include "platform/particles/particle_system.h"

template <class Item>
void WorldStoreItem<Item>::Describe(Fields& fields) {
  fields.Require("upgradeType", upgradeType);
  fields.Add("optionalParticles", optionalParticles);
  fields.Add("currentObject", currentObject);
  fields.Require("particlePrefab", particlePrefab);
  fields.Add("isForEnvironmentScene", isForEnvironmentScene);
}

template <class Item>
void WorldStoreItem<Item>::ApplyCurrentUpgrade() {
  // With nothing bought the lookup is empty, and the object already in the scene stays.
  if (const auto item = StoreUpgradeManager::Instance().GetCurrentUpgradeItem<Item>(*upgradeType)) {
    SetCurrentItems(*item);
  }
}

template <class Item>
void WorldStoreItem<Item>::SetCurrentItems(const Item& item) {
  Log::Info("Setting current item of {} in {} of store type {} required coin : {}", TypeName<Item>(),
            Types::NameOf(typeid(*this)), upgradeType->ID(), item.metadata.coin);
}

template <class Item>
void WorldStoreItem<Item>::Replace(const Prefab& prefab) {
  if (currentObject) {
    // It lasts to the end of the frame, and would be drawn through the new one.
    currentObject->SetActive(false);
    currentObject->Destroy();
  }
  currentObject = prefab.Instantiate(&Owner());
  currentObject->SetLocalPosition(Vec3(0));
}

template <class Item>
void WorldStoreItem<Item>::ReplaceUnturned(const Prefab& prefab) {
  Replace(prefab);
  currentObject->SetLocalRotation(kNoRotation);
}

template <class Item>
void WorldStoreItem<Item>::PlayUpgradeParticles() {
  using Effect = KZ_FeedbackSystem_FeedbackParticle;
  for (const Ref<ParticleSystem>& particles : optionalParticles) particles->Play();
  for (const MeshRenderer* mesh : currentObject->GetComponentsInChildren<MeshRenderer>()) {
    SceneObject& part = mesh->Owner();
    // A part that already holds an effect gets no second one, so effects built into the prefab are
    // not doubled.
    if (!part.GetComponentInChildren<Effect>() && part.tag != "CantPlayParticle") particlePrefab->Instantiate(&part);
  }
  for (Effect* effect : currentObject->GetComponentsInChildren<Effect>()) effect->Play();
}

template <class Item>
const StoreUpgradeDataHolderWithUpgradeItemData<Item>* WorldStoreItem<Item>::GetUpgrade() const {
  return StoreUpgradeManager::Instance().storeUpgradeRelationHolder->GetStoreUpgradeDataHolder<Item>(*upgradeType);
}

template <class Item>
void WorldStoreItem<Item>::OnUpgrade(const StoreUpgradeType& type) {
  // Categories are compared by address, as in StoreUpgradeRelationHolder, so both sides must hold
  // the same loaded asset.
  if (&type != upgradeType.get()) return;
  ApplyCurrentUpgrade();
  // Comes after the swap, so that the particles go to the new object and not to the one being
  // destroyed.
  PlayUpgradeParticles();
}

// The template's bodies are in this file, so a new kind of item needs its own line here for other
// files to link against them.
template class WorldStoreItem<CouchUpgradeItemData>;
template class WorldStoreItem<DecorUpgradeItemData>;
template class WorldStoreItem<WallsAndFloorUpgradeItemData>;

void StoreCouchUpgrader::SetCurrentItems(const CouchUpgradeItemData& item) {
  WorldStoreItem::SetCurrentItems(item);
  if (!isForEnvironmentScene) return ReplaceUnturned(*item.upgradePrefab);
  if (!item.tablePrefab) throw DataError("An item of '" + upgradeType->ID() + "' has no tablePrefab");
  Replace(*item.tablePrefab);
}

void StoreDecorUpgrader::SetCurrentItems(const DecorUpgradeItemData& item) {
  WorldStoreItem::SetCurrentItems(item);
  ReplaceUnturned(*item.upgradePrefab);
}

void StoreWallsAndFloorUpgrader::SetCurrentItems(const WallsAndFloorUpgradeItemData& item) {
  WorldStoreItem::SetCurrentItems(item);
  ReplaceUnturned(*item.upgradePrefab);
  if (!isForEnvironmentScene) return;
  // The search starts at the owner, under which Replace puts the new object, so it has to follow
  // the replacement.
  for (MeshRenderer* mesh : Owner().GetComponentsInChildren<MeshRenderer>()) {
    if (mesh->Owner().name == "typeMesh1") mesh->SetEnabled(false);
  }
}
