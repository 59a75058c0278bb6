#pragma once

#include "art/anatomy/skeleton.h"
#include "art/kit/solid.h"

// The body below the head, in the pose of art/anatomy/skeleton.h.

namespace art {

/// Distances to the skin of the neck and trunk, of either arm down to the wrist, and of either leg down to the ankle.
float TrunkDistance(vec3 point);
float ArmDistance(vec3 point);
float LegDistance(vec3 point);

/// Trunk and arms together.
float UpperBodyDistance(vec3 point);

/// How far down the nearer arm a point is, in metres from the shoulder joint.
float AlongArm(vec3 point);

/// Skins a mesh that lies on or near the body to the skeleton. Clothes weighted so move with the skin beneath them.
Mesh& FollowBody(Mesh& mesh);

/// The skin that some outfit leaves bare, with the ears.
Mesh BodyMesh();

Mesh NailsMesh();

}  // namespace art
