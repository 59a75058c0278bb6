/*
 * Turns parsed YAML nodes into scene objects and components, in two passes. Apply() walks a node,
 * makes the objects and components and queues the fields of each component as a Setting; Link()
 * then reads that queue, when the objects that names refer to exist. SceneBuilder owns what it
 * made until Keep() hands it over, so an exception in either pass deletes the half-built trees.
 * Prefab::Instantiate wakes its tree, BuildScene returns it asleep, and CheckSceneFile lets the
 * builder drop it.
 */
#include "platform/scene/scene_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "platform/data/types.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"

namespace {

constexpr std::string_view kEnabledKey = "enabled";

std::string PrefabFile(const std::string& path) { return "prefabs/" + path + ".yaml"; }

/// Splits "Type#label"; the label is empty when there is none.
std::pair<std::string, std::string> SplitLabel(const std::string& text) {
  // "Button#ok" has its mark at 6, which gives "Button" and "ok". Without a mark, substr(0, npos)
  // keeps the whole text.
  const size_t mark = text.find('#');
  return {text.substr(0, mark), mark == text.npos ? "" : text.substr(mark + 1)};
}

/// Runs `load`, and reports its failure at `node` too.
template <class Load>
decltype(auto) At(const DataNode& node, Load load) {
  try {
    return load();
  } catch (const DataError& error) {
    node.Fail(error.what());
  }
}

}  // namespace

