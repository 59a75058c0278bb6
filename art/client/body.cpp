/*
 * Models the body's skin as distance fields, turns them into meshes and ties those to the
 * skeleton. Limbs, hands and fingers are described for the left side only, and LeftHalf folds a
 * point onto that side before it is measured. BodyMesh cuts the fields into overlapping pieces,
 * mirrors the limbs and hands the result to FollowBody. FollowBody weighs each vertex by the same
 * fields that shaped the skin, so a change to a radius here moves both the surface and its
 * weights.
 */
#include "art/client/body.h"

#include "art/anatomy/shaping.h"
#include "art/client/face.h"
#include "art/client/skin.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

constexpr float kBelowShoulder = .075f;
constexpr float kWristAlongArm = .385f;
// Link n tapers from entry n to entry n + 1, so two links take three radii and share the middle
// one at their joint.
constexpr float kFingerRadii[] = {.0066f, .0057f, .0046f};
constexpr float kThumbRadii[] = {.0105f, .007f, .0053f};
constexpr float kBodyGloss = .12f;
constexpr Color kSkinShadow = Hex(0xBC8C88);

vec3 LeftHalf(vec3 point) { return {std::abs(point.x), point.y, point.z}; }

const Bone& Left(Limb part) { return Skeleton()[BoneOf(Side::Left, part)]; }

float AroundBone(vec3 point, const Bone& bone, float startRadius, float endRadius) {
  return LimbDistance(point, bone.start, bone.end, startRadius, endRadius);
}

/// A limb with a muscle that is fullest `at` a share of its length.
float AroundMuscle(vec3 point, const Bone& bone, vec3 radii, float at, vec3 offset = {}) {
  // Both halves meet at this point with the same radius, so the surface has no step there. The
  // forearm swells from .0195 to .021 at 24% of its length, then thins to .0125 at the wrist.
  const vec3 belly = mix(bone.start, bone.end, at) + offset;
  return std::min(LimbDistance(point, bone.start, belly, radii.x, radii.y),
                  LimbDistance(point, belly, bone.end, radii.y, radii.z));
}

float LimbPart(vec3 p, Limb part) {
  switch (part) {
    case Limb::UpperArm:
      return AroundBone(p, Left(part), .027f, .0195f);
    case Limb::Forearm:
      return AroundMuscle(p, Left(part), {.0195f, .021f, .0125f}, .24f);
    case Limb::Thigh:
      return AroundBone(p, Left(part), .063f, .037f);
    case Limb::Shin:
      return AroundMuscle(p, Left(part), {.037f, .040f, .021f}, .28f, kForward * .006f);
    case Limb::Foot:
      return AroundBone(p, Left(part), .022f, .014f);
    default:
      break;
  }
  // Whatever limb has no case above is measured as the palm; the callers here rely on that for
  // Hand alone.
  const HandAxes axes = HandAxesOf(Side::Left);
  // A vector times a matrix takes the dot product with each column, which gives the point's
  // coordinates along fingers, thumb and palm.
  const vec3 inHand = (p - Left(Limb::Hand).start) * glm::mat3(axes.fingers, axes.thumb, axes.palm);
  return EllipsoidDistance(inHand, {.042f, 0, .001f}, {.037f, .025f, .0105f});
}

float FingerPart(vec3 p, int finger, int link) {
  const float* radii = finger == 0 ? kThumbRadii : kFingerRadii;
  return AroundBone(p, Skeleton()[FingerBone(Side::Left, finger, link)], radii[link], radii[link + 1]);
}

float HandDistance(vec3 p) {
  const float palm = Merge(LimbPart(p, Limb::Forearm), LimbPart(p, Limb::Hand), .012f);
  float fingers = 1;
  for (int i = 0; i < kFingers; ++i) fingers = std::min({fingers, FingerPart(p, i, 0), FingerPart(p, i, 1)});
  // The blend widens from almost nothing at the wrist to 8 mm two centimetres further on; half
  // way, at .395, it is 4 mm. The tiny addend keeps the width above zero.
  return Merge(palm, fingers, .008f * Smoothstep(kWristAlongArm, kWristAlongArm + .02f, AlongArm(p)) + 1e-5f);
}

/// Splits the trunk's share of a point among the bones of the spine and the shoulder.
void AddTrunk(std::vector<std::pair<float, int>>& shares, vec3 point, float share, Side side) {
  // Each bone takes its part of what the earlier ones left, so the order of the calls matters. On
  // the midline at y = -.335 the chest takes half and the spine all of the rest, which leaves the
  // hips nothing.
  const auto take = [&](int bone, float part) {
    shares.emplace_back(share * part, bone);
    share *= 1 - part;
  };
  const float x = std::abs(point.x);
  take(BoneOf(Trunk::Head), Smoothstep(-.115f, -.06f, point.y));
  take(BoneOf(Trunk::Neck), Smoothstep(-.175f, -.12f, point.y) * Smoothstep(.08f, .04f, x));
  take(BoneOf(side, Limb::Shoulder), Smoothstep(.035f, .11f, x) * Smoothstep(-.26f, -.19f, point.y));
  take(BoneOf(Trunk::Chest), Smoothstep(-.38f, -.29f, point.y));
  take(BoneOf(Trunk::Spine), Smoothstep(-.48f, -.39f, point.y));
  // A part of 1 hands over the whole remainder, so the shares add up to the one passed in.
  take(BoneOf(Trunk::Hips), 1);
}

