/*
 * Turns the client of a VIP level into a particular VIP. `LevelVipClient` puts a
 * `VipLevelCharacterData` on the character and sets its type, and that type picks the effect
 * component to add. The effect finds the character's movement when it is created, then follows the
 * four signals of her coming and going. Only the Mirelle effect acts on them: it plays a feedback
 * when she has sat down and leaves the particle object behind when she sets out.
 */
#include "game/vip/vip_client.h"

#include "framework/core/scene_loader.h"
#include "framework/services/feedback.h"
#include "game/character/character.h"
#include "game/character/movement.h"
#include "game/treatment/treatment.h"
#include "game/vip/environment_items.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"

namespace {

template <class Effect>
std::unique_ptr<Component> Make() {
  return std::make_unique<Effect>();
}

}  // namespace

VipLevelCharacterData::EffectMaker VipLevelCharacterData::GetEffectScriptType() const {
  // `None` and `Tovarren` get the base effect, which hears the signals but does nothing on them. A
  // value not listed here gets no component at all.
  switch (vipLevelType) {
    case VipLevelType::Mirelle:
      return Make<VipCharacterEffectMirelle>;
    case VipLevelType::None:
    case VipLevelType::Tovarren:
      return Make<VipCharacterEffectBase>;
    default:
      return nullptr;
  }
}

void VipLevelCharacterData::AddVipCharacterEffect() {
  // Clears first, so that a second call, or one after a change of `vipLevelType`, does not leave
  // two effects listening to the same movement.
  RemoveVipCharacterEffects();
  if (const EffectMaker make = GetEffectScriptType()) Owner().AddComponent(make());
}

void VipLevelCharacterData::RemoveVipCharacterEffects() {
  for (VipCharacterEffectBase* effect : Owner().GetComponents<VipCharacterEffectBase>()) effect->DestroyImmediately();
}

void VipCharacterEffectBase::OnCreate() {
  movement_ = Owner().RequireComponent<VelmoraCharacter>().CharacterMovement();
}

// Uses `movement_` unchecked, so `OnCreate` must have run. The slots are virtual, so connecting
// the base's methods reaches the overrides of a derived effect.
void VipCharacterEffectBase::SubscribeEvents() {
  CharacterMovementEvents& walk = movement_->CharacterMovementEvents;
  walk.StartedMovingIn.Connect(this, &VipCharacterEffectBase::OnCharacterStartedMovingIn);
  walk.MovedIn.Connect(this, &VipCharacterEffectBase::OnCharacterMovedIn);
  walk.MoveOutAnimStarted.Connect(this, &VipCharacterEffectBase::OnCharacterStartedMovingOut);
  walk.MovedOut.Connect(this, &VipCharacterEffectBase::OnCharacterMovedOut);
}

void VipCharacterEffectBase::UnsubscribeEvents() {
  // With no movement there is nothing left to disconnect from.
  if (!movement_) return;
  CharacterMovementEvents& walk = movement_->CharacterMovementEvents;
  for (Signal<>* signal : {&walk.StartedMovingIn, &walk.MovedIn, &walk.MoveOutAnimStarted, &walk.MovedOut}) {
    signal->Disconnect(this);
  }
}

void VipCharacterEffectMirelle::OnCharacterMovedIn() {
  KZ_FeedbackSystem_FeedBackManager::Instance().PlayFeedback("MirelleParticle");
}

void VipCharacterEffectMirelle::OnCharacterStartedMovingOut() {
  // Merely detached, it would stay in the chair's scene for the rest of the run.
  KZ_SceneManagement_SceneObjectHelper::MoveToScene(*mirelleParticle, SceneType::Environment);
  for (ParticleSystem* particles : mirelleParticle->GetComponentsInChildren<ParticleSystem>()) particles->Stop();
  Log::Info("Environment items count is {}", EnvironmentItemsManager::Instance().environmentItems.size());
}

void LevelVipClient::Describe(Fields& fields) {
  LevelClient::Describe(fields);
  fields.Require("vipLevelType", vipLevelType);
  fields.Add("mirelleParticle", mirelleParticle);
}

void LevelVipClient::OnCreate() {
  LevelClient::OnCreate();
  SceneObject& client = Treatment().velmoraCharacter->Owner();
  auto& vip = client.GetOrAddComponent<VipLevelCharacterData>();
  // The type must be set before the effect is added, because it decides which effect that is.
  vip.vipLevelType = vipLevelType;
  vip.AddVipCharacterEffect();
  // For Tovarren the base effect was added, so this finds nothing and the particle is not touched.
  // For Mirelle `mirelleParticle` is used unchecked and has to be set in the scene's data.
  if (auto* effect = client.GetComponent<VipCharacterEffectMirelle>()) {
    mirelleParticle->SetParent(&client);
    effect->mirelleParticle = mirelleParticle;
  }
}
