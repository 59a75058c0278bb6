/*
 * Dresses the treatment's client as soon as the level scene creates this component, preferring the
 * individual look and falling back on the outfit type.
 */
#include "game/levels/level_client.h"

#include "game/character/character.h"
#include "game/treatment/treatment.h"

void LevelClient::Describe(Fields& fields) {
  fields.Add("outfit", outfit);
  fields.Add("look", look);
}

void LevelClient::OnCreate() {
  auto& customizer = Treatment().velmoraCharacter->Owner().RequireComponent<CharacterCustomizer>();
  look ? customizer.CustomizeCharacter(*look) : customizer.CustomizeCharacter(outfit);
}
