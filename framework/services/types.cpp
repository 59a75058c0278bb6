/*
 * Registers the components and data assets of the services with the type registry, grouped by
 * service.
 */
#include "framework/services/types.h"

#include "framework/services/ab_test.h"
#include "framework/services/ads.h"
#include "framework/services/analytics.h"
#include "framework/services/audio.h"
#include "framework/services/cameras.h"
#include "framework/services/feedback_effects.h"
#include "framework/services/vibration.h"
#include "platform/data/types.h"

void RegisterServiceTypes() {
  Types::Register<AudioData, KZ_Audio_Manager, Vibration>();
  Types::Register<KZ_Ads_Manager, KZ_Analytics_Manager, ABTestControl>();
  Types::Register<KZ_CameraSystem_CameraController, KZ_CameraSystem_CameraManager>();
  // `KZ_FeedbackSystem_FeedbackBase` is not listed; its constructor is protected, so it exists
  // only as part of a derived effect. Plain structs such as `KZ_FeedbackSystem_FeedbackData` are
  // described as fields of their owners.
  Types::Register<KZ_FeedbackSystem_FeedBackManager, KZ_FeedbackSystem_FeedbackInfo, KZ_FeedbackSystem_FeedbackParticle,
                  KZ_FeedbackSystem_FeedbackParticleWithMeshShape, KZ_FeedbackSystem_FeedBackText,
                  KZ_FeedbackSystem_FeedBackTextWAnim, KZ_FeedbackSystem_AnimatedFeedbackText,
                  KZ_FeedbackSystem_FeedBackTextWithAnim>();
}
