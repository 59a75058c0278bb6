/*
 * Registers the particle system, its canvas painter and the trail renderer together.
 */
#include "platform/particles/types.h"

#include "platform/data/types.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/trail_renderer.h"

void RegisterParticleTypes() { Types::Register<CanvasParticles, ParticleSystem, TrailRenderer>(); }
