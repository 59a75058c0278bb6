/*
 * Declares the one function that registers the particle types.
 */
#pragma once

void RegisterParticleTypes();
