/*
 * Poses a mesh on the CPU. `PosedMesh` gathers what the pose depends on and compares it with the
 * last one; if it differs, `Deform` adds the weighted shapes to the resting vertices, moves them
 * by the bones and hands them to a private copy of the mesh. The shared mesh is never changed, so
 * several renderers can pose it differently.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <fmt/core.h>

#include "platform/render/mesh.h"

namespace {

constexpr float kFullWeight = 100;

void AddShape(const BlendShape& shape, float share, std::span<Vec3> positions, std::span<Vec3> normals) {
  for (const BlendShape::Offset& offset : shape.offsets) {
    positions[offset.vertex] += offset.position * share;
    normals[offset.vertex] += offset.normal * share;
  }
}

void FollowBones(const Rig& rig, std::span<const Mat4> bones, std::span<Vec3> positions, std::span<Vec3> normals) {
  // Influences run parallel to the vertices: entry i moves vertex i.
  for (size_t i = 0; i < rig.influences.size(); ++i) {
    const auto& [indices, weights] = rig.influences[i];
    Vec4 position(0);
    Vec4 normal(0);
    for (int k = 0; k < weights.length(); ++k) {
      if (weights[k] == 0) continue;
      const Mat4& bone = bones[indices[k]];
      // A weighted sum of where each bone would take the vertex. The translation, `bone[3]`,
      // applies to positions but not to normals, which are directions.
      position +=
          (bone[0] * positions[i].x + bone[1] * positions[i].y + bone[2] * positions[i].z + bone[3]) * weights[k];
      normal += (bone[0] * normals[i].x + bone[1] * normals[i].y + bone[2] * normals[i].z) * weights[k];
    }
    positions[i] = position;
    normals[i] = normal;
  }
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields& fields) {
  MeshRenderer::Describe(fields);
  fields.Add("bones", bones);
  fields.Add("weights", weights_);
}

int SkinnedMeshRenderer::BlendShapeCount() const { return mesh && mesh->rig ? mesh->rig->shapes.size() : 0; }

int SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
  for (int shape = 0; shape < BlendShapeCount(); ++shape) {
    if (mesh->rig->shapes[shape].name == name) return shape;
  }
  return -1;
}

int NamedBlendShape::In(const SkinnedMeshRenderer& renderer) const {
  // Without the null check, an unset or expired `mesh_` would match a renderer that has no mesh.
  if (renderer.mesh && mesh_.lock() == renderer.mesh) return index_;
  index_ = renderer.BlendShapeIndex(Name());
  if (index_ < 0) name_.Fail(fmt::format("{} has no blend shape '{}'", renderer.Path(), Name()));
  mesh_ = renderer.mesh;
  return index_;
}

void SkinnedMeshRenderer::CheckShape(int shape) const {
  if (shape < 0 || shape >= BlendShapeCount()) {
    throw std::out_of_range(fmt::format("{} has no blend shape {}", Path(), shape));
  }
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
  CheckShape(shape);
  return shape < std::ssize(weights_) ? weights_[shape] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  CheckShape(shape);
  // Fits the list to the present mesh; new entries are 0, and any left from a mesh with more
  // shapes go.
  weights_.resize(BlendShapeCount());
  weights_[shape] = weight;
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
  std::vector<Mat4> matrices(mesh->rig->bindPoses.size(), Mat4(1));
  // An object scaled to nothing has no inverse; identity matrices keep infinities out of the
  // vertices.
  if (glm::determinant(Owner().WorldMatrix()) == 0) return matrices;
  const Mat4 toObject = glm::inverse(Owner().WorldMatrix());
  for (size_t i = 0; i < std::min(matrices.size(), bones.size()); ++i) {
    // Read from the right: mesh at rest to bone, bone to world, world to object.
    if (bones[i]) matrices[i] = toObject * bones[i]->WorldMatrix() * mesh->rig->bindPoses[i];
  }
  return matrices;
}

const Mesh* SkinnedMeshRenderer::PosedMesh() {
  if (!mesh || !mesh->rig) return mesh.get();
  Pose pose{mesh, mesh->Version(), weights_, BoneMatrices()};
  if (pose != pose_) {
    // The copy is replaced only for another mesh; otherwise its vertices are overwritten.
    if (pose.mesh != pose_.mesh) posed_ = std::make_shared<Mesh>(mesh->Data());
    pose_ = std::move(pose);
    Deform();
  }
  return posed_.get();
}

void SkinnedMeshRenderer::Deform() {
  std::vector<Vec3> positions = mesh->Data().positions;
  std::vector<Vec3> normals = mesh->Data().normals;
  const Rig& rig = *mesh->rig;
  for (size_t i = 0; i < std::min(weights_.size(), rig.shapes.size()); ++i) {
    // A weight of 50 adds half of each offset.
    if (weights_[i] != 0) AddShape(rig.shapes[i], weights_[i] / kFullWeight, positions, normals);
  }
  // Must follow the shapes, whose offsets are in the resting mesh's space.
  FollowBones(rig, pose_.bones, positions, normals);
  posed_->SetVertices(positions, normals);
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::BakeMesh() {
  if (!mesh) throw std::logic_error(Path() + " has no mesh to bake");
  return std::make_shared<Mesh>(PosedMesh()->Data());
}