/// Rings round the arm give it a cleaner outline than a lattice that lies askew to it.
Mesh LeftArm() {
  const HandAxes axes = HandAxesOf(Side::Left);
  Mesh arm = Grid(14, 22, [&](float u, float v) {
    const vec2 round = OnCircle(kTau * u);
    const vec3 out = axes.thumb * round.x + axes.palm * round.y;
    const vec3 point =
        Left(Limb::UpperArm).start + axes.fingers * mix(kBelowShoulder - .015f, kWristAlongArm, v) + out * .02f;
    // One step inward by the measured distance brings the point from 2 cm off the axis onto the
    // skin.
    return point - out * ArmDistance(point);
  });
  // The first vertex should face the thumb; if its normal does not, the grid is inside out. This
  // has to be tested before the field's gradient replaces the normals.
  if (glm::dot(arm.vertices.front().normal, axes.thumb) < 0) arm.Flip();
  for (Vertex& vertex : arm.vertices) vertex.normal = Gradient(ArmDistance, vertex.position);
  return arm;
}

Color ShadeSkin(const Vertex& vertex) {
  const vec3 p = LeftHalf(vertex.position);
  // The jaw's shadow hangs lowest under the chin.
  const float underJaw = Smoothstep(-.138f, -.098f, p.y - 22 * Sq(std::min(p.x, .035f)));
  const float front = Smoothstep(.02f, 0, p.z), overCollar = p.y + .18f + .06f * p.x;
  const float collar = Smoothstep(.008f, .025f, p.x) * Smoothstep(.1f, .06f, p.x) * front;
  // A dark band 9 mm above the collarbone's line and a light one 2 mm below it make the bone stand
  // out. The last term darkens the hollow of the throat.
  const float shadow = .9f * underJaw + .26f * collar * Bell(overCollar - .009f, .007f) +
                       .22f * front * Spot({p.x, p.y}, {0, -.173f}, {.009f, .009f});
  return mix(mix(kBareSkin, kSkinShadow, shadow), kWhite, .7f * collar * Bell(overCollar + .002f, .006f));
}

}  // namespace

float TrunkDistance(vec3 point) {
  // Rounded at the middle, so that the two halves meet without a crease.
  const vec3 p(std::sqrt(Sq(point.x) + 2e-5f), point.y, point.z);
  // Parts centred on the middle measure the plain point; the paired ones further down need the
  // folded one.
  float d = EllipsoidDistance(point, {0, -.272f, .02f}, {.084f, .108f, .059f});
  d = Merge(d, EllipsoidDistance(point, {0, -.40f, .016f}, {.064f, .11f, .049f}), .035f);
  d = Merge(d, EllipsoidDistance(point, {0, -.52f, .026f}, {.106f, .085f, .073f}), .04f);
  d = Merge(d, EllipsoidDistance(p, {.036f, -.284f, -.019f}, {.037f, .042f, .038f}), .03f);
  d = Merge(d, LimbDistance(p, {.008f, -.166f, .027f}, {.096f, -.199f, .023f}, .025f, .017f), .026f);
  return Merge(d, LimbDistance(point, {0, -.05f, .008f}, {0, -.17f, .024f}, .0275f, .025f), .024f);
}

float ArmDistance(vec3 point) {
  // Both parts have a radius of .0195 at the elbow, so a plain minimum leaves no step. The legs do
  // the same with .037 at the knee.
  return std::min(LimbPart(LeftHalf(point), Limb::UpperArm), LimbPart(LeftHalf(point), Limb::Forearm));
}

float LegDistance(vec3 point) {
  return std::min(LimbPart(LeftHalf(point), Limb::Thigh), LimbPart(LeftHalf(point), Limb::Shin));
}

float UpperBodyDistance(vec3 point) { return Merge(TrunkDistance(point), ArmDistance(point), .012f); }

float AlongArm(vec3 point) {
  // This is a projection on the arm's axis, so it also gives values for points far from the arm,
  // and negative ones above the shoulder. Callers need a second test to tell whether a point is on
  // the arm at all.
  return glm::dot(LeftHalf(point) - Left(Limb::UpperArm).start, HandAxesOf(Side::Left).fingers);
}

