#pragma once

#include "platform/scene/component.h"

/// Keeps its object on a lash bone without being its child, so that it is still switched with its own parent.
class BoneFollower : public Component {
 public:
  Ref<SceneObject> bone;

 private:
  void OnLateUpdate() override {
    Owner().SetPosition(bone->Position());
    Owner().SetRotation(bone->Rotation());
  }
};
