/*
 * Gathers the registration of the platform's types into one call: rendering, painting, animation,
 * particles and UI bring functions of their own, while the other classes are listed here by name.
 */
#include "platform/types.h"

#include "platform/animation/types.h"
#include "platform/audio/audio_source.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/data/types.h"
#include "platform/navigation/nav_agent.h"
#include "platform/paint/types.h"
#include "platform/particles/types.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/publisher/local_publisher.h"
#include "platform/publisher/publisher_card.h"
#include "platform/render/types.h"
#include "platform/ui/types.h"

void RegisterPlatformTypes() {
  RegisterRenderTypes();
  RegisterPaintTypes();
  RegisterAnimationTypes();
  RegisterParticleTypes();
  RegisterUiTypes();
  // Including a header registers nothing in this function; a new class from these areas has to be
  // added to a list.
  Types::Register<AudioSource, LocalPublisherSettings, PublisherCard>();
  Types::Register<VirtualCamera, NoiseProfile, CameraNoise, CameraBrain>();
  Types::Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CircleCollider2D, BoxCollider2D,
                  Rigidbody>();
  Types::Register<NavMesh, NavAgent>();
}
