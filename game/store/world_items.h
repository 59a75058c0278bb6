#pragma once

#include "framework/events/event_listener.h"
#include "game/store/upgrade_manager.h"

class ParticleSystem;

/// The place in a room of whatever was last bought in one category. A purchase changes it at once, with sparkles.
template <class Item>
class WorldStoreItem : public KZ_EventSystem_EventListener {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override { StoreEvents::Upgraded.Connect(this, &WorldStoreItem::OnUpgrade); }
  void UnsubscribeEvents() override { StoreEvents::Upgraded.Disconnect(this); }

  /// Until something has been bought, what the scene put there stays.
  virtual void ApplyCurrentUpgrade();
  virtual void SetCurrentItems(const Item& item);
  virtual void PlayUpgradeParticles();
  /// Null when the category's items are of another kind.
  virtual const StoreUpgradeDataHolderWithUpgradeItemData<Item>* GetUpgrade() const;
  void OnUpgrade(const StoreUpgradeType& type);

  std::shared_ptr<const StoreUpgradeType> upgradeType;
  std::vector<Ref<ParticleSystem>> optionalParticles;
  Ref<SceneObject> currentObject;
  /// Put on each mesh of a new item, unless that has a feedback particle or the tag "CantPlayParticle".
  std::shared_ptr<const Prefab> particlePrefab;
  bool isForEnvironmentScene = false;

 protected:
  /// Puts a copy of `prefab` in place of `currentObject`, turned as the prefab has it.
  void Replace(const Prefab& prefab);
  void ReplaceUnturned(const Prefab& prefab);

 private:
  void OnStart() override { ApplyCurrentUpgrade(); }
};

class StoreCouchUpgrader : public WorldStoreItem<CouchUpgradeItemData> {
 public:
  void SetCurrentItems(const CouchUpgradeItemData& item) override;
};

class StoreDecorUpgrader : public WorldStoreItem<DecorUpgradeItemData> {
 public:
  void SetCurrentItems(const DecorUpgradeItemData& item) override;
};

/// In an environment scene it hides the meshes named "typeMesh1", which only the store needs.
class StoreWallsAndFloorUpgrader : public WorldStoreItem<WallsAndFloorUpgradeItemData> {
 public:
  void SetCurrentItems(const WallsAndFloorUpgradeItemData& item) override;
};
