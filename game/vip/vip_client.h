#pragma once

#include "framework/events/event_listener.h"
#include "game/levels/level_client.h"
#include "game/levels/vip_levels.h"

class CharacterMovement;

/// On the client of a VIP level: says which VIP she is.
class VipLevelCharacterData : public Component {
 public:
  using EffectMaker = std::unique_ptr<Component> (*)();

  void Describe(Fields& fields) override { fields.Require("vipLevelType", vipLevelType); }

  /// Null for a type that has no effect.
  EffectMaker GetEffectScriptType() const;
  /// Gives her the effect of her type in place of any that she had.
  void AddVipCharacterEffect();
  void RemoveVipCharacterEffects();

  VipLevelType vipLevelType = VipLevelType::None;
};

/// On a VIP: hears her come and go.
class VipCharacterEffectBase : public KZ_EventSystem_EventListener {
 public:
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  virtual void OnCharacterMovedOut() {}
  virtual void OnCharacterStartedMovingOut() {}
  virtual void OnCharacterMovedIn() {}
  virtual void OnCharacterStartedMovingIn() {}

 private:
  void OnCreate() override;

  /// Kept rather than her `VelmoraCharacter`, which is gone by the time she walks out.
  Ref<CharacterMovement> movement_;
};

/// Particles rise round her when she sits down, and are left behind when she goes.
class VipCharacterEffectMirelle : public VipCharacterEffectBase {
 public:
  void Describe(Fields& fields) override { fields.Add("mirelleParticle", mirelleParticle); }

  Ref<SceneObject> mirelleParticle;  ///< Below her, with the feedback id "MirelleParticle".

 private:
  void OnCharacterMovedIn() override;
  void OnCharacterStartedMovingOut() override;
};

/// In the level scene of a VIP: also makes the core's client that VIP.
class LevelVipClient : public LevelClient {
 public:
  void Describe(Fields& fields) override;

  VipLevelType vipLevelType = VipLevelType::None;
  Ref<SceneObject> mirelleParticle;  ///< Handed to her effect. Only Mirelle needs it.

 private:
  void OnCreate() override;
};
