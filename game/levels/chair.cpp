/*
 * Seats one client after another by means of a routine that overlaps the old one's exit with the
 * new one's entrance. During a swap the two references name different clients; once it is over
 * both name the seated one. Cancelling empties both and stops the routine, so an aborted swap
 * raises no signal. Scene removal keeps the body only when the next scene is a progression core.
 */
#include "game/levels/chair.h"

#include "framework/core/scene_loader.h"
#include "game/character/character.h"
#include "game/character/movement.h"
#include "platform/base/log.h"

void CharacterInOutManager::SubscribeEvents() {
  KZ_SceneManagement_SceneLoader::ScenesRemoving.Connect(this, &CharacterInOutManager::OnSceneRemove);
}

void CharacterInOutManager::UnsubscribeEvents() { KZ_SceneManagement_SceneLoader::ScenesRemoving.Disconnect(this); }

void CharacterInOutManager::DoInCharacter(CharacterMovement& inCharacter) {
  // Must come before the assignment: aborting destroys whatever client `_inCharacter` names.
  if (_isAnimating) AbortAnimation();
  _inCharacter = inCharacter;
  inCharacter.GetTransform().SetParent(&Owner());
  StartRoutine(Swap());
}

Routine CharacterInOutManager::Swap() {
  _isAnimating = true;
  _inCharacter->PrepareIn();
  if (_outcharacter) {
    Log::Info("Doing out animation");
    // Half the exit's length, so the two animations overlap: an exit of 2 seconds holds the
    // newcomer back for 1.
    co_await Wait::Seconds(_outcharacter->DoOutAnimation() / 2);
  }
  if (_inCharacter) {
    const bool isAlreadyIn = std::exchange(_isCharacterAlreadyIn, true);
    co_await Wait::Seconds(isAlreadyIn ? _inCharacter->DoIdle() : _inCharacter->DoInAnimation());
  }
  if (_outcharacter) _outcharacter->Owner().Destroy();
  _outcharacter = _inCharacter;
  // Cleared before the signal, so that a listener asking for another client does not abort this
  // finished swap.
  _isAnimating = false;
  NewCharacterGotIn.Emit();
}

void CharacterInOutManager::AbortAnimation() {
  DestroyCharacters();
  SetCharacterCanWalkOut();
}

void CharacterInOutManager::DestroyCharacters() {
  for (const auto& client : {std::exchange(_inCharacter, nullptr), std::exchange(_outcharacter, nullptr)}) {
    if (client) client->Owner().Destroy();
  }
  StopAllRoutines();
  _isAnimating = false;
}

void CharacterInOutManager::OnSceneRemove(const SceneLoadingData& loading) {
  // A client who loses her logic halfway through a swap could not finish it.
  if (_isAnimating) return AbortAnimation();
  IsCore(loading.coreToLoad) ? DeleteInCharacterLogic() : DestroyCharacters();
}

bool CharacterInOutManager::IsCore(const std::string& coreName) {
  const auto& cores = KZ_DataControl_GameDataController::Instance().MainScenesData().progressionDatas;
  return std::ranges::any_of(cores, [&](const auto& entry) { return entry.core.Name() == coreName; });
}

void CharacterInOutManager::DeleteInCharacterLogic() {
  // After a swap `_inCharacter` still names the seated client, so this strips the logic from her
  // and leaves her body.
  if (auto* logic = _inCharacter ? _inCharacter->Owner().GetComponent<VelmoraCharacter>() : nullptr) logic->Destroy();
}
