#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/asset.h"

class Scene;
class SceneObject;

// A scene file is a list of objects, and a prefab file is one object. An object is a map of:
//
//   name, tag, active
//   layer                 0 to 31, or a name from layers.yaml; it holds for all below that name none of their own
//   position, scale       local; [x, y, z], or one number for all three
//   rotation              local Euler angles
//   prefab: ui/card       begin as a copy of prefabs/ui/card.yaml
//   model: models/chair   begin with the nodes of that model below the object
//   materials             {name: material}: what to draw with in place of the model's materials of those names
//   components            {Type: {fields}}. This adds the component, or changes the fields of the one that the prefab
//   or
//                         model brought. "Type#label" tells apart several of one type. Each takes `enabled` too.
//   rect                  short for the component RectTransform
//   overrides             {path: object}: changes to objects that the prefab or model brought
//   children              a list of objects
//
// A field refers to an object, or to its first component of the field's type, by name: "Tip", or "Left/Tip" where one
// name is not enough (see `SceneObject::Find`). The name is looked for below the object that has the field, then below
// its parent, and so on up to the top of the file it is written in. "." is the object itself and ".." its parent;
// "Tip#label" picks a labelled component.

/// An object tree that can be made any number of times: prefabs/<path>.yaml.
class Prefab : public Asset {
 public:
  static std::shared_ptr<Prefab> Read(const std::string& path);

  /// Without a parent, the new tree goes to the top of the active scene. Throws `DataError` for a fault in the file.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

 private:
  const DataNode* root_ = nullptr;
};

/// The number of the layer that `node` names. Fails for an unknown one.
int ReadLayer(const DataNode& node);

/// Builds and links `objects` at the top of `scene`, and runs no hook.
std::vector<SceneObject*> BuildScene(const DataNode& objects, Scene& scene);
/// Builds and links a scene's list of objects or a prefab's object, and drops the result. Throws `DataError`.
/// `visit`, when given, sees each object of the result before it goes, parents before their children.
void CheckSceneFile(const DataNode& file, const std::function<void(const SceneObject&)>& visit = nullptr);
