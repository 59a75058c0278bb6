/*
 * Shapes the parts that tools share, and turns a finished tool from millimetres to metres as it is
 * written.
 */
#include "art/tools/tool.h"

#include <utility>

namespace art {
namespace {

constexpr int kSides = 18;

void ToMetres(Node& node) {
  constexpr float kMillimetre = 0.001f;
  // Positions and vertices shrink at each level but pose.scale is left alone, so the factor does
  // not compound from parent to child.
  node.pose.position *= kMillimetre;
  for (Primitive& primitive : node.primitives) primitive.mesh.Scale(kMillimetre);
  for (Node& child : node.children) ToMetres(child);
}

}  // namespace

Mesh Turned(const Outline& profile, float rounding) { return Lathe(RoundCorners(profile, rounding, 2), kSides); }

Mesh Ferrule(float bottom, float top, float bottomRadius, float topRadius) {
  return Turned({{0, bottom}, {bottomRadius, bottom}, {topRadius, top}, {0, top}}, 0.4f)
      .Append(Torus(bottomRadius, 0.35f, kSides, 5).Move(kUp * (bottom + 0.8f)))
      .Append(Torus(topRadius, 0.3f, kSides, 5).Move(kUp * (top - 0.8f)));
}

Mesh Handle(float bottom, float top, float radius, float neckRadius) {
  const Spline<float> girth{neckRadius, radius, radius * 0.9f, radius * 0.55f};
  // The path runs downward, so the first girth, the neck, falls at the top.
  return Sweep(Spline{kUp * (top + 0.5f), kUp * bottom}, girth, {.steps = 12, .sides = kSides});
}

Mesh Emblem(const Outline& outline, vec3 place) { return Extrude(outline, 1.4f, 0.3f, 1).Move(place); }

void WriteTool(const std::filesystem::path& assets, Node tool) {
  ToMetres(tool);
  tool.AddChild("Tip");
  // The exchange yields the old name for the path while renaming the root, so it has to precede
  // WriteModel.
  const std::string path = "tools/" + std::exchange(tool.name, "Body");
  WriteModel(assets, path, {tool});
}

}  // namespace art
