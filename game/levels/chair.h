#pragma once

#include "framework/core/singleton.h"
#include "framework/events/event_listener.h"

class CharacterMovement;
struct SceneLoadingData;

/// Swaps the client in the chair. It outlives scene loads and keeps the seated client's body meanwhile, so that she
/// can walk out at the start of the next level.
class CharacterInOutManager : public Listening<KZ_Patterns_SingletonMono<CharacterInOutManager>> {
 public:
  /// Walks the last client out and this one in. A swap that is still running is cancelled, and its clients destroyed.
  void DoInCharacter(CharacterMovement& inCharacter);
  /// Play has begun, or the level was skipped. Until then the next client does not walk in, but is simply there.
  void SetCharacterCanWalkOut() { _isCharacterAlreadyIn = false; }
  void DestroyCharacters();

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  /// Raised when a swap is over, and never within `DoInCharacter` itself.
  Signal<> NewCharacterGotIn;

 private:
  void UseThisInsteadOfAwake() override { dontDestroyOnLoad = true; }
  void OnSceneRemove(const SceneLoadingData& loading);
  static bool IsCore(const std::string& coreName);
  void DeleteInCharacterLogic();
  void AbortAnimation();
  Routine Swap();

  Ref<CharacterMovement> _inCharacter;
  Ref<CharacterMovement> _outcharacter;
  bool _isAnimating = false;
  bool _isCharacterAlreadyIn = false;
};
