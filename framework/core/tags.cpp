/*
 * Matches scene objects by tag, among direct children, in a whole subtree or across the scenes.
 * The two target getters supply `FindTarget`, on which the base's `GetTarget` builds.
 */
#include "framework/core/tags.h"

#include "platform/scene/scene.h"

bool KZ_Utility_ComponentUtilities::CompareTags(const Component& component, const std::vector<std::string>& tags) {
  // An empty list of tags matches nothing.
  return std::ranges::count(tags, component.Owner().tag) > 0;
}

SceneObject* KZ_Utility_ChildrenHelper::GetChildWithTag(const SceneObject& parent, std::string_view tag,
                                                        Inactive inactive) {
  for (SceneObject* child : parent.Children()) {
    // An inactive child is passed over unless the caller asks for `Inactive::Include`, and the
    // search then goes on to its siblings.
    if (child->tag == tag && (child->IsActive() || inactive == Inactive::Include)) return child;
  }
  return nullptr;
}

std::vector<SceneObject*> KZ_Utility_ChildrenHelper::GetChildrenWithTag(const SceneObject& parent, std::string_view tag,
                                                                        Inactive inactive) {
  std::vector<SceneObject*> objects = parent.Subtree(inactive);
  // The parent is taken out even if it carries the tag itself, so that the result holds
  // descendants only.
  std::erase_if(objects, [&](const SceneObject* object) { return object == &parent || object->tag != tag; });
  return objects;
}

SceneObject* KZ_TargetSystem_TargetGetterByTag::FindTarget() const { return Scene::FindWithTag(targetTag); }

void KZ_TargetSystem_TargetGetterTagWithChildren::Describe(Fields& fields) {
  fields.Require("targetTag", targetTag);
  fields.Require("parent", parent);
}

SceneObject* KZ_TargetSystem_TargetGetterTagWithChildren::FindTarget() const {
  // The order is that of the hierarchy, so the first tagged descendant wins when there are
  // several.
  const auto tagged = KZ_Utility_ChildrenHelper::GetChildrenWithTag(*parent, targetTag, Inactive::Skip);
  return tagged.empty() ? nullptr : tagged.front();
}
