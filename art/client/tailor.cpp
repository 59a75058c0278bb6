/*
 * Cuts clothes out of distance fields round the body. Cut meshes the draped body swollen by a
 * piece's ease, trims it to the region, pipes the cut edges and shades the folds; Garment::Sew
 * then files the cloth under fabric or plain. Sewing and PaintFabric use the same rectangle of
 * millimetres, so texture coordinates and picture agree. The other functions place trimmings on
 * that draped surface or supply regions.
 */
#include "art/client/tailor.h"

#include "art/anatomy/shaping.h"
#include "art/client/body.h"

namespace art {
namespace {

constexpr vec2 kPrintTopLeft(-420, -90);
constexpr vec2 kPrintSize(840, -420);
constexpr float kHemY = -.455f;
constexpr float kTuckedY = -.44f;  ///< Lower than this, a top is hidden in the waistband.
constexpr float kHipWidth = .15f;
constexpr float kKeptTriangles = .45f;

/// The upper body as cloth drapes it, spanning the hollow of the bust.
float Draped(vec3 p) {
  return Merge(UpperBodyDistance(p), LimbDistance(p, {-.032f, -.285f, -.019f}, {.032f, -.285f, -.019f}, .036f, .036f),
               .012f);
}

Mesh Cut(const Piece& piece, Mesh& piping) {
  // Far from the cloth the shell is of no interest, and is not worked out.
  const Field shell = [&](vec3 p) { return Draped(p) - piece.ease(p); };
  Mesh cloth = MeshSolid([&](vec3 p) { return piece.region(p) > 5 * piece.cell + .03f ? 1 : shell(p); },
                         {-.46f, -.53f, -.11f}, {.46f, -.07f, .13f}, piece.cell);
  auto edges = Trim(cloth, piece.region);
  // Edges tucked in at the waist get no piping. Those as low but further out than kHipWidth keep
  // it.
  std::erase_if(edges, [](const auto& edge) {
    return edge[0].position.y < kTuckedY && std::abs(edge[0].position.x) < kHipWidth;
  });
  piping.Append(Hem(edges, piece.region, piece.pipingRadius).Paint(piece.piping));
  // A fine lattice serves only the cut. Sleeves keep theirs, as they have to bend with the arm inside.
  if (piece.cell < kBroadCell) Simplify(cloth, static_cast<int>(cloth.triangles.size() * kKeptTriangles));
  return cloth.Paint([&](const Vertex& vertex) {
    constexpr float kProbe = .022f;
    // Looks 22 mm out from the cloth: with only 11 mm of room there, openness is .5 and the fold
    // is tinted darker.
    const float openness = Saturate(shell(vertex.position + vertex.normal * kProbe) / kProbe);
    return mix(Hex(0xA090A8), kWhite, Smoothstep(0, .95f, openness));
  });
}

}  // namespace

void Garment::Sew(const Piece& piece) {
  Mesh cloth = Cut(piece, plain);
  // The height of the print is negative, so v grows downward: a vertex at (0, -300) mm gets (420 /
  // 840, -210 / -420) = (.5, .5).
  for (Vertex& vertex : cloth.vertices) vertex.uv = (vec2(vertex.position) / kMm - kPrintTopLeft) / kPrintSize;
  fabric.Append(cloth);
}

void Garment::Sew(const Piece& piece, Color color) {
  // Cut has already put the piping into `plain`, so the colour below tints the cloth alone.
  Mesh cloth = Cut(piece, plain);
  plain.Append(cloth.Paint([&](const Vertex& vertex) { return vertex.color * color; }));
}

Image Garment::PaintFabric() const {
  return Image(1024, 512).Fill([&](vec2 uv) { return print(kPrintTopLeft + uv * kPrintSize); });
}

Mesh Hem(const std::vector<std::array<Vertex, 2>>& edges, const Field& region, float radius) {
  constexpr int kSides = 3;
  Mesh cord;
  for (const auto& edge : edges) {
    const int first = static_cast<int>(cord.vertices.size());
    for (const Vertex& end : edge) {
      const vec3 slope = Gradient(region, end.position);
      // A hundredth of the slope along the normal is left in, so there is still something to
      // normalise when the two are parallel.
      const vec3 out = glm::normalize(slope - end.normal * glm::dot(slope, end.normal) * .99f);
      for (int i = 0; i < kSides; ++i) {
        const vec2 round = OnCircle(kTau * i / kSides);
        const vec3 normal = glm::normalize(end.normal * round.x + out * round.y);
        // Deeper toward the skin, to close the gap under the cloth.
        cord.vertices.push_back(
            {end.position + normal * radius * (round.x < 0 ? 1.3f : 1.f), glm::normalize(normal + end.normal * .6f)});
      }
    }
    for (int i = 0; i < kSides; ++i) {
      const int a = first + i, b = first + (i + 1) % kSides;
      cord.triangles.insert(cord.triangles.end(), {{a, b, b + kSides}, {a, b + kSides, a + kSides}});
    }
  }
  return cord;
}

vec3 OnChest(vec2 mm, float lift) {
  vec3 point(mm * kMm, -.12f);
  // Marches from in front toward the chest, by four fifths of the remaining distance at a time,
  // and stops at z = .022 if it meets nothing.
  for (int i = 0; i < 40 && point.z < .022f; ++i) point.z += .8f * (Draped(point) - lift);
  return {point.x, point.y, std::min(point.z, .022f)};
}

vec3 RestingOnBody(vec3 point, float lift) {
  for (int i = 0; i < 4; ++i) point -= Gradient(Draped, point) * (Draped(point) - lift);
  return point;
}

float BelowNeckline(vec3 p, float width, float depth, float power) {
  constexpr float kCollarY = -.14f;
  const float drop = depth * mix(1.f, .3f, Smoothstep(0, .04f, p.z));
  const float down = std::max(kCollarY - p.y, 0.f) / drop;
  // 0 at the middle of the collar and 1 on the neckline. With width .06 and depth .1, a point in
  // front 50 mm below the collar has hole .5 and returns .5 * .06 = .03: positive, so bare.
  const float hole = std::pow(std::pow(std::abs(p.x) / width, power) + std::pow(down, power), 1 / power);
  return (1 - hole) * std::min(width, depth);
}

float WithinSleeves(vec3 p, float length) {
  const float onArm = Smoothstep(-.012f, .012f, TrunkDistance(p) - ArmDistance(p));
  return mix(kHemY - p.y, AlongArm(p) - length, onArm);
}

}  // namespace art
