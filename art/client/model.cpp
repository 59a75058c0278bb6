/*
 * Assembles the client as a list of root nodes, writes it as the model "client" and hands the same
 * list to WritePortraits. The first root is the hips with the whole skeleton beneath; the other
 * roots carry meshes, bound either to the head bone alone or to the full set of bones. Rigid parts
 * such as glasses and lash bones hang beneath the head bone instead. Outfits are built in
 * parallel, each into its own slot, and joined to the list in order afterwards.
 */
#include "art/client/model.h"

#include <fmt/core.h>

#include "art/anatomy/head.h"
#include "art/anatomy/lash_line.h"
#include "art/client/body.h"
#include "art/client/brows.h"
#include "art/client/clips.h"
#include "art/client/face.h"
#include "art/client/hairdos.h"
#include "art/client/lashes.h"
#include "art/client/portraits.h"
#include "art/client/posture.h"
#include "art/client/trinkets.h"
#include "art/client/wardrobe.h"
#include "art/kit/program.h"

namespace art {
namespace {

constexpr int kOutfits = 14;
constexpr Color kDefaultTone = Hex(0xFFDCC6);

const Material kFace{.name = "ClientFace", .color = kDefaultTone, .roughness = 0, .texture = "client/face"};
const Material kSkin{.name = "ClientSkin", .color = kDefaultTone, .roughness = 0};
const Material kEye{.name = "ClientEye", .unlit = true, .texture = "client/eye_green"};
const Material kMouth{.name = "ClientMouth", .unlit = true};
const Material kBrow{
    .name = "ClientBrow", .color = Hex(0x5A3424), .roughness = 1, .blend = true, .texture = "client/brow_soft"};
const Material kLash{
    .name = "ClientLash", .roughness = 1, .blend = true, .doubleSided = true, .texture = "client/lashes_1"};
const Material kHair{.name = "ClientHair", .roughness = 1, .texture = "client/strands"};
const Material kPlait{.name = "ClientPlait", .roughness = 1, .texture = "client/plait"};
const Material kHairline{.name = "ClientHairline", .roughness = 1, .blend = true, .texture = "client/hairline"};
const Material kCloth{.name = "ClientCloth", .roughness = .9f};
const Material kTrinket{.name = "ClientTrinket", .roughness = .25f, .metallic = .4f};
const Material kLacquer{.name = "ClientLacquer", .roughness = .35f};

const Bone& HeadBone() { return Skeleton()[BoneOf(Trunk::Head)]; }

// Lists the bones in the order of Skeleton(), so a joint index in a vertex is the same number that
// BoneOf gives. Draped depends on that.
Node OnSkeleton(std::string name) {
  Node node{std::move(name)};
  for (const Bone& bone : Skeleton()) node.joints.push_back(bone.name);
  return node;
}

// The head is the sole joint here, so index 0 in a vertex means the head and not the skeleton's
// first bone, as it would under OnSkeleton.
Node OnHead(std::string name, const Mesh& mesh, const Material& material) {
  return Node{.name = std::move(name), .joints = {HeadBone().name}}.Add(mesh, material);
}

/// Adds a rigid child to the head bone, with its origin at the stage's.
Node& AddToHead(Node& head, std::string name) { return head.AddChild(std::move(name), {-HeadBone().start}); }

void AddIfAny(Node& node, const Mesh& mesh, const Material& material) {
  if (!mesh.triangles.empty()) node.Add(mesh, material);
}

/// Builds the seated skeleton under `hips`, and returns the head bone.
Node& BuildRig(Node& hips) {
  const std::vector<Pose> seated = BonePoses({});
  std::vector<Node*> nodes;
  for (const Bone& bone : Skeleton()) {
    // A parent must come before its children in Skeleton(), or its pointer would not be there yet.
    // The pointers stay good while siblings are added because children are kept in a std::list.
    Node& node = bone.parent < 0 ? hips : nodes[bone.parent]->AddChild("");
    // This replaces the whole node, children included, so it has to happen before a child is
    // added. The bone is pushed afterwards, so nodes.size() is still its own index.
    node = {.name = bone.name, .pose = seated[nodes.size()], .bound = Pose{bone.start}};
    nodes.push_back(&node);
  }
  return *nodes[BoneOf(Trunk::Head)];
}

void AddEye(Node& head, Side side) {
  const std::string prefix = NameOf(side);
  Node& natural = head.AddChild(prefix + "Eye").AddChild(prefix + "NaturalLashes");
  Node& eyelash = AddToHead(head, prefix + "Eyelash");
  // AddToHead moved the origin to the stage's, and this moves it back to the head bone's (-start +
  // start = 0), so LashBonePose fits here just as it does under NaturalLashes.
  Node& bones = eyelash.AddChild(prefix + "LashBones", {HeadBone().start});
  std::vector<std::string> joints;
  for (int i = 0; i < kLashBones; ++i) {
    natural.AddChild(NaturalLashName(side, i), LashBonePose(side, i, 1));
    joints.push_back(bones.AddChild(fmt::format("{}LashBone{}", prefix, i), LashBonePose(side, i, 1)).name);
  }
  // Both lengths follow the same bones, and joint i of their vertices is LashBone i, in the order
  // in which the names were collected.
  eyelash.AddChild(prefix + "LashesShort").Add(LashesMesh(side, kShortLashes), kLash).joints = joints;
  eyelash.AddChild(prefix + "LashesLong").Add(LashesMesh(side, kLongLashes), kLash).joints = joints;
  AddToHead(head, prefix + "TearDuct").Add(TearDuctMesh(side), kEye);
  head.AddChild(prefix + "EyeAnchor", {FacePoint(kIrisCentre * vec2(Outward(side), 1)) - HeadBone().start});
}

/// Long hair lies on the shoulders, and stays there when the head turns.
Mesh Draped(Mesh hair) {
  for (Vertex& vertex : hair.vertices) {
    // The edges run downward: hair above -.07 follows the head, hair below -.21 follows the chest,
    // and at -.14 the two share it half and half. The two weights add up to 1 at any height.
    const float lying = Smoothstep(-.07f, -.21f, vertex.position.y);
    vertex.joints = {BoneOf(Trunk::Head), BoneOf(Trunk::Chest), 0, 0};
    vertex.weights = {1 - lying, lying, 0, 0};
  }
  return hair;
}

Node HairNode(int outfit) {
  const Hairdo hair = MakeHairdo(outfit);
  Node node = OnSkeleton(fmt::format("Hair{}", outfit));
  node.Add(Draped(hair.strands), kHair).Add(Draped(HairlineFringe(hair.color)), kHairline);
  AddIfAny(node, Draped(hair.plaits), kPlait);
  AddIfAny(node, Draped(hair.trinkets), kTrinket);
  return node;
}

Node ShirtNode(const std::filesystem::path& assets, int outfit, Image& print) {
  Garment top = MakeTop(outfit);
  const Material fabric{.name = fmt::format("ClientFabric{}", outfit),
                        .roughness = .85f,
                        .texture = fmt::format("client/fabric_{}", outfit)};
  print = top.PaintFabric();
  // The file is named after the material's texture, so the two agree. WritePortraits gives the
  // same print the name client/fabric_N again, and a change here must be made there too.
  print.WritePng(assets / "textures" / (fabric.texture + ".png"));
  Node node = OnSkeleton(fmt::format("Shirt{}", outfit));
  node.Add(FollowBody(top.fabric), fabric).Add(FollowBody(top.plain), kCloth);
  AddIfAny(node, FollowBody(top.trinkets), kTrinket);
  AddIfAny(node, top.onBack.Bind(BoneOf(Trunk::Chest)), kCloth);
  return node;
}

// The number in these names is the outfit's, counted from 1. Dressed finds the parts by name,
// which lets it combine the hair of one outfit with the clothes of another.
std::list<Node> OutfitNodes(const std::filesystem::path& assets, int outfit, Image& print) {
  return {HairNode(outfit), ShirtNode(assets, outfit, print),
          OnSkeleton(fmt::format("Pants{}", outfit)).Add(MakeBottom(outfit), kCloth),
          OnSkeleton(fmt::format("Shoe{}", outfit)).Add(MakeShoes(outfit), kLacquer)};
}

}  // namespace

void WriteClient(const std::filesystem::path& assets) {
  std::list<Node> nodes(1);
  // The reference points into the first node of the list. It survives the push_backs below because
  // a std::list does not move its elements.
  Node& head = BuildRig(nodes.front());
  for (const Side side : kSides) {
    AddEye(head, side);
    nodes.push_back(OnHead(NameOf(side) + std::string("Eyeball"), EyeballMesh(side), kEye));
  }
  head.AddChild("LipAnchor", {FacePoint({0, MouthLine(0)}) - HeadBone().start});
  for (int i = 1; i <= kGlassesCount; ++i) AddToHead(head, fmt::format("Glasses{}", i)).Add(Glasses(i), kLacquer);

  // The game expects the face's own space to look along +z.
  constexpr vec3 kAboutTurn(0, 180, 0);
  // Mesh and node are both turned by 180 degrees, and the two turns cancel: a point modelled at z
  // = -.1 is stored at .1 and the node brings it back to -.1.
  nodes.emplace_back(OnHead("Face", FaceMesh().Turn(kAboutTurn), kFace)).pose.rotation = Euler(kAboutTurn);
  nodes.push_back(OnHead("Brows", BrowsMesh(), kBrow));
  nodes.push_back(OnHead("Mouth", MouthMesh(), kMouth));
  nodes.push_back(OnSkeleton("Body").Add(BodyMesh(), kSkin));
  nodes.push_back(OnSkeleton("Nails").Add(NailsMesh().Paint(kRose), kLacquer));

  std::vector<std::list<Node>> outfits(kOutfits);
  std::vector<Image> prints(kOutfits, Image(0, 0));
  // Each pass writes nothing but its own elements of two vectors that already have their full
  // size, so no lock is needed. Splicing afterwards keeps the nodes in outfit order, whichever is
  // finished first.
  ParallelFor(kOutfits, [&](int i) { outfits[i] = OutfitNodes(assets, i + 1, prints[i]); });
  for (std::list<Node>& outfit : outfits) nodes.splice(nodes.end(), outfit);
  WriteModel(assets, "client", nodes, Clips());
  WritePortraits(assets, nodes, prints);
}

}  // namespace art
