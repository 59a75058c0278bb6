#pragma once

#include "game/levels/vip_levels.h"

class Material;
class MeshRenderer;

struct EnvironmentItemMaterialsData {
  void Describe(Fields& fields);

  VipLevelType vipLevelType = VipLevelType::None;
  std::vector<std::shared_ptr<Material>> materials;  ///< One for each slot of the renderer.
};

/// A mesh of the salon that can change for a VIP. Materials that lack a property are passed over.
class EnvironmentItem : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Throws `DataError` when the item has no materials for her.
  void PrepareForMirelle();
  /// At 0 her water is below the floor, and at 1 it is at its height.
  void ChangeMirelleEffect(float targetRatio, float duration);

  /// Null when there are none for that type.
  const EnvironmentItemMaterialsData* GetEnvironmentMaterialsData(VipLevelType vipLevelType) const;
  void ChangeMaterials(const EnvironmentItemMaterialsData& data);

  // Without a duration, within this call.
  void DoValue(const std::string& valueName, float target, float duration);
  void DoVector(const std::string& valueName, Vec4 target, float duration);
  // Of the first material that has the property; zero when none has.
  float GetFloat(const std::string& propertyName) const;
  Vec4 GetVector(const std::string& propertyName) const;

  Ref<MeshRenderer> meshRenderer;
  std::vector<EnvironmentItemMaterialsData> environmentItemsMaterialsData;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  const Material* FirstWith(const std::string& propertyName) const;
  template <class T>
  void Animate(const std::string& valueName, void (Material::*setter)(const std::string&, T), T from, T to,
               float duration);

  std::vector<std::shared_ptr<Material>> _currentMaterials;
};

class EnvironmentItemsManager : public KZ_Patterns_SingletonMono<EnvironmentItemsManager> {
 public:
  void AddEnvironmentItem(EnvironmentItem& environmentItem) { environmentItems.push_back(environmentItem); }
  void RemoveEnvironmentItem(EnvironmentItem& environmentItem);

  std::vector<Ref<EnvironmentItem>> environmentItems;  ///< Those that are enabled.
};

/// In Mirelle's level scene: fills the salon with water as she walks in.
class MirelleTide : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("risingSeconds", risingSeconds); }

  float risingSeconds = 4;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float time_ = 0;
};
