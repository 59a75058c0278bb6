/*
 * Photographs copies of the client in the clothes and looks that a Sitter names. Dressed gathers
 * the matching parts from the model's nodes, and Photograph renders them with textures painted
 * here in memory. Hairdos and clothes get a card each, and the competitors an avatar that is laid
 * on a coloured ground. Photographs taken in parallel share the textures by pointer, so the images
 * must outlive them and stay unchanged.
 */
#include "art/client/portraits.h"

#include <fmt/core.h>

#include "art/client/brows.h"
#include "art/client/eyes.h"
#include "art/client/hair.h"
#include "art/client/lashes.h"
#include "art/client/posture.h"
#include "art/client/skin.h"
#include "art/kit/photograph.h"
#include "art/kit/program.h"

namespace art {
namespace {

constexpr int kCardSize = 256;
constexpr int kAvatarSize = 400;
constexpr Studio::Frame kHairFrame{{0, -.005f}, .37f};
constexpr Studio::Frame kClothesFrame{{0, -.32f}, .43f};
constexpr Studio::Frame kAvatarFrame{{0, -.018f}, .36f};
constexpr int kPlainTop = 5;
constexpr float kSkinGlow = .16f;  ///< Warms the shadows, as the game does for skin.

// The defaults serve the cards, which set just the hair or just the top. A 0 for hair or glasses
// means none, since their nodes are numbered from 1; a clothes card therefore shows no hair.
struct Sitter {
  const char* name = "";
  int hair = 0;
  int top = kPlainTop;
  Color skin = Hex(0xFFD8C0);
  const char* eyes = "green";
  Color ground{0};
  int glasses = 0;
};

/// The battle's model, whom the player dresses and whose copy the opponent dresses: her face and her eyes.
constexpr Color kModelSkin = Hex(0xFFD2B8);
constexpr const char* kModelEyes = "blue";

/// The player as her model begins, and each opponent as the battle that she is met in dresses her; those met in none
/// are faces of their own.
constexpr Sitter kCompetitors[] = {{"you", 1, kPlainTop, kModelSkin, kModelEyes, Hex(0xFF9CC0)},
                                   {"bella", 6, 10, kModelSkin, kModelEyes, Hex(0x73C7C7)},
                                   {"nia", 9, 1, kModelSkin, kModelEyes, Hex(0xFFC04D)},
                                   {"yuki", 2, 8, Hex(0xFFE2CE), "dark", Hex(0xFFA080)},
                                   {"luna", 6, 2, kModelSkin, kModelEyes, Hex(0x9C84E8)},
                                   {"poppy", 7, 3, kModelSkin, kModelEyes, Hex(0x90D890)},
                                   {"kiki", 5, 10, kModelSkin, kModelEyes, Hex(0x80C8F8)},
                                   {"maya", 4, 4, Hex(0xD09468), "brown", Hex(0xF8B0D8)},
                                   {"scarlett", 8, 9, kModelSkin, kModelEyes, Hex(0xF8D890)},
                                   {"jade", 10, 3, Hex(0x94603C), "amber", Hex(0x88E0D0), 1}};

// Searches depth first, a node before its children, and gives nullptr when the name is not found.
// The search has to go down because the tear ducts, lashes and glasses lie deep under the hips,
// while the face and the clothes are roots.
const Node* Find(const std::list<Node>& nodes, const std::string& name) {
  for (const Node& node : nodes) {
    if (node.name == name) return &node;
    if (const Node* below = Find(node.children, name)) return below;
  }
  return nullptr;
}

/// Her meshes are all modelled in stage coordinates, the face's turn aside.
Node& Put(Node& subject, const std::list<Node>& client, const std::string& name) {
  const Node& part = *Find(client, name);
  // The part's position is dropped: AddToHead gave it one merely to cancel the place of the head
  // bone, and there is no head bone above the copy.
  Node& copy = subject.AddChild(name, {.rotation = part.pose.rotation});
  // The joints are not copied, so she is photographed as she was modelled and not as she sits. The
  // primitives are copies, which Dressed may recolour and reshape without touching the model.
  copy.primitives = part.primitives;
  return copy;
}

// Bakes the expression into the vertices, since the copy has nothing to play morphs with. The
// face's morphs must stand in the order of Shape, one for each weight: a vertex that the smile
// moves by .01 moves by .009 at a weight of .9.
void Smile(Mesh& face) {
  const std::vector<float> weights = FaceWeights({.smile = .9f, .grin = .35f, .squint = .1f});
  for (size_t shape = 0; shape < weights.size(); ++shape) {
    for (size_t i = 0; i < face.vertices.size(); ++i) {
      face.vertices[i].position += face.morphs[shape].positions[i] * weights[shape];
      face.vertices[i].normal += face.morphs[shape].normals[i] * weights[shape];
    }
  }
}

Node Dressed(const std::list<Node>& client, const Sitter& sitter) {
  Node subject;
  // This reference is used after further parts are put in. It stays valid because the subject's
  // children are in a std::list.
  Primitive& face = Put(subject, client, "Face").primitives[0];
  for (Primitive* skin : {&face, &Put(subject, client, "Body").primitives[0]}) {
    skin->material.color = Shade(sitter.skin, 1 - kSkinGlow);
    // The .16 taken from the colour above comes back as light of the skin's own. Squaring deepens
    // its hue: a channel of 1 glows at .184, but one of .5 at just .046.
    skin->material.emissive = vec3(sitter.skin * sitter.skin) * kSkinGlow * 1.15f;
    skin->material.roughness = .93f;
  }
  Smile(face.mesh);
  for (const char* part : {"Brows", "Mouth", "LeftEyeball", "RightEyeball", "LeftTearDuct", "RightTearDuct",
                           "LeftLashesLong", "RightLashesLong"}) {
    Put(subject, client, part);
  }
  Put(subject, client, fmt::format("Shirt{}", sitter.top));
  Put(subject, client, fmt::format("Pants{}", sitter.top));
  if (sitter.hair) Put(subject, client, fmt::format("Hair{}", sitter.hair));
  if (sitter.glasses) Put(subject, client, fmt::format("Glasses{}", sitter.glasses));
  return subject;
}

Image OnGround(const Image& picture, Color ground) {
  return Image(picture.Width(), picture.Height()).Fill([&](vec2 uv) {
    const Color front = picture.At(uv.x * picture.Width(), uv.y * picture.Height());
    // The ground is palest behind her head: 60 percent white within .2 of the point (.5, .45),
    // passing into the plain colour at a distance of .55.
    const Color behind =
        mix(mix(ground, kWhite, .6f), ground, Smoothstep(.2f, .55f, glm::distance(uv, vec2(.5f, .45f))));
    return Color(mix(vec3(behind), vec3(front), front.a), 1);
  });
}

}  // namespace

void WritePortraits(const std::filesystem::path& assets, const std::list<Node>& client,
                    const std::vector<Image>& prints) {
  const Image face = PaintFace(), strands = PaintStrands(), plait = PaintPlait(), hairline = PaintHairline(),
              brow = PaintBrow({"", 5.2f, .4f}), lashes = PaintLashes({.strands = 6, .thickness = .32f});
  // The keys must match the texture names of the materials in model.cpp. The eye is left out
  // because it differs from sitter to sitter and is added for each photograph.
  Studio studio{.textures = {{"client/face", &face},
                             {"client/strands", &strands},
                             {"client/plait", &plait},
                             {"client/hairline", &hairline},
                             {"client/brow_soft", &brow},
                             {"client/lashes_1", &lashes}}};
  // Prints count from 0 but fabrics from 1, so prints[0] becomes client/fabric_1.
  for (size_t i = 0; i < prints.size(); ++i) studio.textures[fmt::format("client/fabric_{}", i + 1)] = &prints[i];

  const auto eyes = AllEyes();
  const auto shoot = [&](const Sitter& sitter, const Studio::Frame& frame, int size) {
    // The sitter's eyes must be a name that AllEyes() has.
    const Image eye =
        PaintEye(std::ranges::find_if(eyes, [&](auto& entry) { return entry.first == sitter.eyes; })->second);
    // A studio of its own for each photograph keeps parallel ones from swapping each other's eyes.
    // The key stays client/eye_green whatever the colour, since that is the texture the eye
    // material asks for.
    Studio own{frame, studio.textures};
    own.textures["client/eye_green"] = &eye;
    return Photograph(Dressed(client, sitter), size, own);
  };
  const std::filesystem::path folder = assets / "pictures" / "battle";
  // The number of prints serves for the hairdos too, because an outfit brings one of each.
  ParallelFor(prints.size(), [&](int i) {
    shoot({.hair = i + 1}, kHairFrame, kCardSize).WritePng(folder / fmt::format("hair_{}.png", i + 1));
    shoot({.top = i + 1}, kClothesFrame, kCardSize).WritePng(folder / fmt::format("clothes_{}.png", i + 1));
  });
  ParallelFor(std::size(kCompetitors), [&](int i) {
    const Sitter& sitter = kCompetitors[i];
    OnGround(shoot(sitter, kAvatarFrame, kAvatarSize), sitter.ground)
        .WritePng(folder / fmt::format("avatar_{}.png", sitter.name));
  });
}

}  // namespace art
