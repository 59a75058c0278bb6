#pragma once

#include "art/kit/shapes.h"

namespace art {

// Counter-clockwise outlines about the origin, for Extrude, Piping and Panel.

Outline Circle(float radius, int points = 32);
Outline Rectangle(vec2 size, float cornerRadius);
/// A rectangle whose top is a half circle.
Outline Arch(vec2 size);
Outline Heart(float width, int points = 28);
Outline Star(float radius, int rays = 5, float waist = 0.5f);
/// A circle whose edge is `lobes` small arcs, each standing out by `depth`.
Outline Scalloped(float radius, int lobes, float depth);

/// A tube that follows an outline in the xy plane.
Mesh Piping(const Outline& outline, float radius, bool closed = true, int sides = 6);

/// A flat face toward -z, for an outline all of whose points can be seen from the origin.
Mesh Panel(const Outline& outline);

}  // namespace art
