#pragma once

#include "game/character/outfits.h"

/// In a level scene: says who comes. The core brings the client, and this dresses her.
class LevelClient : public Component {
 public:
  void Describe(Fields& fields) override;

  CharacterOutfitType outfit = CharacterOutfitType::Character1;
  std::optional<CharacterCustomizationData> look;  ///< One of her own, in place of the outfit.

 protected:
  void OnCreate() override;
};
