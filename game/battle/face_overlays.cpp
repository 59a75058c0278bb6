/*
 * Writes make-up overlays into numbered properties of a face's material and takes them off from
 * the top. usedSlots is both the number of layers on and the number of the topmost, so reserving
 * raises it before writing. Init has to supply the material before a slot is set or cleared.
 */
#include "game/battle/face_overlays.h"

#include "platform/base/log.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace {
using Overlays = ChooseBattleFaceTextureDataProvider;
}

// The names must match the shader's properties: slot 3 has _OverlayTexture3 and _EmissionColor3.
Overlays::SlotMaterialData::SlotMaterialData(int number)
    : SlotNumber(number),
      AlbedoTextureName(fmt::format("_OverlayTexture{}", number)),
      EmissionColorName(fmt::format("_EmissionColor{}", number)) {}

void Overlays::Describe(Fields& fields) { fields.Add("defaultTexture", defaultTexture); }

Overlays::SlotMaterialData Overlays::ReserveSlot(const ChooseBattleMakeUpSlotData& chooseBattleMakeUpSlotData) {
  return SetSlot(chooseBattleMakeUpSlotData, ++usedSlots);
}

Overlays::SlotMaterialData Overlays::SetSlot(const ChooseBattleMakeUpSlotData& chooseBattleMakeUpSlotData, int layer) {
  const SlotMaterialData slot = GetSlotDataFor(layer);
  Log::Info("Setting {} {}", slot.AlbedoTextureName, slot.EmissionColorName);
  Material->SetTexture(slot.AlbedoTextureName, chooseBattleMakeUpSlotData.albedoTexture);
  Material->SetColor(slot.EmissionColorName, chooseBattleMakeUpSlotData.emissionColor);
  return slot;
}

Overlays::SlotMaterialData Overlays::GetSlotDataFor(int layerNum) const {
  if (layerNum > slotCount) Log::Warning("Requested slot data {} but max slot is {}", layerNum, slotCount);
  // With 5 slots, layer 7 is written to slot 5.
  return SlotMaterialData(std::min(layerNum, slotCount));
}

void Overlays::ClearSlotFromLast() {
  // ClearSlot gets the count from before the decrement: with 3 in use, slot 3 is emptied and 2
  // remain.
  if (usedSlots > 0) ClearSlot(usedSlots--);
}

void Overlays::ClearAll() {
  while (usedSlots > 0) ClearSlotFromLast();
}
