#include "art/extensions/models.h"

#include <fmt/core.h>

#include "art/anatomy/lash_line.h"
#include "art/anatomy/shaping.h"
#include "art/extensions/looks.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

constexpr int kSegments = 6;
constexpr float kLength = .0215f;
/// False lashes stand out as far below a shut lid as above an open one, so that neither view shortens them more.
constexpr float kLift = 7;
constexpr float kCurl = 40;

Material Painted(std::string name, const std::string& sketch) {
  return {
      .name = std::move(name), .blend = true, .doubleSided = true, .unlit = true, .texture = "extensions/" + sketch};
}

vec3 OnLash(float length, float reach) { return Euler({-kLift, 0, 0}) * LashArc(length, kCurl, reach); }

Mesh StripSheet(Side side) {
  // The sketch's margins reach beyond the first and the last bone.
  const auto boneAt = [](float u) { return mix(-1.f, kLashBones - .7f, u); };
  Mesh sheet = Grid(2 * kLashBones, kSegments, [&](float u, float v) {
    const float along = LashBoneAlong(boneAt(u));
    const Pose root = LashFrameAt(side, along, 0);
    vec3 point = OnLash(kLength, v);
    // Toward the temple the lid turns the lashes sideways already.
    point.x -= Outward(side) * kLength * v * v * .2f * std::sin(kPi * along);
    return root.position + root.rotation * point;
  });
  for (Vertex& vertex : sheet.vertices) {
    const float bone = glm::clamp(boneAt(vertex.uv.x), 0.f, kLashBones - 1.001f);
    vertex.joints = {static_cast<int>(bone), static_cast<int>(bone) + 1, 0, 0};
    vertex.weights = {1 - glm::fract(bone), glm::fract(bone), 0, 0};
  }
  return sheet;
}

/// A sheet for one tuft of a sketch that has `count` side by side.
Mesh TuftSheet(float length, int tuft = 0, int count = 1) {
  Mesh sheet =
      Grid(1, kSegments, [&](float u, float v) { return OnLash(length, v) + kRight * (.5f - u) * kTuftWidth * kMm; });
  for (Vertex& vertex : sheet.vertices) vertex.uv.x = (tuft + vertex.uv.x) / count;
  return sheet;
}

/// Keeps a texture's opposite edge from showing.
Mesh Inset(Mesh sheet) {
  for (Vertex& vertex : sheet.vertices) vertex.uv.y = mix(.012f, .985f, vertex.uv.y);
  return sheet;
}

}  // namespace

std::list<Node> StripModel(Side side) {
  constexpr vec3 kOuterEndLift(0, .013f, -.02f);
  const quat facingTheCamera = Euler({-14, 0, Outward(side) * 14});
  // The game lays the right strip's bones upside down.
  const quat laid = Euler({side == Side::Right ? 180 : 0, 0, 0});
  const vec3 innerEnd = LashFrameAt(side, LashBoneAlong(0), 0).position;
  Node sheet{"Sheet"}, bones{"StripBones"};
  sheet.Add(Inset(StripSheet(side)), Painted("Strip", "strip_natural"));
  for (int i = 0; i < kLashBones; ++i) {
    const Pose root = LashFrameAt(side, LashBoneAlong(i), 0);
    const Pose carried{root.position - innerEnd + kOuterEndLift * (i / (kLashBones - 1.f)),
                       facingTheCamera * root.rotation * laid};
    Node& bone = bones.AddChild(fmt::format("StripBone{}", i), carried);
    bone.bound = Pose{root.position, root.rotation * laid};
    sheet.joints.push_back(bone.name);
  }
  return {sheet, bones};
}

std::list<Node> PieceModel() {
  return {Node{"Tuft"}.Add(Inset(TuftSheet(1.12f * kLength)).Scale({1.25f, 1, 1}), Painted("Piece", "piece_fan")),
          Node{"Glue"}.Add(Ellipsoid(vec3(1.2f, 1.2f, 1.5f) * kMm, 10), {"Glue", Hex(0xF2FBFF), .1f})};
}

std::list<Node> OldLashesModel() {
  constexpr int kFirst = 16, kLast = 6;
  std::list<Node> lashes;
  Random random(3);
  for (int number = kFirst; number >= kLast; --number) {
    const float along = float(kFirst - number) / (kFirst - kLast);
    const float length = kLength * mix(.35f, .9f, LashTaper(along)) * random.Range(.8f, 1.1f);
    const vec3 askew = random.InCube() * vec3(7, 9, 12);
    lashes.emplace_back(Node{fmt::format("OldLash{}", number)})
        .Add(Inset(TuftSheet(length, number % kOldTufts, kOldTufts)).Turn(askew), Painted("OldLash", "old"));
  }
  return lashes;
}

}  // namespace art