Mesh& FollowBody(Mesh& mesh) {
  for (Vertex& vertex : mesh.vertices) {
    const vec3 p = LeftHalf(vertex.position);
    const Side side = vertex.position.x < 0 ? Side::Right : Side::Left;
    // The bound on x keeps out low points near the legs, which can also lie far along the arm's
    // axis.
    const bool inHand = p.x > .28f && AlongArm(p) > kWristAlongArm + .015f;
    // Each part pulls by its nearness, over a reach that suits the size of the joints there.
    const float reach = inHand ? .0016f : p.y < -.44f && p.x < .25f ? .012f : .0065f;
    const float nearest =
        std::min({TrunkDistance(p), ArmDistance(p), LegDistance(p), HandDistance(p), LimbPart(p, Limb::Foot)});
    // Measured against the nearest part, pulls stay usable however far a garment stands off. With
    // a reach of .0065, a part 6.5 mm further than the nearest pulls with 1/e, about .37.
    const auto pull = [&](float distance) { return std::exp((nearest - distance) / reach); };
    std::vector<std::pair<float, int>> shares;
    AddTrunk(shares, p, pull(TrunkDistance(p)), side);
    for (const Limb part : {Limb::UpperArm, Limb::Forearm, Limb::Hand, Limb::Thigh, Limb::Shin, Limb::Foot}) {
      shares.emplace_back(pull(LimbPart(p, part)), BoneOf(side, part));
    }
    for (int i = 0; i < kFingers * kFingerBones; ++i) {
      shares.emplace_back(pull(FingerPart(p, i / kFingerBones, i % kFingerBones)),
                          FingerBone(side, i / kFingerBones, i % kFingerBones));
    }
    std::ranges::sort(shares, std::greater());
    // Only the four strongest bones are kept, and those below 1% of the strongest get no weight.
    // The weights are not scaled to a sum of 1 here.
    for (int i = 0; i < 4; ++i) {
      vertex.joints[i] = shares[i].second;
      vertex.weights[i] = shares[i].first < .01f * shares[0].first ? 0 : shares[i].first;
    }
  }
  return mesh;
}

Mesh BodyMesh() {
  Mesh body = MeshSolid(UpperBodyDistance, {-.22f, -.34f, -.09f}, {.22f, -.05f, .11f}, .01f);
  // Trim keeps what is negative: the arm down to kBelowShoulder and the trunk above y = -.285.
  // LeftArm starts 15 mm higher up, so the pieces overlap.
  Trim(body, [](vec3 p) { return ArmDistance(p) < TrunkDistance(p) ? AlongArm(p) - kBelowShoulder : -.285f - p.y; });
  body.Paint(ShadeSkin);

  Mesh limbs = MeshSolid(HandDistance, {.32f, -.63f, -.06f}, {.51f, -.43f, .08f}, .0025f);
  Trim(limbs, [](vec3 p) { return kWristAlongArm - .006f - AlongArm(p); });
  // Simplified before anything is appended, so that only the hand loses detail.
  Simplify(limbs, 800);
  limbs.Append(LeftArm());
  limbs.Append(MeshSolid([](vec3 p) { return Merge(LegDistance(p), LimbPart(p, Limb::Foot), .01f); },
                         {-.012f, -1.37f, -.1f}, {.15f, -.74f, .1f}, .024f));
  body.Append(limbs.Paint(kBareSkin).AddMirrorX());
  // Sides are told apart by the sign of x, so the limbs must be mirrored first. The ears come
  // after, since FollowBody would overwrite their binding to the head.
  FollowBody(body).Append(EarsMesh().Bind(BoneOf(Trunk::Head)));
  // Runs last to put the gloss in the alpha of every vertex, ears included, and keeps the colours.
  return body.Paint([](const Vertex& vertex) { return Color(vec3(vertex.color), kBodyGloss); });
}

Mesh NailsMesh() {
  Mesh nails;
  const HandAxes axes = HandAxesOf(Side::Left);
  for (int finger = 0; finger < kFingers; ++finger) {
    const Bone& tip = Skeleton()[FingerBone(Side::Left, finger, 1)];
    const vec3 along = glm::normalize(tip.end - tip.start);
    // The thumb's nail faces half way between the thumb's side and the back of the hand. Across,
    // along and back form a right-handed frame, which the quaternion needs.
    const vec3 across = glm::normalize(glm::cross(along, finger == 0 ? axes.thumb - axes.palm : -axes.palm));
    const vec3 back = glm::cross(across, along);
    // The centre lies 3.5 mm off the bone and the nail is 2.2 mm thick from there, so it rises to
    // 5.7 mm, just over a fingertip's radius of 4.6 mm.
    nails.Append(Ellipsoid({.0038f, .0072f, .0022f}, 6)
                     .Place({tip.end + back * .0035f, glm::quat_cast(glm::mat3(across, along, back))}));
  }
  return FollowBody(nails.AddMirrorX());
}

}  // namespace art
