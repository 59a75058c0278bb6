/*
 * Lists the body's settings and its two velocities as named fields; the acceleration still waiting
 * is left out.
 */
#include "platform/physics/rigidbody.h"

void Rigidbody::Describe(Fields& fields) {
  fields.Add("isKinematic", isKinematic);
  fields.Add("useGravity", useGravity);
  fields.Add("freezeRotation", freezeRotation);
  fields.Add("mass", mass);
  fields.Add("velocity", velocity);
  fields.Add("angularVelocity", angularVelocity);
}