/// Makes all objects and components first and reads their fields afterwards, so that any name can be linked.
class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& scene) : scene_(scene) {}
  SceneBuilder(const SceneBuilder&) = delete;
  ~SceneBuilder() {
    // Unlinked before it is deleted, because ~SceneObject does not touch the list that its object
    // stands in; the scene or the parent would keep a dangling pointer.
    for (SceneObject* root : roots_) {
      std::erase(root->Siblings(), root);
      delete root;
    }
  }

  void AddSceneObjects(const DataNode& list) {
    for (const DataNode& node : list.Items()) Apply(node, NewRoot(nullptr), nullptr);
  }

  void AddPrefab(const DataNode& node, SceneObject* parent) {
    SceneObject& root = NewRoot(parent);
    // The root is its own `top`, so names written in the prefab are not looked for outside it.
    Apply(node, root, &root);
  }

  // Reads the settings in the order they were queued. A prefab's fields come before those of the
  // file that uses it, so the outer file's value wins.
  void Link() {
    std::map<Component*, std::vector<const DataNode*>> sources;
    for (const Setting& setting : settings_) {
      const Fields fields = Fields::Of(*setting.component);
      fields.Read(*setting.fields, NameLinker(*this, setting), kEnabledKey);
      sources[setting.component].push_back(setting.fields);
    }
    // A second loop, because a required field may come from any of the files that set the
    // component; checking after the first would reject a prefab that leaves the field to its user.
    for (const Setting& setting : settings_) {
      // `sources` lists only nodes from files, so what Model::Instantiate filled in would look
      // missing.
      if (!broughtByModels_.contains(setting.component)) {
        Fields::Of(*setting.component).CheckRequired(sources[setting.component]);
      }
    }
  }

  const std::vector<SceneObject*>& Roots() const { return roots_; }
  /// Hands over what was built, which is otherwise dropped with the builder.
  std::vector<SceneObject*> Keep() { return std::exchange(roots_, {}); }

 private:
  /// The fields that one file gives one component.
  struct Setting {
    Component* component;
    // Points into the parsed file, which has to stay alive until Link() has run.
    const DataNode* fields;
    SceneObject* top;  ///< The root of the prefab that this is written in; null in a scene.
  };

  class NameLinker : public Linker {
   public:
    NameLinker(const SceneBuilder& builder, const Setting& setting) : builder_(builder), setting_(setting) {}

    // The object itself is tried before its components, so a label has no effect when the field
    // takes an object. Without a label, the first component that fits is taken, in the order they
    // were added.
    Object& Link(const DataNode& name, Filter fits, const std::type_info& wanted) const override {
      const auto [path, label] = SplitLabel(name.Text());
      SceneObject& object = FindObject(name, path);
      if (fits(object)) return object;
      for (Component* component : object.Components()) {
        if (fits(*component) && (label.empty() || builder_.LabelOf(*component) == label)) return *component;
      }
      name.Fail(fmt::format("'{}' has no {}", name.Text(), TypeName(wanted)));
    }

   private:
    // Searches below the owner, then widens by one ancestor at a time. For a component on Left in
    // the prefab Card, "Tip" is looked for below Left, then below Card, then as Card itself, and
    // then fails.
    SceneObject& FindObject(const DataNode& name, std::string_view path) const {
      SceneObject* from = &setting_.component->Owner();
      if (path == ".") return *from;
      // At the prefab's root ".." does not lead out into the scene; it falls through to the search
      // as an ordinary name.
      if (path == ".." && from != setting_.top && from->Parent()) return *from->Parent();
      while (true) {
        // In a scene `top` is null, so the climb goes one step past the root object, and a null
        // `from` stands for the list of roots.
        std::vector<SceneObject*> matches = FindNearest(from ? from->Children() : builder_.roots_, path);
        const bool atTop = from == setting_.top;
        // The top is nobody's child within this search, so it has to be offered by itself.
        if (matches.empty() && atTop && from) matches = FindNearest({from}, path);
        if (matches.size() == 1) return *matches.front();
        // FindNearest returns matches from the nearest level that has some, so a namesake further
        // down does not make a name ambiguous.
        if (matches.size() > 1)
          name.Fail(fmt::format("'{}' could be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
        if (atTop) name.Fail(fmt::format("there is no object '{}'", path));
        from = from->Parent();
      }
    }

    const SceneBuilder& builder_;
    const Setting& setting_;
  };

  SceneObject& NewRoot(SceneObject* parent) {
    // Entered in roots_ before Apply fills it, also when it has a parent, so that the destructor
    // finds it after a failure.
    return *roots_.emplace_back(&SceneObject::CreateAsleep("", parent, scene_));
  }

  std::string LabelOf(const Component& component) const {
    const auto label = labels_.find(&component);
    return label == labels_.end() ? "" : label->second;
  }

  // Prefab and model come first wherever they stand in the map, since the other keys change what
  // these bring. With `prefab` and `name` both given, the prefab's name is set and then replaced.
  void Apply(const DataNode& node, SceneObject& object, SceneObject* top) {
    if (const DataNode* prefab = node.Find("prefab")) ApplyPrefab(*prefab, object);
    if (const DataNode* model = node.Find("model")) ApplyModel(*model, object);
    // Before the children are made, which take their parent's layer.
    if (const DataNode* layer = node.Find("layer")) SetLayer(object, ReadLayer(*layer));
    for (const auto& [key, value] : node.Entries()) {
      if (key == "name") {
        object.name = value.Text();
      } else if (key == "tag") {
        object.tag = value.Text();
      } else if (key == "active") {
        object.active_ = ReadValue<bool>(value);
      } else if (key == "position") {
        object.SetLocalPosition(ReadValue<Vec3>(value));
      } else if (key == "rotation") {
        object.SetLocalRotation(ReadValue<Quat>(value));
      } else if (key == "scale") {
        object.SetLocalScale(ReadValue<Vec3>(value));
      } else if (key == "rect") {
        ApplyComponent("RectTransform", value, object, top);
      } else if (key == "components") {
        for (const auto& [type, fields] : value.Entries()) ApplyComponent(type, fields, object, top);
      } else if (key == "materials") {
        for (const auto& [name, material] : value.Entries()) ReplaceMaterial(object, name, material);
      } else if (key == "overrides") {
        // The changes keep the `top` of the file they are written in, so their names are resolved
        // there and not inside the prefab that made the object.
        for (const auto& [path, changes] : value.Entries()) Apply(changes, FindOverridden(object, path, changes), top);
      } else if (key == "children") {
        for (const DataNode& child : value.Items()) Apply(child, SceneObject::CreateAsleep("", &object, scene_), top);
      } else if (key != "prefab" && key != "model" && key != "layer") {
        // The three keys handled above the loop are let through; a misspelt one is reported where
        // it stands.
        value.Fail(fmt::format("an object has no '{}'", key));
      }
    }
    // Checked last, as the name may also come from the prefab, or from the object being
    // overridden.
    if (object.name.empty()) node.Fail("the object needs a name");
  }

  void ApplyPrefab(const DataNode& path, SceneObject& object) {
    // Holds just the prefabs being applied now: one may appear twice side by side, but a chain a,
    // b, a fails at the second a.
    if (!openPrefabs_.insert(path.Text()).second) path.Fail("the prefab contains itself");
    // The lambda's explicit return type keeps this a reference. Returned by value, the node would
    // die here while settings_ still points into it.
    Apply(At(path, [&]() -> const DataNode& { return Assets::Yaml(PrefabFile(path.Text())); }), object, &object);
    openPrefabs_.erase(path.Text());
  }

  void ApplyModel(const DataNode& path, SceneObject& object) {
    // The object may already have components from a prefab, so the model's are found by comparing
    // before and after.
    const std::vector<Component*> before = object.GetComponentsInChildren<Component>(Inactive::Include);
    Assets::FromField<Model>(path)->Instantiate(object);
    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
      if (std::ranges::count(before, component) == 0) broughtByModels_.insert(component);
    }
  }

  static void ReplaceMaterial(SceneObject& object, const std::string& name, const DataNode& replacement) {
    const std::shared_ptr<Material> material = Assets::FromField<Material>(replacement);
    int replaced = 0;
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(Inactive::Include)) {
      for (size_t slot = 0; slot < renderer->SharedMaterials().size(); ++slot) {
        // Compares with the material that is in the slot now. Once an inner prefab has replaced
        // one, the outer file must use the replacement's name.
        if (renderer->SharedMaterial(slot)->name != name) continue;
        renderer->SetSharedMaterial(material, slot);
        ++replaced;
      }
    }
    if (replaced == 0) replacement.Fail(fmt::format("no model here has a material '{}'", name));
  }

  /// Descendants that named no layer of their own follow.
  void SetLayer(SceneObject& object, int layer) {
    // The object's own layer changes last, because the comparison needs the old one. From 0 to 3,
    // a child on 0 follows, while a child on 5 stays with all that is below it.
    for (SceneObject* child : object.Children()) {
      if (child->layer == object.layer) SetLayer(*child, layer);
    }
    object.layer = layer;
  }

  static SceneObject& FindOverridden(SceneObject& object, const std::string& path, const DataNode& changes) {
    // Starts at the children, since changes to the object itself are written directly in its node.
    const std::vector<SceneObject*> matches = FindNearest(object.Children(), path);
    if (matches.size() != 1) changes.Fail(fmt::format("{} objects are called '{}' here", matches.size(), path));
    return *matches.front();
  }

  void ApplyComponent(const std::string& key, const DataNode& fields, SceneObject& object, SceneObject* top) {
    const auto [type, label] = SplitLabel(key);
    // Type and label must both match exactly; a derived type does not count. This is how an outer
    // file reaches a component that its prefab made, where otherwise a second one would be added.
    const auto existing = std::ranges::find_if(object.Components(), [&](const Component* component) {
      return Types::NameOf(typeid(*component)) == type && LabelOf(*component) == label;
    });
    Component& component = existing != object.Components().end()
                               ? **existing
                               : object.AddComponent(Types::MakeComponent(fields.WithText(type)));
    if (!label.empty()) labels_[&component] = label;
    // Written straight to the member, as the object is still asleep and no hook is due.
    if (const DataNode* enabled = fields.Find(kEnabledKey)) component.enabled_ = ReadValue<bool>(*enabled);
    settings_.push_back({&component, &fields, top});
  }

  Scene& scene_;
  std::vector<SceneObject*> roots_;
  std::vector<Setting> settings_;
  std::map<const Component*, std::string> labels_;
  std::set<const Component*> broughtByModels_;
  std::set<std::string> openPrefabs_;
};

