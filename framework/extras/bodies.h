#pragma once

#include "platform/physics/rigidbody.h"

enum class GetFromRelativesType { GetFromSelf, GetFromParent, GetFromChildren, None };

/// The base of a component that needs a `Related` one, and finds it when it is created.
template <class Related>
class KZ_Extras_ComponentGetterFromRelatives : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("getFromRelativesType", getFromRelativesType); }
  /// Whether it is for the designer to name the related component.
  bool CanShow() const { return getFromRelativesType == GetFromRelativesType::None; }

  GetFromRelativesType getFromRelativesType = GetFromRelativesType::GetFromSelf;

 private:
  /// Null when there is none.
  virtual void SetRelatedComponent(Related* component) = 0;

  void OnCreate() override {
    const SceneObject& self = Owner();
    switch (getFromRelativesType) {
      case GetFromRelativesType::GetFromSelf:
        return SetRelatedComponent(self.GetComponent<Related>());
      case GetFromRelativesType::GetFromParent:
        return SetRelatedComponent(self.Parent() ? self.Parent()->GetComponentInParent<Related>() : nullptr);
      case GetFromRelativesType::GetFromChildren:
        return SetRelatedComponent(self.GetComponentInChildren<Related>());
      case GetFromRelativesType::None:
        return;
    }
  }
};

class KZ_Physics_RigidBodyBase : public KZ_Extras_ComponentGetterFromRelatives<Rigidbody> {
 public:
  void Describe(Fields& fields) override;

  Ref<Rigidbody> rigidbody;

 private:
  void SetRelatedComponent(Rigidbody* component) override { rigidbody = component; }
};

class KZ_Physics_AdditionalVelocityApplier : public KZ_Physics_RigidBodyBase {
 public:
  void Describe(Fields& fields) override;

  Vec3 additionalVelocity{0};  ///< Gained each second, whatever the mass.

 private:
  void OnFixedUpdate() override { rigidbody->AddAcceleration(additionalVelocity); }
};

/// A PID controller for each axis.
struct KZ_Physics_Vector3Pid {
  /// `timeFrame` is the seconds since the last step. With none, as in a pause, the error counts as unchanging.
  Vec3 Update(Vec3 currentError, float timeFrame);

  float pFactor = 0;
  float iFactor = 0;
  float dFactor = 0;
  Vec3 integral{0};
  Vec3 lastError{0};
};
