#pragma once

#include "platform/scene/component.h"

class Eyelash;

/// Keeps its object on one bone of the `Eyelash` above it. This is for what must ride the lid and yet hang below a
/// holder that a step switches on and off.
class LashRider : public Component {
 public:
  void Describe(Fields& fields) override { fields.Require("bone", bone); }

  int bone = 0;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Ref<Eyelash> eyelash_;
};
