/*
 * Swaps and animates the materials of the salon's meshes for a VIP level. Items add themselves to
 * the manager's list while enabled, and MirelleTide walks that list: once at the start to change
 * materials and raise the water, then on each update to move the drift. Animations write to
 * _currentMaterials, which must therefore follow every change of material.
 */
#include "game/vip/environment_items.h"

#include "framework/core/collections.h"
#include "framework/core/materials.h"
#include "platform/base/clock.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace {

// ChangeMirelleEffect mixes between these two by its ratio, so only the second component moves: a
// ratio of 0.5 gives -1.8.
constexpr Vec4 kLowTide{1, -3, 0, 0};
constexpr Vec4 kHighTide{1, -0.6f, 0, 0};
constexpr float kShortestDuration = 0.001f;

}  // namespace

void EnvironmentItemMaterialsData::Describe(Fields& fields) {
  fields.Require("vipLevelType", vipLevelType);
  fields.Add("materials", materials);
}

void EnvironmentItem::Describe(Fields& fields) {
  fields.Require("meshRenderer", meshRenderer);
  fields.Add("environmentItemsMaterialsData", environmentItemsMaterialsData);
}

void EnvironmentItem::OnCreate() { _currentMaterials = meshRenderer->OwnMaterials(); }

void EnvironmentItem::OnEnable() { EnvironmentItemsManager::Instance().AddEnvironmentItem(*this); }

// The manager can be gone before the item when a scene is torn down, so it is checked before it is
// used.
void EnvironmentItem::OnDisable() {
  if (!EnvironmentItemsManager::IsNull()) EnvironmentItemsManager::Instance().RemoveEnvironmentItem(*this);
}

const EnvironmentItemMaterialsData* EnvironmentItem::GetEnvironmentMaterialsData(VipLevelType vipLevelType) const {
  const auto found =
      std::ranges::find(environmentItemsMaterialsData, vipLevelType, &EnvironmentItemMaterialsData::vipLevelType);
  return found == environmentItemsMaterialsData.end() ? nullptr : &*found;
}

// The data needs a material for each slot, as `at` throws on a shorter list; extra ones are
// ignored. Each slot gets a copy, so animating it does not alter the material in the data.
void EnvironmentItem::ChangeMaterials(const EnvironmentItemMaterialsData& data) {
  for (int slot = 0; slot < std::ssize(meshRenderer->SharedMaterials()); ++slot) {
    KZ_Renderer_Material_MaterialChangeUtility::ChangeInstanceMaterial(*meshRenderer, slot,
                                                                       data.materials.at(slot)->Copy());
  }
  // Without this, later values would still be written to the materials that were just replaced.
  _currentMaterials = meshRenderer->OwnMaterials();
}

void EnvironmentItem::PrepareForMirelle() {
  const EnvironmentItemMaterialsData* data = GetEnvironmentMaterialsData(VipLevelType::Mirelle);
  if (!data) throw DataError(Owner().Path() + " has no materials for Mirelle");
  ChangeMaterials(*data);
}

void EnvironmentItem::ChangeMirelleEffect(float targetRatio, float duration) {
  DoVector("_VColorBlendOffset", glm::mix(kLowTide, kHighTide, std::clamp(targetRatio, 0.0f, 1.0f)), duration);
}

template <class T>
void EnvironmentItem::Animate(const std::string& valueName, void (Material::*setter)(const std::string&, T), T from,
                              T to, float duration) {
  // The name is captured by value because a tween calls this after Animate has returned. The
  // materials are looked up on each call, so a running tween carries on with new ones.
  const auto set = [this, valueName, setter](T value) {
    for (const std::shared_ptr<Material>& material : _currentMaterials) {
      if (material->HasProperty(valueName)) (*material.*setter)(valueName, value);
    }
  };
  // MirelleTide sets the drift with a duration of 0 on every update, and this branch spares it a
  // new tween each time.
  if (KZ_Utility_MathUtility::IsEqual(duration, 0, kShortestDuration)) return set(to);
  TweenValue(
      this, [from] { return from; }, set, to, duration);
}

// The start is read once, from the first material with the property, so all of them run from that
// same value.
void EnvironmentItem::DoValue(const std::string& valueName, float target, float duration) {
  Animate(valueName, &Material::SetFloat, GetFloat(valueName), target, duration);
}

void EnvironmentItem::DoVector(const std::string& valueName, Vec4 target, float duration) {
  Animate(valueName, &Material::SetVector, GetVector(valueName), target, duration);
}

const Material* EnvironmentItem::FirstWith(const std::string& propertyName) const {
  for (const std::shared_ptr<Material>& material : _currentMaterials) {
    if (material->HasProperty(propertyName)) return material.get();
  }
  return nullptr;
}

float EnvironmentItem::GetFloat(const std::string& propertyName) const {
  const Material* material = FirstWith(propertyName);
  return material ? material->GetFloat(propertyName) : 0;
}

Vec4 EnvironmentItem::GetVector(const std::string& propertyName) const {
  const Material* material = FirstWith(propertyName);
  return material ? material->GetVector(propertyName) : Vec4(0);
}

void EnvironmentItemsManager::RemoveEnvironmentItem(EnvironmentItem& environmentItem) {
  std::erase_if(environmentItems, [&](const auto& item) { return item.GetHandle() == environmentItem.GetHandle(); });
}

void MirelleTide::OnStart() {
  // The environment's scene starts before this one, so what the player has bought is in place by now.
  for (const Ref<EnvironmentItem>& item : EnvironmentItemsManager::Instance().environmentItems) {
    item->PrepareForMirelle();
    // The materials have to be in place first, because the rise starts from the offset that they
    // hold and not from kLowTide.
    item->ChangeMirelleEffect(1, risingSeconds);
  }
}

// The drift is the total time since the start, so it does not depend on the frame rate.
void MirelleTide::OnUpdate() {
  time_ += Clock::Delta();
  for (const Ref<EnvironmentItem>& item : EnvironmentItemsManager::Instance().environmentItems) {
    item->DoValue("_Drift", time_, 0);
  }
}
