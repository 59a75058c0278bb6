/*
 * Gathers coloured meshes into one layer for each finish and hands them to a node, one draw for
 * each layer in use. A coat's colour is multiplied into the vertices on the way in, and props nest
 * by appending layer to layer. Occlusion marks the cells that the shaded layers pass through and
 * then casts rays from their vertices, so it belongs after the last placement and before AddTo.
 */
#include "art/salon/prop.h"

#include <unordered_set>

namespace art {
namespace {

/// Shade is rosy rather than grey, which keeps the rooms bright.
constexpr Color kShade = Hex(0x6B3560);
constexpr Color kCreaseTint = Hex(0x9E7A94);

/// A disc in the xy plane, facing -z, that fades out toward its rim.
Mesh SoftDisc(vec2 radii, Color color) {
  return Grid(20, 4, [&](float u, float v) { return vec3(OnCircle(u * kTau) * radii * v, 0); })
      .Paint([&](const Vertex& vertex) { return Color(vec3(color), color.a * Smoothstep(1, 0.2f, vertex.uv.y)); });
}

/// Every camera looks at a room from the front, so what faces the back wall is never seen.
Mesh WithoutRearFaces(Mesh mesh) {
  constexpr float kRearward = 0.45f;
  const auto rearward = [&](int vertex) { return mesh.vertices[vertex].normal.z > kRearward; };
  std::erase_if(mesh.triangles, [&](glm::ivec3 t) { return rearward(t.x) && rearward(t.y) && rearward(t.z); });
  return mesh.DropUnusedVertices();
}

/// The cells of space that surfaces pass through: coarse, but enough for soft shade.
class Occluders {
 public:
  void Add(const Mesh& mesh) {
    for (const glm::ivec3 triangle : mesh.triangles) {
      const vec3 corner = mesh.vertices[triangle.x].position;
      const vec3 first = mesh.vertices[triangle.y].position - corner;
      const vec3 second = mesh.vertices[triangle.z].position - corner;
      // Samples lie closer together than a cell, to keep holes out of a triangle: an edge of 0.1
      // takes 13 steps of about 0.0077, against cells of 0.012.
      const float steps = std::ceil(std::max(glm::length(first), glm::length(second)) / kCell * 1.5f);
      for (int i = 0; i <= steps; ++i) {
        for (int j = 0; i + j <= steps; ++j) cells_.insert(Key(corner + first * (i / steps) + second * (j / steps)));
      }
    }
  }

  /// How much of the view from a surface is blocked, from 0 to 1, with near things counting most.
  float Around(const Vertex& vertex) const {
    constexpr int kRays = 32;
    constexpr float kGoldenAngle = 2.39996f;
    const quat toSurface = UpTo(vertex.normal);
    float blocked = 0;
    for (int ray = 0; ray < kRays; ++ray) {
      // Golden-angle points on a disc, lifted onto the hemisphere, crowd around the normal. The
      // 0.9 leaves out rays within about 18 degrees of the surface, which would graze it.
      const float spread = 0.9f * (ray + 0.5f) / kRays;
      const vec2 flat = OnCircle(ray * kGoldenAngle) * std::sqrt(spread);
      // Starting 1.5 cells out keeps the surface's own cells from blocking the ray.
      blocked += Along(vertex.position + vertex.normal * (1.5f * kCell),
                       toSurface * vec3(flat.x, std::sqrt(1 - spread), flat.y));
    }
    return blocked / kRays;
  }

 private:
  static constexpr float kCell = 0.012f;
  static constexpr float kReach = 0.22f;

  static int64_t Key(vec3 point) {
    // Floor, unlike truncation, keeps the cells on either side of zero apart. Keys are unique
    // while y and z each span fewer than 4096 cells, about 49 units.
    const glm::i64vec3 cell(glm::floor(point / kCell));
    return (cell.x * 4096 + cell.y) * 4096 + cell.z;
  }

  float Along(vec3 from, vec3 direction) const {
    for (float distance = kCell; distance < kReach; distance += kCell) {
      const vec3 point = from + direction * distance;
      // The floor and the back wall block without being in the set. A hit at 0.11, half the reach,
      // counts 0.5.
      if (point.y < 0 || point.z > kBackWall || cells_.contains(Key(point))) return 1 - distance / kReach;
    }
    return 0;
  }

  std::unordered_set<int64_t> cells_;
};

}  // namespace

Prop& Prop::Add(Mesh mesh, const Coat& coat) {
  Layer(coat.finish).Append(mesh.Paint([&](const Vertex& vertex) { return vertex.color * coat.color; }));
  return *this;
}

Prop& Prop::Add(const Prop& other, const Pose& pose) {
  for (size_t i = 0; i < layers_.size(); ++i) layers_[i].Append(Mesh(other.layers_[i]).Place(pose));
  return *this;
}

Prop& Prop::AddPair(const Prop& other, const Pose& pose) {
  // Placing comes before mirroring, so a pose at x = 1 gives copies at 1 and -1.
  const Prop placed = Prop().Add(other, pose);
  return Add(placed).Add(placed, {.scale = {-1, 1, 1}});
}

Prop& Prop::FloorShadow(vec2 radii) {
  constexpr float kAboveRugs = 0.02f;
  return Add(SoftDisc(radii, Color(vec3(kShade), 0.3f)).Turn({90, 0, 0}).Move(kUp * kAboveRugs),
             {kWhite, Finish::Shadow});
}

Prop& Prop::WallShadow(vec2 centre, vec2 radii) { return Halo(centre, radii, Color(vec3(kShade), 0.2f)); }

Prop& Prop::Halo(vec2 centre, vec2 radii, Color color) {
  return Add(SoftDisc(radii, color).Move({centre, -0.004f}), {kWhite, Finish::Shadow});
}

Prop& Prop::BakeOcclusion() {
  constexpr std::array kShaded{Finish::Matte, Finish::Gloss, Finish::Metal};
  Occluders occluders;
  // Two loops, because a metal leg must be in the set before the fabric beside it is shaded.
  // Colours are multiplied, so a second call would darken them again.
  for (const Finish finish : kShaded) occluders.Add(Layer(finish));
  for (const Finish finish : kShaded) {
    Layer(finish).Paint([&](const Vertex& v) { return v.color * mix(kWhite, kCreaseTint, occluders.Around(v)); });
  }
  return *this;
}

void Prop::AddTo(Node& node) const {
  // In the order of Finish, whose values index the layers.
  const Material materials[] = {{.name = "Matte", .roughness = 0.85f},
                                {.name = "Gloss", .roughness = 0.3f},
                                {.name = "Metal", .roughness = 0.45f, .metallic = 0.4f},
                                {.name = "Glow", .unlit = true},
                                {.name = "Shadow", .blend = true, .unlit = true}};
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (!layers_[i].triangles.empty()) node.Add(WithoutRearFaces(layers_[i]), materials[i]);
  }
}

}  // namespace art
