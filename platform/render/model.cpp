/*
 * Reads a model from its glTF file and builds scene objects from its nodes. Instantiate makes all
 * objects first and adds the renderers in a second pass, because a bone may be any node, even a
 * later one.
 */
#include "platform/render/model.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/render/gltf.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/storage/files.h"

std::shared_ptr<Model> Model::Read(const std::string& path) {
  const std::string binary = path + ".glb";
  // The .glb wins if both exist, and is also the name that is looked up when neither does.
  const std::string file = Assets::Exists(binary) || !Assets::Exists(path + ".gltf") ? binary : path + ".gltf";
  const std::filesystem::path found = Assets::File(file);
  std::shared_ptr<Model> model;
  // Whatever fails in reading or parsing becomes a DataError that names the file.
  try {
    model = std::make_shared<Model>(ReadGltf(ReadFile(found), std::filesystem::path(path).parent_path()));
  } catch (const std::exception& error) {
    throw DataError(fmt::format("{}: not a usable model ({})", file, error.what()));
  }
  for (const std::string& line : model->undrawn) Log::Warning("{}: {}", file, line);
  return model;
}

void Model::Instantiate(SceneObject& parent) const {
  std::vector<SceneObject*> objects;
  for (const Node& node : nodes) {
    // Relies on parents standing before their children in the list, so that the parent's object
    // has been made already.
    SceneObject& object = SceneObject::Create(node.name, node.parent < 0 ? &parent : objects[node.parent]);
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    objects.push_back(&object);
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& node = nodes[i];
    // Holding the mesh holds the model, so that a second copy never has to read the file again.
    const std::shared_ptr<Mesh> mesh(shared_from_this(), node.mesh.get());
    // This pointer shares ownership of the model but tests as the mesh it points to, so a node
    // without one is still null here. It requires the model itself to be held by a shared_ptr.
    if (mesh && mesh->rig) {
      auto& renderer = objects[i]->AddComponent<SkinnedMeshRenderer>();
      renderer.mesh = mesh;
      for (const int bone : node.bones) renderer.bones.emplace_back(objects[bone]);
      for (size_t shape = 0; shape < node.weights.size(); ++shape)
        renderer.SetBlendShapeWeight(shape, node.weights[shape]);
    } else if (mesh) {
      objects[i]->AddComponent<MeshRenderer>().mesh = mesh;
    }
  }
}
