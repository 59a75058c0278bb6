/*
 * Models two gloved hands and returns each as a left and a mirrored right one. PeelingHand and
 * RingHand list the fingers as chains of balls in the hand's own space. AddHand adds the wrist,
 * has Glove mesh it all as one skin, and poses glove, cuff and sleeve together. The ring and its
 * glue are placed separately, so that they stay at the origin.
 */
#include "art/kit/solid.h"
#include "art/tools/catalogue.h"
#include "art/tools/tool.h"

namespace art {
namespace {

/// A chain of joints, each a centre and a radius.
using Limb = std::vector<vec4>;

/// One skin over all `limbs`, which melt together where they touch.
Mesh Glove(const std::vector<Limb>& limbs) {
  constexpr float kFillet = 2.5f, kCell = 1.3f, kFar = 1e6f;
  constexpr int kTriangles = 4000;
  // Within a limb the plain minimum keeps the joints at their given radii; only separate limbs are
  // merged with a fillet.
  const auto solid = [&](vec3 point) {
    float whole = kFar;
    for (const Limb& limb : limbs) {
      float nearest = kFar;
      for (size_t i = 1; i < limb.size(); ++i) {
        nearest = std::min(nearest, LimbDistance(point, limb[i - 1], limb[i], limb[i - 1].w, limb[i].w));
      }
      whole = Merge(nearest, whole, kFillet);
    }
    return whole;
  };
  // The box is in the hand's space, before any pose. A finger made longer or moved has to stay
  // inside it, with its radius.
  Mesh glove = MeshSolid(solid, {-45, -100, -35}, {70, 35, 30}, kCell);
  Simplify(glove, kTriangles);
  return glove;
}

/// A gloved hand with its cuff, and a sleeve long enough to leave the picture.
void AddHand(Node& node, std::vector<Limb> limbs, vec3 wrist, vec3 toElbow, const Pose& pose) {
  constexpr float kWristRadius = 11;
  // Cuff and sleeve are modelled hanging down negative y, and this turns them towards the elbow.
  // It is applied before `pose`, which then moves the whole hand.
  const Pose arm{wrist, UpTo(-toElbow)};
  // `limbs` is a copy, so the wrist can be added without touching the caller's list. `toElbow`
  // must have unit length for the 6 and 12 to be true distances.
  limbs.push_back({{wrist - toElbow * 6.0f, kWristRadius - 0.5f}, {wrist + toElbow * 12.0f, kWristRadius}});
  node.Add(Glove(limbs).Place(pose), {"Glove", Hex(0xD2B8F7), 0.55f});
  node.Add(Turned({{12, -22}, {15, -22}, {14, -10}, {10, -10}}, 2).Place(arm).Place(pose), Soft("Cuff", kWhite));
  node.Add(Turned({{0, -190}, {21, -190}, {18, -50}, {13, -20}}, 12).Place(arm).Place(pose), Soft("Sleeve", kMint));
}

/// Thumb and forefinger meet at the origin; the other fingers fan out of the way.
Node PeelingHand() {
  constexpr vec4 kHeel{27, -64, -12, 10};
  // It gives no position, so the hand turns and shrinks about the origin and the pinch stays
  // there.
  const Pose belowTheLashes{.rotation = Euler({0, 0, -28}), .scale = vec3(0.85f)};
  Node tool{"peeling_hand"};
  AddHand(tool,
          {{{20, -62, -9, 10}, {3, -42, -5, 7}, {-3, -22, -2, 5.4f}, {-2, -5, 0, 4.3f}},
           {kHeel, {29, -30, -4, 7}, {27, -9, -2, 5.2f}, {15, 1, -1, 4.5f}, {4, 2, 0, 3.8f}},
           {kHeel, {34, -30, -11, 7}, {38, -6, -9, 5.1f}, {31, 8, -8, 4.4f}, {22, 14, -8, 3.8f}},
           {kHeel, {39, -33, -17, 6.6f}, {48, -12, -16, 4.8f}, {46, 3, -15, 4.2f}, {41, 12, -15, 3.6f}},
           {kHeel, {43, -39, -22, 6}, {55, -25, -22, 4.3f}, {59, -14, -22, 3.8f}, {59, -5, -22, 3.3f}},
           {{8, -46, -6, 6}, {27, -42, -8, 8}}},
          {29, -70, -13}, glm::normalize(vec3(0.6f, -1, -0.2f)), belowTheLashes);
  return tool;
}

/// A hand that points across the picture and wears the glue ring. The glue's surface is at the origin.
Node RingHand() {
  constexpr vec4 kHeel{-11, -62, 0, 10};
  constexpr vec3 kFinger{0, -13, 2};
  const Pose pointing{kFinger, Euler({0, 0, 68})};
  Node tool{"glue_ring_hand"};
  std::vector<Limb> limbs{{kHeel, {0, -24, 0, 7}, {0, -2, -1, 5.3f}, {-0.5f, 12, 0, 4.7f}, {-1.5f, 23, 2, 4}},
                          {{-6, -58, 2, 9}, {8, -43, 5, 6.6f}, {10, -28, 8, 5.2f}, {6, -17, 11, 4.3f}}};
  // The three folded fingers get lower and thinner away from the forefinger: x is -9.8, -19.6 and
  // -29.4, the drop 1.1, 4.4 and 9.9, the radius 5.2, 4.9 and 4.6.
  for (const float i : {1, 2, 3}) {
    const float x = -9.8f * i, drop = 1.1f * i * i, radius = 5.5f - 0.3f * i;
    limbs.push_back({kHeel,
                     {x * 0.95f, -23 - drop, 0, radius + 1.5f},
                     {x, -7 - 1.3f * drop, 6, radius},
                     {x, -13 - drop, 17, radius - 0.6f}});
  }
  AddHand(tool, limbs, {-12, -68, 0}, glm::normalize(vec3(-0.4f, -1, 0)), pointing);

  const Pose cup{.rotation = Euler({-28, 0, 0})};
  Mesh ring = Turned({{0, -7}, {3, -6.5f}, {7.6f, -2.5f}, {8, 1.2f}, {6.6f, 1.2f}, {6.3f, -1}}, 1.2f).Place(cup);
  // The band follows the finger's pose, while the cup above has its own tilt, which the glue below
  // shares so that it sits level in it.
  ring.Append(Torus(5.8f, 1, 20).Scale({1, 2, 1}).Move({0, 1, -0.8f}).Place(pointing));
  tool.Add(ring, Plastic("Ring", kRose));
  tool.AddChild("Glue", cup).Add(Ellipsoid({6.7f, 1.5f, 6.7f}), {"Glue", Hex(0xF2FBFF), 0.1f});
  return tool;
}

// Mirrors the meshes but leaves the nodes' poses alone. That suits the glue, which is only tilted
// about x; a child moved sideways or turned about y or z would need its pose mirrored too.
void MirrorX(Node& node) {
  for (Primitive& primitive : node.primitives) primitive.mesh.MirrorX();
  for (Node& child : node.children) MirrorX(child);
}

}  // namespace

std::vector<Node> Hands() {
  std::vector<Node> hands;
  for (const Node& hand : {PeelingHand(), RingHand()}) {
    // The hand as modelled is the left one; the second copy is renamed and then mirrored.
    hands.emplace_back(hand).name += "_left";
    hands.emplace_back(hand).name += "_right";
    MirrorX(hands.back());
  }
  return hands;
}

}  // namespace art
