/*
 * Keeps a mesh's vertices in memory and uploads them to GL buffers when it is bound. The
 * constructor fills in missing attributes; after that only positions and normals change, through
 * SetVertices and RecalculateNormals, which raise the version that Bind compares with the uploaded
 * one. Uvs, colours and indices are therefore uploaded just once.
 */
#include "platform/render/mesh.h"

#include <array>

#include "platform/render/gl.h"
#include "platform/render/model.h"

namespace {

enum Attribute { kPosition, kNormal, kUv, kColor };

template <class Vector>
void Upload(Attribute attribute, const GlObject& buffer, const std::vector<Vector>& values) {
  constexpr bool kIsBytes = std::same_as<Vector, Pixel>;
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
  glBufferData(GL_ARRAY_BUFFER, values.size() * sizeof(Vector), values.data(), GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(attribute);
  // Bytes are normalized, so 255 reaches the shader as 1.0; floats arrive as they are.
  glVertexAttribPointer(attribute, Vector::length(), kIsBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, kIsBytes, 0, nullptr);
}

Bounds BoundsOf(std::span<const Vec3> points) {
  Bounds bounds;
  for (const Vec3 point : points) bounds.Include(point);
  return bounds;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Read(const std::string& path) {
  if (path == "Quad") return Quad();
  // Without a '#' the mark is npos, so substr keeps the whole path and the first node that has a
  // mesh is taken.
  const size_t mark = path.find('#');
  const auto model = Assets::Load<Model>(path.substr(0, mark));
  for (const Model::Node& node : model->nodes) {
    if (node.mesh && (mark == path.npos || node.name == path.substr(mark + 1))) return node.mesh;
  }
  throw DataError(path + ": the model has no such mesh");
}

const std::shared_ptr<Mesh>& Mesh::Quad() {
  // The first triangle has edges (0, 1, 0) and (1, 1, 0), whose cross product is (0, 0, -1), the
  // side it faces. The v coordinate is 0 at the top.
  static const auto quad = std::make_shared<Mesh>(
      MeshData{.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
               .uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
               .indices = {0, 1, 2, 0, 2, 3}});
  return quad;
}

Mesh::Mesh(MeshData data) : data_(std::move(data)), bounds_(BoundsOf(data_.positions)) {
  const size_t count = data_.positions.size();
  data_.uvs.resize(count);
  data_.colors.resize(count, ToPixel(kWhite));
  if (data_.subMeshes.empty()) data_.subMeshes = {{0, static_cast<uint32_t>(data_.indices.size())}};
  if (data_.normals.size() != count) {
    // With all normals at zero, FindTwins matches by place alone, so all vertices in one place are
    // smoothed together.
    data_.normals.assign(count, Vec3(0));
    RecalculateNormals();
  }
}

void Mesh::SetVertices(std::span<const Vec3> positions, std::span<const Vec3> normals) {
  // Checked before anything is copied, so a refused call leaves the mesh as it was. Empty normals
  // keep the old ones.
  if (positions.size() != data_.positions.size() || (!normals.empty() && normals.size() != positions.size())) {
    throw std::invalid_argument("A mesh keeps its number of vertices");
  }
  std::ranges::copy(positions, data_.positions.begin());
  std::ranges::copy(normals, data_.normals.begin());
  bounds_ = BoundsOf(positions);
  ++version_;
  stamp_.Renew();
}

void Mesh::FindTwins() {
  std::map<std::array<float, 6>, uint32_t> firsts;
  for (uint32_t i = 0; i < data_.positions.size(); ++i) {
    const Vec3 place = data_.positions[i];
    const Vec3 normal = data_.normals[i];
    // An existing entry stays as it is, so each vertex gets the first index with the same place
    // and normal: if 3 equals 0 and the rest differ, the list is 0, 1, 2, 0.
    twins_.push_back(firsts.try_emplace({place.x, place.y, place.z, normal.x, normal.y, normal.z}, i).first->second);
  }
}

void Mesh::RecalculateNormals() {
  // Found once and kept, so vertices that are moved apart or together later do not change who is
  // smoothed with whom.
  if (twins_.empty()) FindTwins();
  std::vector<Vec3> sums(twins_.size(), Vec3(0));
  for (size_t i = 0; i + 2 < data_.indices.size(); i += 3) {
    const std::span corners(&data_.indices[i], 3);
    const Vec3 first = data_.positions[corners[0]];
    // Left unnormalized, its length is twice the triangle's area, so large triangles weigh more:
    // legs of 2 and 2 at a right angle count 4, legs of 1 and 1 count 1.
    const Vec3 area = glm::cross(data_.positions[corners[1]] - first, data_.positions[corners[2]] - first);
    for (const uint32_t corner : corners) sums[twins_[corner]] += area;
  }
  for (size_t i = 0; i < twins_.size(); ++i) {
    const Vec3 sum = sums[twins_[i]];
    // A vertex without triangles, or whose triangles cancel out, keeps its old normal instead of
    // being divided by zero.
    if (const float length = glm::length(sum); length > 0) data_.normals[i] = sum / length;
  }
  ++version_;
  stamp_.Renew();
}

void Mesh::Bind() const {
  // Has to be asked before Id is called, since the array exists from then on.
  const bool isNew = !array_.Exists();
  glBindVertexArray(array_.Id());
  if (isNew) {
    Upload(kUv, uvs_, data_.uvs);
    Upload(kColor, colors_, data_.colors);
    // The vertex array records this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data_.indices).size_bytes(), data_.indices.data(), GL_STATIC_DRAW);
  }
  // The exchange stands first so that it runs even for a new array; after a short-circuit the next
  // Bind would upload again. isNew is needed because both versions start at 0.
  if (std::exchange(uploadedVersion_, version_) != version_ || isNew) {
    Upload(kPosition, positions_, data_.positions);
    Upload(kNormal, normals_, data_.normals);
  }
}