std::shared_ptr<Prefab> Prefab::Read(const std::string& path) {
  auto prefab = std::make_shared<Prefab>();
  // Only the pointer is kept, so the node must outlive the prefab. Faults in the objects it
  // describes show up in Instantiate.
  prefab->root_ = &Assets::Yaml(PrefabFile(path));
  return prefab;
}

SceneObject& Prefab::Instantiate(SceneObject* parent) const {
  SceneBuilder builder(Scene::Active());
  builder.AddPrefab(*root_, parent);
  builder.Link();
  // Taken from the builder before waking, so that an exception from there on does not make the
  // builder delete a tree that is already in use.
  const std::vector<SceneObject*> roots = builder.Keep();
  Lifecycle::Wake(roots);
  return *roots.front();
}

int ReadLayer(const DataNode& node) {
  const std::string& text = node.Text();
  // The first character decides: "3" is a number, "ui" is looked up, and "-1" is looked up as a
  // name too.
  const bool isNumber = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
  const DataNode* number = isNumber ? &node : Assets::Yaml("layers.yaml").Find(text);
  if (!number) node.Fail(fmt::format("layers.yaml has no layer '{}'", text));
  const int layer = ReadValue<int>(*number);
  // Covers numbers that come from layers.yaml as well.
  if (layer < 0 || layer >= LayerMask::kLayerCount) node.Fail("a layer is a number from 0 to 31");
  return layer;
}

std::vector<SceneObject*> BuildScene(const DataNode& objects, Scene& scene) {
  SceneBuilder builder(scene);
  builder.AddSceneObjects(objects);
  builder.Link();
  return builder.Keep();
}

void CheckSceneFile(const DataNode& file, const std::function<void(const SceneObject&)>& visit) {
  SceneBuilder builder(Scene::Persistent());
  // A map is a prefab's single object, a list is a scene.
  file.IsMap() ? builder.AddPrefab(file, nullptr) : builder.AddSceneObjects(file);
  builder.Link();
  if (!visit) return;
  const std::function<void(const SceneObject&)> visitTree = [&](const SceneObject& object) {
    visit(object);
    for (const SceneObject* child : object.Children()) visitTree(*child);
  };
  for (const SceneObject* root : builder.Roots()) visitTree(*root);
}
