#pragma once

// What the cleaning step puts on an eye and takes off it. Both make their many objects only when they are first shown.

#include "platform/scene/component.h"

class Material;
class Model;

/// Has a flat bubble at each node of `spots` whenever it is switched on. At scale 1 a bubble is as wide as its node.
class Foam : public Component {
 public:
  static constexpr const char* kTag = "Bubble";

  void Describe(Fields& fields) override;

  std::shared_ptr<Model> spots;
  std::shared_ptr<Material> material;  ///< One for all, so that they are one draw call.

 private:
  void OnCreate() override;
  void OnEnable() override;
};

/// Smears on the skin and crumbs in the lashes of the `Eyelash` above it, each a 2D trigger that can be wiped away.
class Dirt : public Component {
 public:
  static constexpr const char* kTag = "Dirt";

  void Describe(Fields& fields) override;

  std::shared_ptr<Model> specks;  ///< Has "Smears", and "Crumbs" with a child for each lash bone.

 private:
  void OnCreate() override;
  void OnEnable() override;

  std::vector<Ref<SceneObject>> specks_;
};
