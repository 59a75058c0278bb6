/*
 * Maintains the tree of scene objects: creation, copying, moving and searching. An attached object
 * stands in one list, its parent's children or its scene's roots, and Siblings() picks which;
 * Attach() changes that list, the links and the transform's parent together. Methods that change a
 * live tree first finish the change and then call Lifecycle. Trees made by CreateAsleep() wait for
 * Lifecycle::Wake, which lets Clone() fill in fields before anything runs.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/data/types.h"
#include "platform/scene/component.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"

namespace {

void CollectSubtree(SceneObject& object, Inactive inactive, std::vector<SceneObject*>& objects) {
  objects.push_back(&object);
  for (SceneObject* child : object.Children()) {
    // Under Skip, an inactive child cuts off its whole branch, including descendants whose own
    // switch is on.
    if (child->IsActive() || inactive == Inactive::Include) CollectSubtree(*child, inactive, objects);
  }
}

}  // namespace

void ThrowMissingComponent(const Object& owner, const std::type_info& type) {
  throw std::logic_error(owner.Path() + " has no " + TypeName(type));
}

SceneObject& SceneObject::CreateAsleep(std::string name, SceneObject* parent, Scene& scene) {
  auto* object = new SceneObject;
  object->name = std::move(name);
  object->layer = parent ? parent->layer : 0;
  object->Attach(parent, scene, false);
  return *object;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = CreateAsleep(std::move(name), parent, Scene::Active());
  // Below a sleeping parent the new object stays asleep too, and waits for the parent to be woken.
  if (!parent || !parent->asleep_) Lifecycle::Wake({&object});
  return object;
}

// Deletes the whole tree but does not leave Siblings(); whoever deletes the topmost object has to
// unlink it first.
SceneObject::~SceneObject() {
  for (SceneObject* child : children_) delete child;
  for (Component* component : components_) delete component;
}

// Makes twins without field values and notes each original with its twin in `copies`. The fields
// wait for Clone(), since a reference may point to an object that is copied later.
SceneObject& SceneObject::CopyStructure(SceneObject* parent, CopyMap& copies) const {
  const std::vector<SceneObject*> children = children_;  // The copy may be made a child of the original.
  SceneObject& copy = CreateAsleep(name, parent, Scene::Active());
  copies[this] = &copy;
  copy.tag = tag;
  copy.layer = layer;
  copy.active_ = active_;
  copy.SetLocalPosition(LocalPosition());
  copy.SetLocalRotation(LocalRotation());
  copy.SetLocalScale(LocalScale());
  for (const Component* component : components_) {
    Component& twin = copy.AddComponent(Types::MakeComponent(DataNode(Types::NameOf(typeid(*component)))));
    twin.enabled_ = component->enabled_;
    copies[component] = &twin;
  }
  for (const SceneObject* child : children) child->CopyStructure(&copy, copies);
  return copy;
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
  // Inactive objects are included because CopyStructure copies them too; skipped, their components
  // would keep default values.
  const std::vector<Component*> originals = GetComponentsInChildren<Component>(Inactive::Include);
  CopyMap copies;
  SceneObject& copy = CopyStructure(nullptr, copies);
  for (const Component* original : originals) {
    Fields::Of(*static_cast<Component*>(copies[original])).CopyFrom(Fields::Of(*original), copies);
  }
  // Moved below the parent without keeping the world place, so the local position, rotation and
  // scale stay those of the original.
  if (parent) copy.Attach(parent, parent->GetScene(), false);
  Lifecycle::Wake({&copy});
  return copy;
}

void SceneObject::Destroy() { Lifecycle::DestroyLater(*this); }

void SceneObject::DestroyImmediately() { Lifecycle::DestroyNow({this}); }

std::string SceneObject::Path() const { return (parent_ ? parent_->Path() : scene_->Name()) + "/" + name; }

// Only the top object holds scene_, so the call climbs to it.
Scene& SceneObject::GetScene() const { return parent_ ? parent_->GetScene() : *scene_; }

void SceneObject::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  Lifecycle::Refresh({this});
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

void SceneObject::Attach(SceneObject* parent, Scene& scene, bool keepWorldPlace) {
  // A sleeping object may still go below a destroyed parent. Refused, a new object would have
  // neither parent nor scene, and GetScene() would dereference null.
  if (destroyed_ || (parent && parent->destroyed_ && !asleep_)) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  // Must come before the links change, as Siblings() follows them to the old list. A new object
  // has neither link and is in no list yet.
  if (parent_ || scene_) std::erase(Siblings(), this);
  parent_ = parent;
  scene_ = parent ? nullptr : &scene;
  Siblings().push_back(this);
  SetParentTransform(parent, keepWorldPlace);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace) {
  if (parent == parent_) return;
  // GetScene() is read before the move, so a null parent leads to the top of the scene the object
  // is already in.
  Attach(parent, GetScene(), keepWorldPlace);
  Lifecycle::Refresh({this});
}

void SceneObject::MoveToScene(Scene& scene) {
  Attach(nullptr, scene, true);
  Lifecycle::Refresh({this});
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  // Removed first, so `index` counts among the others: in A, B, C, moving A to 2 gives B, C, A,
  // and 9 is clamped to the same.
  if (std::erase(siblings, this) == 0) return;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::vector<SceneObject*> matches = FindNearest(children_, path);
  return matches.empty() ? nullptr : matches.front();
}

// Goes down one level at a time and stops at the first that yields a match, returning all matches
// found from there. For "Arm/Hand", an Arm without a Hand below it yields nothing, so the search
// goes on to deeper Arms.
std::vector<SceneObject*> FindNearest(std::vector<SceneObject*> level, std::string_view path) {
  const size_t slash = path.find('/');
  std::vector<SceneObject*> matches;
  while (matches.empty() && !level.empty()) {
    std::vector<SceneObject*> below;
    for (SceneObject* object : level) {
      // Collected before the name test, whose `continue` would otherwise lose the children of
      // objects that do not match.
      below.insert(below.end(), object->Children().begin(), object->Children().end());
      if (object->name != path.substr(0, slash)) continue;
      const auto found =
          slash == path.npos ? std::vector{object} : FindNearest(object->Children(), path.substr(slash + 1));
      matches.insert(matches.end(), found.begin(), found.end());
    }
    level = std::move(below);
  }
  return matches;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) const {
  std::vector<SceneObject*> objects;
  CollectSubtree(const_cast<SceneObject&>(*this), inactive, objects);
  return objects;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(component.release());
  // Set before Refresh, which may run hooks that ask for the owner.
  added.owner_ = this;
  Lifecycle::Refresh(added);
  return added;
}
