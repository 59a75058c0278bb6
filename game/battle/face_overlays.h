#pragma once

#include "game/battle/options.h"

/// Uses the overlay slots of a face's material as a stack. Slots are numbered from 1.
class ChooseBattleFaceTextureDataProvider {
 public:
  /// The names of one slot's properties.
  struct SlotMaterialData {
    explicit SlotMaterialData(int number);

    int SlotNumber;
    std::string AlbedoTextureName;
    std::string EmissionColorName;
  };

  void Describe(Fields& fields);
  void Init(std::shared_ptr<::Material> material) { Material = std::move(material); }

  /// Beyond the last slot, it writes that one again and goes on counting.
  SlotMaterialData ReserveSlot(const ChooseBattleMakeUpSlotData& chooseBattleMakeUpSlotData);
  SlotMaterialData SetSlot(const ChooseBattleMakeUpSlotData& chooseBattleMakeUpSlotData, int layer);
  /// Warns, and gives the last slot, for a number beyond it.
  SlotMaterialData GetSlotDataFor(int layerNum) const;

  void ClearSlotFromLast();
  void ClearSlot(int layer) { SetSlot({defaultTexture, kBlack}, layer); }
  void ClearAll();

  int usedSlots = 0;
  int slotCount = 5;
  std::shared_ptr<::Material> Material;
  std::shared_ptr<Texture> defaultTexture;  ///< Of an empty slot. With none, such a slot costs nothing to draw.
};
