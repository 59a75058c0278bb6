/*
 * Lists the fields of the body components and computes the PID step, whose sum and last error
 * persist between calls, so each controlled quantity needs its own controller.
 */
#include "framework/extras/bodies.h"

void KZ_Physics_RigidBodyBase::Describe(Fields& fields) {
  KZ_Extras_ComponentGetterFromRelatives::Describe(fields);
  fields.Add("rigidbody", rigidbody);
}

void KZ_Physics_AdditionalVelocityApplier::Describe(Fields& fields) {
  KZ_Physics_RigidBodyBase::Describe(fields);
  fields.Add("additionalVelocity", additionalVelocity);
}

Vec3 KZ_Physics_Vector3Pid::Update(Vec3 currentError, float timeFrame) {
  integral += currentError * timeFrame;
  // An error that falls from 2 to 1 in 0.5 seconds gives a derivative of -2.
  const Vec3 change = currentError - std::exchange(lastError, currentError);
  const Vec3 derivative = timeFrame > 0 ? change / timeFrame : Vec3(0);
  return currentError * pFactor + integral * iFactor + derivative * dFactor;
}
