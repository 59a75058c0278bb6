/*
 * Opens, finds and closes scenes, which are held in `Open` with the oldest first. `Load` builds a
 * scene, lists it and then wakes its objects; `Unload` marks it at once and leaves the rest to
 * `Lifecycle` at the end of the frame. The searches walk the open scenes in order.
 */
#include "platform/scene/scene.h"

#include "platform/data/asset.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_file.h"

namespace {

Ref<Scene> active;
Ref<Scene> persistent;

std::string SceneFile(const std::string& name) { return "scenes/" + name + ".yaml"; }

}  // namespace

std::vector<Scene*>& Scene::Open() {
  // The vector is never freed, so it can still be used while statics are destroyed at exit.
  static auto* open = new std::vector<Scene*>;
  return *open;
}

Scene& Scene::Load(const std::string& name) { return Load(name, Assets::Yaml(SceneFile(name))); }

bool Scene::Exists(const std::string& name) { return Assets::Exists(SceneFile(name)); }

Scene& Scene::Load(const std::string& name, const DataNode& objects) {
  // Owned here until the build has succeeded, so an exception deletes the scene before it is
  // listed.
  std::unique_ptr<Scene> loading(new Scene(name));
  const std::vector<SceneObject*> roots = BuildScene(objects, *loading);
  Scene& scene = *Open().emplace_back(loading.release());
  // Comes last, so that the first hooks already find the scene among the open ones.
  Lifecycle::Wake(roots);
  return scene;
}

void Scene::Unload() {
  // Set now, so that `Find` and `Active` pass over the scene while its objects live out the frame.
  unloading_ = true;
  Lifecycle::DestroyLater(*this);
}

Scene* Scene::Find(std::string_view name) {
  for (Scene* scene : Open()) {
    if (scene->name_ == name && !scene->unloading_) return scene;
  }
  return nullptr;
}

Scene& Scene::Active() {
  if (active && !active->unloading_) return *active;
  for (Scene* scene : Open()) {
    // The persistent scene stands first in the list, so it is skipped here and used only when no
    // other is left.
    if (scene != persistent.Get() && !scene->unloading_) return *scene;
  }
  return Persistent();
}

void Scene::MakeActive() { active = this; }

Scene& Scene::Persistent() {
  // The oldest, so that it is the last to end.
  if (!persistent) persistent = *Open().insert(Open().begin(), new Scene("Persistent"));
  return *persistent;
}

std::vector<SceneObject*> Scene::Objects(Inactive inactive) const {
  std::vector<SceneObject*> objects;
  for (const SceneObject* root : roots_) {
    if (!root->IsActive() && inactive == Inactive::Skip) continue;
    const std::vector<SceneObject*> subtree = root->Subtree(inactive);
    objects.insert(objects.end(), subtree.begin(), subtree.end());
  }
  return objects;
}

std::vector<SceneObject*> Scene::AllObjects(Inactive inactive) {
  std::vector<SceneObject*> all;
  for (const Scene* scene : Open()) {
    const std::vector<SceneObject*> objects = scene->Objects(inactive);
    all.insert(all.end(), objects.begin(), objects.end());
  }
  return all;
}

SceneObject* Scene::FindWithTag(std::string_view tag) {
  // Inactive objects are not found, since `AllObjects` skips them by default.
  for (SceneObject* object : AllObjects()) {
    if (object->tag == tag) return object;
  }
  return nullptr;
}
