/*
 * Builds glTF files in memory, varies or damages them, and checks what the reader makes of them:
 * geometry, pictures, animations, refusals, log notes and drawn pixels. `File` holds a JSON
 * document and its buffer; `Triangle`, `Swing` and `Square` fill one, a test edits `document`, and
 * `Binary` or `Text` yields bytes for `ReadGltf`, or for `Save` and then `Model::Read`. Items are
 * known by the order in which they were added, so a change to a builder shifts numbers that tests
 * rely on. Reading negates x, which shows in many expected values.
 */
#include <SDL_image.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <random>

#include "art/kit/bytes.h"
#include "platform/animation/bound_clip.h"
#include "platform/animation/clip.h"
#include "platform/render/camera.h"
#include "platform/render/gltf.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "tests/support/drawing.h"
#include "tests/support/matchers.h"
#include "tests/support/test.h"

namespace {

using art::WriteFile;
using Json = nlohmann::json;
using testing::HasSubstr;

// The channels are 0 or 1, which are the same in linear and in display values, so these colours
// need no conversion in the expectations.
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kYellow{1, 1, 0};
/// A refusal is one short line.
constexpr size_t kLongestRefusal = 200;

// The unspecialised value is the one for `float`. Any other element type needs a specialisation,
// or `Accessor` would label its numbers as floats.
template <class T>
constexpr int kComponentType = 5126;
template <>
constexpr int kComponentType<uint16_t> = 5123;
template <>
constexpr int kComponentType<uint8_t> = 5121;

// Turns each three bytes into four digits of six bits, and pads the last group with '='. The
// single byte 'x' (0x78) makes the group 0x780000, whose first two digits are 30 and 0, so the
// text is "eA==". Empty input gives empty text.
std::string Base64(std::string_view bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t taken = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    // The cast to `uint8_t` keeps a byte of 0x80 or more from being sign-extended over the bits
    // already gathered. Bytes past the end count as 0.
    for (size_t k = 0; k < 3; ++k) group = group << 8 | (k < taken ? static_cast<uint8_t>(bytes[i + k]) : 0);
    // A group of n bytes fills n + 1 digits, hence `k <= taken`: one byte gives two digits and two
    // '='.
    for (size_t k = 0; k < 4; ++k) text += k <= taken ? kDigits[group >> (18 - 6 * k) & 63] : '=';
  }
  return text;
}

/// A glTF document and the buffer behind its accessors, made by hand.
class File {
 public:
  // Appends `item` to a top-level list of the document, which comes into being with its first
  // item, and returns the index by which other parts of the file refer to it.
  int Add(const char* list, Json item) {
    document[list].push_back(std::move(item));
    return static_cast<int>(document[list].size()) - 1;
  }

  // Appends `bytes` to the buffer and describes them as a new view. The padding that follows is
  // left out of `byteLength`, but makes the next view start at a multiple of 4: three 16-bit
  // indices are a view of 6 bytes and take up 8. It also leaves the buffer's size a multiple of 4,
  // as the BIN chunk of `Binary` needs.
  int View(std::string_view bytes) {
    const int view = Add("bufferViews", {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes.size()}});
    buffer.append(bytes);
    buffer.resize((buffer.size() + 3) / 4 * 4, '\0');
    return view;
  }

  /// Floats, or whole numbers of the accessor's type.
  template <class T>
  int Accessor(const std::vector<T>& numbers, const std::string& type) {
    // The last character of a vector type is its number of components, so nine floats of "VEC3"
    // have a width of 3 and a count of 3.
    const size_t width = type == "SCALAR" ? 1 : type == "MAT4" ? 16 : type.back() - '0';
    const int view = View({reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(T)});
    return Add("accessors", {{"bufferView", view},
                             {"componentType", kComponentType<T>},
                             {"count", numbers.size() / width},
                             {"type", type}});
  }

  /// The .glb file, or the .gltf one with its buffer in a data URI.
  std::string Binary() const {
    // Works on a copy, so that `document` itself has no `buffers` unless a test puts them there.
    // The fault test relies on this to choose between the binary and the text form.
    Json whole = document;
    whole["buffers"] = {{{"byteLength", buffer.size()}}};
    std::string json = whole.dump();
    // A chunk's length must be a multiple of 4, and JSON is padded with spaces, which a parser
    // skips. This has to come before the lengths are written, since they include the padding.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    std::string bytes = "glTF";
    // Writes the number in the machine's own byte order, which has to be little-endian to match
    // the format.
    const auto number = [&](uint32_t value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    number(2);
    // The length of the whole file: a header of 12 bytes, then two chunks with 8 bytes of length
    // and type ahead of their content.
    number(12 + 8 + json.size() + 8 + buffer.size());
    number(json.size());
    bytes += "JSON" + json;
    number(buffer.size());
    // The explicit length of 4 keeps the zero byte that ends the chunk's type; as a plain C string
    // it would be lost.
    bytes.append("BIN\0", 4);
    return bytes + buffer;
  }
  std::string Text() const {
    Json whole = document;
    whole["buffers"] = {
        {{"byteLength", buffer.size()}, {"uri", "data:application/octet-stream;base64," + Base64(buffer)}}};
    return whole.dump();
  }

  // Scene 0 shows node 0, so the first node that a builder adds is the root of the model unless
  // the test changes it.
  Json document{{"asset", {{"version", "2.0"}}}, {"scene", 0}, {"scenes", {{{"nodes", {0}}}}}};
  std::string buffer;
};

/// A folder of the user's, put ahead of the game's assets.
std::filesystem::path AddAssets() {
  const std::filesystem::path folder = UserFolder() / "assets";
  Assets::AddFolder(folder);
  return folder;
}

/// `content` as models/`name` among those assets.
void Save(const std::string& name, const std::string& content) {
  WriteFile(UserFolder() / "assets/models" / name, content);
}

/// Node 0 is "Body", and its mesh one triangle from (0, 0, 0) to (1, 0, 0) and (0, 1, 0), facing +z, whose target 0
/// moves it 1 along +z. Its one joint is itself.
File Triangle() {
  // Braced lists are evaluated from left to right, so the accessors are 0 POSITION, 1 NORMAL, 2
  // JOINTS_0, 3 WEIGHTS_0, 4 indices and 5 the target's POSITION, each on the view of the same
  // number. The fault cases name them by these numbers. Padded, the six views take 36 + 36 + 24 +
  // 48 + 8 + 36 = 188 bytes.
  File file;
  Json primitive{{"attributes",
                  {{"POSITION", file.Accessor<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3")},
                   {"NORMAL", file.Accessor<float>({0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3")},
                   {"JOINTS_0", file.Accessor<uint16_t>(std::vector<uint16_t>(12, 0), "VEC4")},
                   {"WEIGHTS_0", file.Accessor<float>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4")}}},
                 {"indices", file.Accessor<uint16_t>({0, 1, 2}, "SCALAR")},
                 {"targets", {{{"POSITION", file.Accessor<float>({0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3")}}}}};
  file.Add("meshes", {{"name", "Body"}, {"primitives", {primitive}}});
  file.Add("nodes", {{"name", "Body"}, {"mesh", 0}, {"skin", 0}});
  file.Add("skins", {{"joints", {0}}});
  return file;
}

TEST(Gltf, ReadsGeometryAndColoursAsTheStandardDefinesThem) {
  Stage stage;
  AddAssets();
  File file = Triangle();
  Json& node = file.document["nodes"][0];
  // Moved by (1, 2, 3), turned a quarter about z and doubled.
  node["matrix"] = {0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1};
  // The primitives made below have no joints or weights, and a skinned mesh without them is
  // refused.
  node.erase("skin");
  file.document["meshes"][0]["weights"] = {0.25};
  // A fold of two triangles without normals, and a triangle without indices in linear colours.
  Json& folded = file.document["meshes"][0]["primitives"][0];
  // Four points shared by two triangles that meet at a right angle. Since no normals are given,
  // each triangle needs its own flat one, so the shared corners must be split: four vertices
  // become six.
  folded["attributes"] = {{"POSITION", file.Accessor<float>({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}, "VEC3")}};
  folded["indices"] = file.Accessor<uint16_t>({0, 1, 2, 0, 3, 1}, "SCALAR");
  folded["targets"] = {{{"POSITION", file.Accessor<float>(std::vector<float>(12, 1), "VEC3")}}};
  const Json plain{{"attributes",
                    {{"POSITION", file.Accessor<float>({0, 0, 0, 1, 0, 0, 0, 1, 0}, "VEC3")},
                     {"NORMAL", file.Accessor<float>({0, 0, 1, 0, 0, 1, 0, 0, 1}, "VEC3")},
                     {"COLOR_0", file.Accessor<float>({0.2f, 0.6f, 1, 0, 0.6f, 0.6f, 0, 0, 0}, "VEC3")}}},
                   {"material", 0},
                   {"targets", {{{"POSITION", file.Accessor<float>(std::vector<float>(9, 1), "VEC3")}}}}};
  // Appending may move the array's items, so `folded` must not be used after this.
  file.document["meshes"][0]["primitives"].push_back(plain);
  file.Add("materials", {{"pbrMetallicRoughness", {{"baseColorFactor", {0.2f, 0.6f, 1, 0.5f}}}}});
  Save("shapes.glb", file.Binary());

  const auto model = Model::Read("models/shapes");
  const Model::Node& body = model->nodes.at(0);
  // The file's x of 1 arrives as -1. The same flip turns the quarter turn round: in the file it
  // takes +x to +y, and here it takes right to down.
  EXPECT_THAT(body.position, IsNear(Vec3(-1, 2, 3)));
  EXPECT_THAT(body.scale, IsNear(Vec3(2)));
  EXPECT_THAT(body.rotation * kRight, IsNear(-kUp));

  const MeshData& data = body.mesh->Data();
  // Six vertices from the fold, then three from the plain triangle, so the plain one starts at
  // vertex 6.
  ASSERT_EQ(data.positions.size(), 6 + 3);
  const std::vector<Vec3> normals(data.normals.begin(), data.normals.begin() + 6);
  EXPECT_EQ(normals, (std::vector<Vec3>{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}));
  for (size_t i = 0; i < 6; i += 3) {
    const Vec3 a = data.positions[data.indices[i]];
    // Recomputes the facing from the order of the corners. Negating x alone would leave each
    // triangle facing away from its normal.
    const Vec3 front = glm::cross(data.positions[data.indices[i + 1]] - a, data.positions[data.indices[i + 2]] - a);
    EXPECT_THAT(glm::normalize(front), IsNear(data.normals[data.indices[i]])) << "triangle " << i / 3;
  }
  // The plain triangle's corners 0, 1, 2, moved up by 6, with the last two swapped to make up for
  // the flip of x.
  EXPECT_EQ(std::vector(data.indices.begin() + 6, data.indices.end()), (std::vector<uint32_t>{6, 8, 7}));
  // Linear 0.2 and 0.6 are 0.4845 and 0.7977 to the display.
  EXPECT_EQ(data.colors[6], Pixel(124, 203, 255, 255));
  EXPECT_EQ(data.colors[7], Pixel(0, 203, 203, 255));
  // The base colour is converted like the vertex colours, but its alpha of 0.5 stays as it is.
  EXPECT_THAT(body.mesh->materials[1]->GetColor(), IsNear(Color{0.4845f, 0.7977f, 1, 0.5f}));

  SceneObject& holder = SceneObject::Create("Holder");
  model->Instantiate(holder);
  auto& renderer = *holder.GetComponentInChildren<SkinnedMeshRenderer>();
  // The file's weights run from 0 to 1 and the renderer's from 0 to 100, so 0.25 is 25.
  EXPECT_FLOAT_EQ(renderer.BlendShapeWeight(0), 25);
  // Vertex 6 starts at the origin, and a quarter of the target's offset (1, 1, 1) moves it by 0.25
  // along each axis, with x negated.
  EXPECT_THAT(renderer.PosedMesh()->Data().positions[6], IsNear(Vec3(-0.25f, 0.25f, 0.25f)));
}

// Gives the same unit square as a list, a strip and a fan, and expects two triangles facing +z
// from each. The strip is the delicate one: its second triangle, taken plainly as corners 1, 2, 3,
// would face -z, so every other triangle of a strip has to have two corners swapped.
TEST(Gltf, ListsStripsAndFansAllBecomeTrianglesThatFaceTheirNormals) {
  const struct {
    int mode;
    std::vector<float> corners;  ///< Of the unit square in z = 0.
  } kCases[]{
      {4, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0}},
      {5, {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}},
      {6, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}},
  };
  for (const auto& [mode, corners] : kCases) {
    File file = Triangle();
    file.document["nodes"][0].erase("skin");
    // Replaces the whole primitive, so neither indices nor normals are left: the reader has to
    // number the corners itself and work out the normals from them.
    file.document["meshes"][0]["primitives"] = {
        {{"attributes", {{"POSITION", file.Accessor(corners, "VEC3")}}}, {"mode", mode}}};
    const MeshData data = ReadGltf(file.Binary(), "models").nodes.at(0).mesh->Data();
    ASSERT_EQ(data.indices.size(), 6) << mode;
    for (size_t i = 0; i < data.indices.size(); i += 3) {
      const Vec3 a = data.positions[data.indices[i]];
      const Vec3 front = glm::cross(data.positions[data.indices[i + 1]] - a, data.positions[data.indices[i + 2]] - a);
      // Each is half the square, and faces glTF's +z, which is ours too.
      EXPECT_THAT(front, IsNear(kForward)) << mode << " triangle " << i / 3;
      EXPECT_THAT(data.normals[data.indices[i]], IsNear(kForward)) << mode << " triangle " << i / 3;
    }
  }
}

Bitmap Filled(Color color) { return Bitmap(4, 4, color); }

std::string PngOf(const Bitmap& picture) {
  // Every call writes to this one path, so the bytes are read back before another call can replace
  // them.
  const std::filesystem::path file = UserFolder() / "picture.png";
  picture.SavePng(file);
  return ReadFile(file);
}

std::string PngOf(Color color) { return PngOf(Filled(color)); }

TEST(Gltf, FindsPicturesWithinTheFileOrBesideItAndBuffersBesideATextFile) {
  Stage stage;
  AddAssets();
  File file = Triangle();
  file.document["nodes"][0].erase("skin");
  const std::string red = PngOf(kRed);
  file.Add("images", {{"bufferView", file.View(red)}, {"mimeType", "image/png"}});
  file.Add("images", {{"uri", "data:image/png;base64," + Base64(PngOf(kGreen))}});
  file.Add("images", {{"uri", "pictures/blue%20sky.jpg"}});
  const Bitmap blue = Filled(kBlue);
  // The surface borrows the pixels of `blue` without copying them, so `blue` has to outlive it.
  // The pitch of 16 is four pixels of 4 bytes.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(blue.Data()), 4, 4, 32, 16, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::filesystem::create_directories(UserFolder() / "assets/models/pictures");
  ASSERT_EQ(IMG_SaveJPG(surface.get(), (UserFolder() / "assets/models/pictures/blue sky.jpg").c_str(), 95), 0);
  file.Add("images", {{"uri", "pictures/yellow%20sheet.png"}});
  Filled(kYellow).SavePng(UserFolder() / "assets/models/pictures/yellow sheet.png");

  Json& primitives = file.document["meshes"][0]["primitives"];
  primitives[0]["attributes"]["TEXCOORD_0"] = file.Accessor<float>({0, 0, 1, 0, 0, 1}, "VEC2");
  for (int image = 0; image < 4; ++image) {
    file.Add("textures", {{"source", image}});
    file.Add("materials", {{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", image}}}}}});
    // Indexing one past the end grows a JSON array, so rounds 1 to 3 each append a copy of
    // primitive 0. The copy still carries the previous material, which the next line replaces.
    primitives[image] = primitives[0];
    primitives[image]["material"] = image;
  }
  // Taken after the last addition, as `Text` copies the buffer as it stands. Only the URI then
  // changes, so the byte length still fits the file that `apart.bin` becomes.
  Json apart = Json::parse(file.Text());
  apart["buffers"][0]["uri"] = "apart.bin";
  Save("apart.bin", file.buffer);

  for (const auto& [name, content] :
       {std::pair{"box.glb", file.Binary()}, {"inline.gltf", file.Text()}, {"apart.gltf", apart.dump()}}) {
    Save(name, content);
    const auto model = Model::Read("models/" + std::filesystem::path(name).stem().string());
    const auto& materials = model->nodes.at(0).mesh->materials;
    for (const auto& [slot, color] : {std::pair{0, kRed}, {1, kGreen}, {2, kBlue}, {3, kYellow}}) {
      const Bitmap& pixels = materials.at(slot)->GetTexture("_MainTex")->Pixels();
      EXPECT_THAT(ToColor(pixels.At(1, 1)), IsNear(color)) << name << " " << slot;
    }
  }
}

/// The 'Swing' model: an unnamed node 0 holds the unnamed node 1, the triangle. Animation 0 moves node 1 from 0 to
/// 2 along x in a second, and the node of a scene that is not shown too; animation 1 weighs its target.
File Swing(const std::string& interpolation, const std::vector<float>& moves) {
  // The triangle's accessors 0 to 5 are followed by 6 for the times, 7 for `moves` and 8 for the
  // weights. `moves` holds two points for LINEAR and STEP, and six for CUBICSPLINE, which puts a
  // tangent on either side of each value.
  File file = Triangle();
  Json& triangle = file.document["nodes"][0];
  triangle.erase("name");
  triangle.erase("skin");
  // `triangle` refers into the list that is replaced here. Its content is copied into the new list
  // first, but the reference must not be used afterwards.
  file.document["nodes"] = {{{"children", {1}}}, triangle};
  const int times = file.Accessor<float>({0, 1}, "SCALAR");
  const auto animate = [&](const std::string& path, int values, const std::string& way) {
    file.Add("animations", {{"samplers", {{{"input", times}, {"output", values}, {"interpolation", way}}}},
                            {"channels", {{{"sampler", 0}, {"target", {{"node", 1}, {"path", path}}}}}}});
  };
  animate("translation", file.Accessor(moves, "VEC3"), interpolation);
  animate("weights", file.Accessor<float>({0, 1}, "SCALAR"), "LINEAR");
  file.Add("nodes", {{"name", "Elsewhere"}});
  file.Add("scenes", {{"nodes", {2}}});
  // Shares the sampler of the first channel but aims at node 2, which only scene 1 holds. Since
  // scene 0 is the one shown, the reader has to pass over this channel without failing or moving
  // anything else.
  file.document["animations"][0]["channels"].push_back(
      {{"sampler", 0}, {"target", {{"node", 2}, {"path", "translation"}}}});
  return file;
}

TEST(Gltf, AnimationsDriveTheirOwnNodesBetweenKeysAsTheirInterpolationSays) {
  Stage stage;
  const std::filesystem::path assets = AddAssets();
  // A cubic spline from 0, leaving at a slope of 4, to 2, arriving flat: p(s) = 4 (s^3 - 2 s^2 + s) + 2 (3 s^2 - 2
  // s^3).
  const std::vector<float> spline{0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0};
  const struct {
    std::string interpolation;
    std::vector<float> moves;
    std::vector<std::pair<float, float>> expected;  ///< Time and place along glTF's x.
  } kCases[]{
      {"LINEAR", {0, 0, 0, 2, 0, 0}, {{0.25f, 0.5f}, {0.5f, 1}, {1, 2}}},
      {"STEP", {0, 0, 0, 2, 0, 0}, {{0.25f, 0}, {0.99f, 0}, {1, 2}}},
      {"CUBICSPLINE", spline, {{0.1f, 0.38f}, {0.25f, 0.875f}, {0.5f, 1.5f}, {0.75f, 1.875f}, {1, 2}}},
  };
  for (const auto& [interpolation, moves, expected] : kCases) {
    const std::string name = "swing_" + interpolation;
    Save(name + ".glb", Swing(interpolation, moves).Binary());
    WriteFile(
        assets / "data/animations" / (name + ".yaml"),
        fmt::format("type: AnimationClip\nassets:\n  Move: {{model: 'models/{0}#animation 0'}}\n  Weigh: {{model: "
                    "'models/{0}#animation 1'}}\n",
                    name));
    stage.Load(fmt::format("- {{name: {0}, model: models/{0}}}", name));
    SceneObject& holder = stage.Find(name);
    // Nodes without a name are called "node" and their index, and this path depends on it.
    SceneObject& moved = stage.Find(name + "/node 0/node 1");
    for (const auto& [time, along] : expected) {
      BoundClip(Assets::Load<AnimationClip>("animations/" + name + "#Move"), holder).Sample(time).Drive();
      stage.Step();
      EXPECT_THAT(moved.LocalPosition(), IsNear(Vec3(-along, 0, 0))) << interpolation << " at " << time;
      EXPECT_NEAR(moved.LocalPosition().x, -along, 1e-5f) << interpolation << " at " << time;
      // The clip is bound to the holder, but must move only the node that its channel aims at.
      EXPECT_THAT(holder.LocalPosition(), IsNear(Vec3(0))) << interpolation << " at " << time;
    }
    BoundClip(Assets::Load<AnimationClip>("animations/" + name + "#Weigh"), holder).Sample(0.5f).Drive();
    stage.Step();
    // Halfway between the weights 0 and 1 is 0.5, which is 50 on the renderer's scale.
    EXPECT_FLOAT_EQ(moved.RequireComponent<SkinnedMeshRenderer>().BlendShapeWeight(0), 50) << interpolation;
  }
}

// Every case does one kind of damage to the same sound file and looks for a part of the message.
// The numbers in the expected texts come from the order in which `Triangle` and `Swing` add
// things, so they have to follow any change there.
TEST(Gltf, AFaultyFileIsRefusedWithAMessageThatNamesTheFault) {
  const struct {
    const char* fault;
    std::function<void(File&)> damage;
  } kCases[]{
      {"it is of glTF version 1.0", [](File& f) { f.document["asset"]["version"] = "1.0"; }},
      {"needs the extension KHR_draco_mesh_compression",
       [](File& f) { f.document["extensionsRequired"] = {"KHR_draco_mesh_compression"}; }},
      {"buffer view 0: it runs past the end of buffer 0",
       [](File& f) { f.document["bufferViews"][0]["byteLength"] = 1036; }},
      {"POSITION: accessor 0: it runs past the end of buffer view 0",
       [](File& f) { f.document["accessors"][0]["count"] = 4; }},
      {"accessor 0: buffer view 0 steps 4 bytes, less than an element of 12",
       [](File& f) { f.document["bufferViews"][0]["byteStride"] = 4; }},
      {"primitive 0: WEIGHTS_0: accessor 3: a number is not finite",
       [](File& f) { reinterpret_cast<float*>(&f.buffer[f.document["bufferViews"][3]["byteOffset"]])[0] = INFINITY; }},
      {"the weights of vertex 0 sum to 1e+30",
       [](File& f) { reinterpret_cast<float*>(&f.buffer[f.document["bufferViews"][3]["byteOffset"]])[0] = 1e30f; }},
      {"primitive 0: index 7 is past the 3 vertices",
       [](File& f) { reinterpret_cast<uint16_t*>(&f.buffer[f.document["bufferViews"][4]["byteOffset"]])[1] = 7; }},
      {"mesh 0 \"Body\": primitives/0/material is 3, and there is no material 3",
       [](File& f) { f.document["meshes"][0]["primitives"][0]["material"] = 3; }},
      {"animation 0: samplers/0/output is 12, and there is no accessor 12",
       [](File& f) { f.document["animations"][0]["samplers"][0]["output"] = 12; }},
      {"draws points or lines", [](File& f) { f.document["meshes"][0]["primitives"][0]["mode"] = 0; }},
      {"it has 2 weights for 1 morph targets",
       [](File& f) {
         f.document["meshes"][0]["weights"] = {0, 1};
       }},
      {"node 1 \"Body\": it has two parents", [](File& f) { f.document["nodes"][1]["children"] = {1}; }},
      {"skin 0 has 2 bind matrices for 1 joints",
       [](File& f) { f.document["skins"][0]["inverseBindMatrices"] = f.Accessor(std::vector<float>(32), "MAT4"); }},
      {"image 0: there is no picture \"sky.jpg\"",
       [](File& f) {
         // These are the first image, texture and material of the file, so all are number 0. No
         // primitive uses the material; the missing picture is a fault all the same.
         f.Add("images", {{"uri", "sky.jpg"}});
         f.Add("textures", {{"source", 0}});
         f.Add("materials", {{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}});
       }},
      {"etc/passwd",
       [](File& f) {
         // Setting `buffers` here makes the loop below hand the file over as text, so that this
         // entry is the one read; `Binary` would replace it with its own.
         f.document["buffers"] = {{{"byteLength", 4}, {"uri", "../../../etc/passwd"}}};
       }},
      {"animation 0: samplers/0/interpolation is \"BOUNCY\", which is none of LINEAR STEP CUBICSPLINE",
       [](File& f) { f.document["animations"][0]["samplers"][0]["interpolation"] = "BOUNCY"; }},
      {"channel 0: sampler 0: it has 3 values for 2 keys",
       [](File& f) {
         // Nine floats are three points, while the sampler has two times and LINEAR wants one
         // point for each.
         f.document["animations"][0]["samplers"][0]["output"] = f.Accessor<float>({0, 0, 0, 1, 1, 1, 2, 2, 2}, "VEC3");
       }},
      {"animation 0: channels/0/target/node is 5, and there is no node 5",
       [](File& f) { f.document["animations"][0]["channels"][0]["target"]["node"] = 5; }},
      {"scene 0: nodes/0 is 12, and there is no node 12", [](File& f) { f.document["scenes"][0]["nodes"] = {12}; }},
      {"node 1 \"Body\": mesh is 0.5, not a whole number", [](File& f) { f.document["nodes"][1]["mesh"] = 0.5; }},
      {"mesh 0 \"Body\": primitives/0/indices is 4294967296, and there is no accessor 4294967296",
       [](File& f) { f.document["meshes"][0]["primitives"][0]["indices"] = 1ULL << 32; }},
      {"buffer view 2: buffer is 9007199254740992, too large",
       [](File& f) { f.document["bufferViews"][2]["buffer"] = 1ULL << 53; }},
      {"buffer view 1: byteOffset is -4, less than 0",
       [](File& f) { f.document["bufferViews"][1]["byteOffset"] = -4; }},
      {"accessor 0: 'count' is missing", [](File& f) { f.document["accessors"][0].erase("count"); }},
      {"skin 0: 'joints' is missing", [](File& f) { f.document["skins"][0] = Json::object(); }},
      {"mesh 0 \"Body\": primitives/0/attributes/POSITION names accessor 0, of VEC2 FLOAT, which POSITION cannot be",
       [](File& f) { f.document["accessors"][0]["type"] = "VEC2"; }},
      {"primitives/0/attributes/JOINTS_0 names accessor 2, of VEC4 FLOAT, which JOINTS_n cannot be",
       [](File& f) { f.document["accessors"][2]["componentType"] = 5126; }},
      {"primitives/0/indices names accessor 9, of SCALAR FLOAT, which indices cannot be",
       [](File& f) {
         // `Swing` ends with accessor 8, so the one added here is the 9 of the message.
         f.document["meshes"][0]["primitives"][0]["indices"] = f.Accessor<float>({0, 1, 2}, "SCALAR");
       }},
      {"primitive 0: index 255 is the largest of its kind",
       [](File& f) {
         Json& primitive = f.document["meshes"][0]["primitives"][0];
         // With 256 vertices, index 255 is within range. That leaves a single fault: 255 is the
         // highest value of a byte, which glTF does not allow as an index.
         primitive["attributes"]["POSITION"] = f.Accessor(std::vector<float>(3 * 256), "VEC3");
         primitive["indices"] = f.Accessor<uint8_t>({0, 1, 255}, "SCALAR");
       }},
      {"primitives/0/attributes/SHINE is no attribute that glTF defines",
       [](File& f) { f.document["meshes"][0]["primitives"][0]["attributes"]["SHINE"] = 0; }},
      {"mesh 0 \"Body\": primitive 0: it is skinned, and has no JOINTS_0 or no WEIGHTS_0",
       [](File& f) { f.document["meshes"][0]["primitives"][0]["attributes"].erase("WEIGHTS_0"); }},
      {"primitive 0: material 0 reads TEXCOORD_1, which the primitive lacks",
       [](File& f) {
         // The picture is a real one, so that the missing uv set is the only thing wrong.
         f.Add("images", {{"bufferView", f.View(PngOf(kRed))}, {"mimeType", "image/png"}});
         f.Add("textures", {{"source", 0}});
         f.Add("materials", {{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}, {"texCoord", 1}}}}}});
         f.document["meshes"][0]["primitives"][0]["material"] = 0;
       }},
      // Sheared by 13% along x.
      {"node 1 \"Body\": its matrix shears",
       [](File& f) { f.document["nodes"][1]["matrix"] = {1, 0, 0, 0, 0.13, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }},
      {"buffer 0: its data URI holds 3 bytes, and its byteLength is",
       [](File& f) {
         // "AAAA" decodes to three zero bytes, far fewer than the `byteLength` that is kept from
         // the real buffer.
         f.document["buffers"] = {
             {{"byteLength", f.buffer.size()}, {"uri", "data:application/gltf-buffer;base64,AAAA"}}};
       }},
      {"buffer 0: its uri is a data URI of \"text/html\", and not base64 data of",
       [](File& f) {
         f.document["buffers"] = {{{"byteLength", 4}, {"uri", "data:text/html;base64,AAAA"}}};
       }},
      {"buffer 0: it has no uri, and no BIN chunk to lie in",
       [](File& f) {
         // The file is read as JSON text because `buffers` is set, and text has no chunks that
         // could hold the data.
         f.document["buffers"] = {{{"byteLength", f.buffer.size()}}};
       }},
      {"image 0: it has neither of uri and bufferView", [](File& f) { f.Add("images", Json::object()); }},
      {"mesh 0 \"Body\": primitives/0/indices names accessor 4, which has no bufferView",
       [](File& f) { f.document["accessors"][4].erase("bufferView"); }},
      {"buffer 0: its uri is a data URI of application/octet-stream whose data is not base64",
       [](File& f) {
         // The '*' is no base64 digit. The 5000 bytes after it encode to 6668 characters, so a
         // message that quoted the URI would break the limit on its length.
         f.document["buffers"] = {{{"byteLength", f.buffer.size()},
                                   {"uri", "data:application/octet-stream;base64,*" + Base64(std::string(5000, 'x'))}}};
       }},
  };
  Stage stage;
  for (const auto& [fault, damage] : kCases) {
    // Before the damage, the file has accessors and views 0 to 8, nodes 0 to 2, one mesh, one
    // skin, two animations and two scenes, and no images, textures or materials.
    File file = Swing("LINEAR", {0, 0, 0, 2, 0, 0});
    file.document["nodes"][1]["name"] = "Body";
    // Node 1 becomes the root of scene 0, so node 0 has to give it up as a child. The joint moves
    // from 0 to 1 as well, because `Swing` has put the triangle at node 1.
    file.document["scenes"][0]["nodes"] = {1};
    file.document["nodes"][0].erase("children");
    file.document["nodes"][1]["skin"] = 0;
    file.document["skins"][0]["joints"] = {1};
    damage(file);
    // A file whose buffer was damaged is read as text, with that buffer.
    const std::string content = file.document.contains("buffers") ? file.document.dump() : file.Binary();
    const std::string message = FailureOf([&] { ReadGltf(content, "models"); });
    EXPECT_THAT(message, HasSubstr(fault));
    EXPECT_LE(message.size(), kLongestRefusal) << fault;
  }
  const std::string whole = Triangle().Binary();
  // The buffer's byteLength made all nines, of as many digits.
  std::string longer = whole;
  // The 25 is the length of the text searched for, so `length` is where the digits of the number
  // begin. The search relies on `dump` writing no spaces.
  const size_t length = longer.find(R"("buffers":[{"byteLength":)") + 25;
  // 188 becomes 999. As the number of digits stays the same, the lengths in the header and in the
  // JSON chunk remain true, and the buffer's size is the only fault.
  longer.replace(length, longer.find('}', length) - length, longer.find('}', length) - length, '9');
  // The first content lacks its last 4 bytes, so the length in its header is wrong. The last one
  // overwrites bytes 12 and 13, the low half of the JSON chunk's length; the high half is 0 for so
  // short a document, which makes the length 65535.
  for (const auto& [fault, content] :
       {std::pair{"its binary header gives it", whole.substr(0, whole.size() - 4)},
        {"buffer 0: its byteLength is 999, more than the 188 bytes of the BIN chunk", longer},
        {"its JSON is broken at byte 2", "{]"},
        {"its JSON chunk of 65535 bytes runs past its end", whole.substr(0, 12) + "\xFF\xFF" + whole.substr(14)}}) {
    EXPECT_THAT(FailureOf([&] { ReadGltf(content, "models"); }), HasSubstr(fault));
  }
}

// Changes one byte at a time in a file that uses a skin, a morph target, a spline, a picture and a
// node matrix. Each result must either be refused with a short `std::runtime_error` or give a
// model that can be instantiated and baked. A crash or an exception of another kind fails the
// test.
TEST(Gltf, ADamagedFileWithEveryFeatureIsRefusedOrSafeToPose) {
  Stage stage;
  File file = Swing("CUBICSPLINE", std::vector<float>(18, 1));
  file.Add("images", {{"bufferView", file.View(PngOf(kRed))}, {"mimeType", "image/png"}});
  file.Add("textures", {{"source", 0}});
  file.Add("materials", {{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}});
  file.document["meshes"][0]["primitives"][0]["material"] = 0;
  file.document["nodes"][1]["skin"] = 0;
  file.document["skins"][0]["joints"] = {1};
  file.document["nodes"][0]["matrix"] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
  // A fixed seed, so each run makes the same damage and a failure can be repeated.
  std::mt19937 random(1);
  int refused = 0;
  for (const std::string& whole : {file.Binary(), file.Text()}) {
    // Where the JSON of the binary form ends. If there is no "BIN" in the content, `find` yields
    // its largest value, which is cut to the last byte.
    const size_t describedPart = std::min(whole.find("BIN"), whole.size() - 1);
    for (int attempt = 0; attempt < 3000; ++attempt) {
      std::string damaged = whole;
      if (attempt % 2 == 0) {
        // Even attempts put a random byte anywhere, which often breaks the JSON or the header.
        damaged[random() % whole.size()] = random();
      } else {
        // Odd attempts replace the first digit at or after a random place in the JSON. That mostly
        // leaves the JSON well formed, so the damage gets as far as counts, offsets and indices.
        // One digit in ten is replaced by itself, and such a file stays whole.
        damaged[std::min(whole.find_first_of("0123456789", random() % describedPart), describedPart)] =
            '0' + random() % 10;
      }
      try {
        const auto model = std::make_shared<Model>(ReadGltf(damaged, "models"));
        SceneObject& object = SceneObject::Create("Damaged");
        model->Instantiate(object);
        // Posing uses the joints, weights and morph offsets, so a bad index that slipped through
        // reading would show here.
        for (auto* renderer : object.GetComponentsInChildren<SkinnedMeshRenderer>()) renderer->BakeMesh();
      } catch (const std::runtime_error& fault) {
        // The JSON library's own exceptions do not derive from `std::runtime_error`, so the reader
        // has to turn them into refusals for them to arrive here.
        EXPECT_LE(std::strlen(fault.what()), kLongestRefusal) << fault.what();
        ++refused;
      }
    }
  }
  // Of the 6000 attempts, enough must be refused to show that the damage reaches what the reader
  // checks.
  EXPECT_GT(refused, 1000);
}

/// A file's bytes of `numbers`.
template <class T>
std::string_view BytesOf(const std::vector<T>& numbers) {
  // Only a view: the vector has to live until the bytes are copied. A temporary passed straight to
  // `View` is fine, since it lasts to the end of the whole expression.
  return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(T)};
}

TEST(Gltf, AnAccessorWithoutABufferViewIsZerosThatASparsePartMayChange) {
  File file = Triangle();
  file.document["nodes"][0].erase("skin");
  Json& primitive = file.document["meshes"][0]["primitives"][0];
  primitive["attributes"] = {{"POSITION", 0}, {"NORMAL", 1}};
  const Json zeros{{"componentType", 5126}, {"count", 3}, {"type", "VEC3"}};
  // Has neither a buffer view nor a sparse part, so it stands for three vertices coloured (0, 0,
  // 0).
  primitive["attributes"]["COLOR_0"] = file.Add("accessors", zeros);
  Json moved = zeros;
  const std::vector<uint16_t> places{2};
  // Replaces one of the three zero elements: `places` names element 2, and the values give it (1,
  // 0, 0).
  moved["sparse"] = {{"count", 1},
                     {"indices", {{"bufferView", file.View(BytesOf(places))}, {"componentType", 5123}}},
                     {"values", {{"bufferView", file.View(BytesOf(std::vector<float>{1, 0, 0}))}}}};
  primitive["targets"] = {{{"POSITION", file.Add("accessors", moved)}}};

  const auto mesh = ReadGltf(file.Binary(), "models").nodes.at(0).mesh;
  // Zeros make black, yet alpha is full, as a VEC3 colour has none of its own.
  EXPECT_EQ(mesh->Data().colors, std::vector(3, Pixel(0, 0, 0, 255)));
  const std::vector<BlendShape::Offset>& offsets = mesh->rig->shapes.at(0).offsets;
  // Vertices 0 and 1 do not move, so the shape stores no offset for them. What is left is vertex
  // 2, with its x negated.
  ASSERT_EQ(offsets.size(), 1);
  EXPECT_EQ(offsets[0].vertex, 2);
  EXPECT_THAT(offsets[0].position, IsNear(Vec3(-1, 0, 0)));
}

TEST(Gltf, ATextureTransformScalesTurnsAndMovesTheUvsThatItsTextureReads) {
  Stage stage;
  File file = Triangle();
  file.document["nodes"][0].erase("skin");
  // Being listed as required must not get the file refused, unlike an extension that the reader
  // does not know.
  file.document["extensionsUsed"] = file.document["extensionsRequired"] = {"KHR_texture_transform"};
  Json& primitive = file.document["meshes"][0]["primitives"][0];
  // All zeros, so that reading this set would give three equal uvs. The transform's own `texCoord`
  // of 1 has to win over the texture's default of set 0.
  primitive["attributes"]["TEXCOORD_0"] = file.Accessor<float>({0, 0, 0, 0, 0, 0}, "VEC2");
  primitive["attributes"]["TEXCOORD_1"] = file.Accessor<float>({0, 0, 1, 0, 0, 1}, "VEC2");
  primitive["material"] = 0;
  file.Add("images", {{"bufferView", file.View(PngOf(kRed))}, {"mimeType", "image/png"}});
  file.Add("textures", {{"source", 0}});
  // A quarter turn counter-clockwise on the picture, whose v runs down, after scaling by 2 and 3.
  const Json transform{{"offset", {0.5f, 0}}, {"rotation", std::numbers::pi / 2}, {"scale", {2, 3}}, {"texCoord", 1}};
  file.Add("materials",
           {{"pbrMetallicRoughness",
             {{"baseColorTexture", {{"index", 0}, {"extensions", {{"KHR_texture_transform", transform}}}}}}}});
  const std::vector<Vec2> uvs = ReadGltf(file.Binary(), "models").nodes.at(0).mesh->Data().uvs;
  ASSERT_EQ(uvs.size(), 3);
  // The order is scale, turn, move. The uv (1, 0) becomes (2, 0), then (0, -2), then (0.5, -2);
  // the uv (0, 1) becomes (0, 3), then (3, 0), then (3.5, 0). Moving before turning would carry
  // the offset round as well.
  EXPECT_THAT(uvs[0], IsNear(Vec2(0.5f, 0)));
  EXPECT_THAT(uvs[1], IsNear(Vec2(0.5f, -2)));
  EXPECT_THAT(uvs[2], IsNear(Vec2(3.5f, 0)));
}

/// Gives the triangle's primitive `material`, on a red picture, and a twin with a copy of that material; both read
/// uv sets 0 and 1.
void Paint(File& file, Json material, Json sampler = nullptr) {
  file.Add("images", {{"bufferView", file.View(PngOf(kRed))}, {"mimeType", "image/png"}});
  file.Add("textures", {{"source", 0}});
  if (!sampler.is_null()) file.document["textures"][0]["sampler"] = file.Add("samplers", sampler);
  file.Add("materials", material);
  // The twin asks for the same undrawn thing again, which shows whether the note is given once per
  // file or once per material.
  file.Add("materials", material);
  Json& primitives = file.document["meshes"][0]["primitives"];
  for (const char* set : {"TEXCOORD_0", "TEXCOORD_1"}) {
    primitives[0]["attributes"][set] = file.Accessor<float>({0, 0, 1, 0, 0, 1}, "VEC2");
  }
  primitives[0]["material"] = 0;
  // Copied after the uv sets are in place, so the twin has both; indexing past the end appends it.
  primitives[1] = primitives[0];
  primitives[1]["material"] = 1;
}

TEST(Gltf, NamesOnceInTheLogEachKindOfThingThatItDoesNotDraw) {
  Stage stage;
  AddAssets();
  const Json texture{{"index", 0}};
  const Json onSecondUvs{{"index", 0}, {"texCoord", 1}};
  const struct {
    std::string note;
    std::function<void(File&)> ask;
  } kCases[]{
      {"normal maps are not drawn (material 0)",
       [&](File& f) {
         Paint(f, {{"normalTexture", texture}});
       }},
      {"occlusion maps are not drawn (material 0)",
       [&](File& f) {
         Paint(f, {{"occlusionTexture", texture}});
       }},
      {"metal-roughness maps are not drawn (material 0)",
       [&](File& f) {
         Paint(f, {{"pbrMetallicRoughness", {{"metallicRoughnessTexture", texture}}}});
       }},
      {"an emissive texture on other uvs than its base colour's is not drawn, nor its emission (material 0)",
       [&](File& f) {
         // The base colour reads set 0 and the emission set 1. The test later checks that the
         // emission colour of this case, number 3, is black, so that the factor of 1 does not
         // light the whole surface.
         Paint(f, {{"pbrMetallicRoughness", {{"baseColorTexture", texture}}},
                   {"emissiveTexture", onSecondUvs},
                   {"emissiveFactor", {1, 1, 1}}});
       }},
      {"pixels are drawn smoothed, not nearest (sampler 0)",
       [&](File& f) {
         // The sampler asks for nearest filtering. It is shared by both materials, and the note
         // names the sampler and not a material.
         Paint(f, {{"pbrMetallicRoughness", {{"baseColorTexture", texture}}}}, {{"magFilter", 9728}});
       }},
      {"it uses the extension KHR_materials_clearcoat, which is not drawn",
       [](File& f) { f.document["extensionsUsed"] = {"KHR_materials_clearcoat"}; }},
      // Five bones pull each vertex, the fifth by 0.25, and the fourth, by 0.05, is let go.
      {"a vertex follows four bones at most, and one here loses 5% of its weight",
       [](File& f) {
         // Vertex 0 has the weights 0.3, 0.2, 0.2 and 0.05 in the first set and 0.25 in the
         // second, 1 in total. The other vertices follow joint 0 alone, so they lose nothing.
         Json& attributes = f.document["meshes"][0]["primitives"][0]["attributes"];
         attributes["JOINTS_0"] = f.Accessor<uint16_t>({0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}, "VEC4");
         attributes["WEIGHTS_0"] = f.Accessor<float>({0.3f, 0.2f, 0.2f, 0.05f, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4");
         attributes["JOINTS_1"] = f.Accessor<uint16_t>({4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "VEC4");
         attributes["WEIGHTS_1"] = f.Accessor<float>({0.25f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "VEC4");
         f.document["nodes"][0]["children"] = {1, 2, 3, 4};
         for (int bone = 1; bone <= 4; ++bone) f.Add("nodes", {{"name", fmt::format("Bone {}", bone)}});
         f.document["skins"][0]["joints"] = {0, 1, 2, 3, 4};
       }},
  };
  std::vector<std::shared_ptr<Model>> models;
  for (size_t i = 0; i < std::size(kCases); ++i) {
    File file = Triangle();
    kCases[i].ask(file);
    const std::string name = fmt::format("models/undrawn_{}", i);
    Save(std::filesystem::path(name).filename().string() + ".glb", file.Binary());
    models.push_back(Model::Read(name));
    EXPECT_EQ(models.back()->undrawn, std::vector{kCases[i].note});
    // The twin material must not add a second line, so the count is exactly 1.
    EXPECT_EQ(LogCount(fmt::format("{}.glb: {}", name, kCases[i].note)), 1);
  }
  EXPECT_THAT(models[3]->nodes.at(0).mesh->materials.at(0)->GetColor("_EmissionColor"), IsNear(kBlack));
  const Rig::Influence& pulled = models.back()->nodes.at(0).mesh->rig->influences.at(0);
  // Joint 4 takes the place of joint 3, which was the weakest. The four weights left sum to 0.95
  // and are divided by it, so that they add up to 1 again.
  EXPECT_EQ(pulled.bones, glm::u16vec4(0, 1, 2, 4));
  EXPECT_THAT(pulled.weights, IsNear(Vec4(0.3f, 0.2f, 0.2f, 0.25f) / 0.95f));
  // The plain triangle asks for nothing that is not drawn, so a note here would be a false one.
  Save("drawn.glb", Triangle().Binary());
  EXPECT_THAT(Model::Read("models/drawn")->undrawn, testing::IsEmpty());
}

/// A square from (-1, -1) to (1, 1) in glTF's plane z = 0, which faces -z and so the camera of `Looking`, with
/// `material`, on which u runs from `left` to `right` along glTF's x and v is 0.5.
File Square(Json material, float left = 0, float right = 1) {
  File file;
  const std::vector<float> corners{-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
  const Json primitive{
      {"attributes",
       {{"POSITION", file.Accessor(corners, "VEC3")},
        {"NORMAL", file.Accessor<float>({0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1}, "VEC3")},
        {"TEXCOORD_0", file.Accessor<float>({left, 0.5f, right, 0.5f, right, 0.5f, left, 0.5f}, "VEC2")}}},
      {"indices", file.Accessor<uint16_t>({0, 2, 1, 0, 3, 2}, "SCALAR")},
      {"material", 0}};
  file.Add("meshes", {{"primitives", {primitive}}});
  file.Add("nodes", {{"name", "Square"}, {"mesh", 0}});
  file.Add("materials", std::move(material));
  file.document["extensionsUsed"] = {"KHR_materials_unlit"};
  return file;
}

/// A camera 3 in front of the origin, looking at it over a blue background, with the light behind it.
constexpr const char* kLooking = R"(
- {name: Eye, position: [0, 0, -3], components: {Camera: {background: "#0000FF"}}}
- {name: Lamp, components: {Light: {color: "#B0B0B0"}}})";

/// A picture of `colors` side by side, two pixels each, so that the middle of each is one colour when smoothed.
std::string Strip(const std::vector<Color>& colors) {
  // Four colours make eight pixels, and the middle of colour k lies at u = (2k + 1) / 8: 0.125,
  // 0.375, 0.625 and 0.875.
  Bitmap strip(2 * colors.size(), 1);
  for (size_t i = 0; i < 2 * colors.size(); ++i) strip.At(i, 0) = ToPixel(colors[i / 2]);
  return PngOf(strip);
}

TEST(Gltf, DrawsEmissionWrapsCutOffsAndBothSidesAsTheFileAsks) {
  Stage stage({.display = Display::OffScreen, .size = {90, 160}});
  AddAssets();
  // Unlit, so the picture shows the texture's own colours, whatever the lamp does.
  const Json unlit{{"extensions", {{"KHR_materials_unlit", Json::object()}}},
                   {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}};
  const auto textured = [](File& file, const std::string& png, Json sampler = nullptr) {
    file.Add("images", {{"bufferView", file.View(png)}, {"mimeType", "image/png"}});
    file.Add("textures", {{"source", 0}});
    if (!sampler.is_null()) file.document["textures"][0]["sampler"] = file.Add("samplers", sampler);
  };
  const std::vector<Color> rgby{kRed, kGreen, kBlue, kYellow};
  constexpr int kClamp = 33071;
  constexpr int kMirror = 33648;
  constexpr int kRepeat = 10497;
  const auto wrapped = [&](int along, int across) {
    // u runs from -1 to 2, so that u = 1.375 lies at x = 0.583 and -0.625 at -0.75.
    File file = Square(unlit, -1, 2);
    // The value 1.375 is 1 when clamped (yellow), 0.625 when mirrored (blue) and 0.375 when
    // repeated (green); -0.625 gives 0, 0.625 and 0.375. `across` differs from `along` in every
    // case, so mixing up the two directions would change the colours seen.
    textured(file, Strip(rgby), {{"wrapS", along}, {"wrapT", across}});
    return file;
  };
  const Color glow{0.2f, 0.4f, 0.6f};
  const struct {
    const char* name;
    File file;
    std::vector<std::pair<float, Color>> seen;  ///< Along glTF's x.
  } kCases[]{
      // Black, and too rough to shine: what shows is the emission alone.
      {"emission",
       [&] {
         File file = Square({{"pbrMetallicRoughness", {{"baseColorFactor", {0, 0, 0, 1}}, {"roughnessFactor", 1}}},
                             {"emissiveFactor", {1, 1, 1}},
                             {"emissiveTexture", {{"index", 0}}}});
         textured(file, PngOf(glow));
         return file;
       }(),
       {{0, glow}}},
      {"clamped", wrapped(kClamp, kMirror), {{0.583f, kYellow}, {-0.75f, kRed}}},
      {"mirrored", wrapped(kMirror, kClamp), {{0.583f, kBlue}, {-0.75f, kBlue}}},
      {"repeated", wrapped(kRepeat, kClamp), {{0.583f, kGreen}, {-0.75f, kGreen}}},
      // Alphas 0.2, 0.4, 0.6 and 0.8, cut at 0.5.
      {"masked",
       [&] {
         Json material = unlit;
         // No `alphaCutoff` is given, so the standard's default of 0.5 applies. At x = -0.25, u is
         // 0.375 and alpha 0.4, and the blue background shows; at x = 0.25, u is 0.625 and alpha
         // 0.6, and the square is seen as solid white.
         material["alphaMode"] = "MASK";
         File file = Square(material);
         textured(file, Strip({kWhite.WithAlpha(0.2f), kWhite.WithAlpha(0.4f), kWhite.WithAlpha(0.6f),
                               kWhite.WithAlpha(0.8f)}));
         return file;
       }(),
       {{-0.25f, kBlue}, {0.25f, kWhite}}},
  };
  for (const auto& [name, file, seen] : kCases) {
    Save(fmt::format("{}.glb", name), file.Binary());
    Scene& scene = stage.Load(fmt::format("{}\n- {{name: Square, model: models/{}}}", kLooking, name));
    const Bitmap picture = stage.Screenshot();
    for (const auto& [x, color] : seen) {
      // The places are given along the file's x, which reading negates, hence -x in the scene.
      EXPECT_THAT(SeenAt(picture, stage.Get<Camera>("Eye"), {-x, 0, 0}), IsNear(color)) << name << " at " << x;
    }
    // The next case puts its square in the same place under the same name, so this one has to be
    // gone before its screenshot.
    scene.Unload();
    stage.Step();
  }

  // A two-sided back is lit as a front that faces the same way, whether or not it shines.
  for (const float roughness : {1.0f, 0.5f}) {
    std::vector<Color> seen;
    for (const bool turned : {false, true}) {
      File file = Square(
          {{"pbrMetallicRoughness", {{"roughnessFactor", roughness}, {"metallicFactor", 0}}}, {"doubleSided", turned}});
      // Half a turn about y, so that the camera sees the back of the square. With the normal left
      // as it is, that back would be lit as if it faced away from the lamp.
      if (turned) file.document["nodes"][0]["rotation"] = {0, 1, 0, 0};
      const std::string name = fmt::format("sides_{}_{}", roughness, turned);
      Save(name + ".glb", file.Binary());
      Scene& scene = stage.Load(fmt::format("{}\n- {{name: Square, model: models/{}}}", kLooking, name));
      seen.push_back(SeenAt(stage.Screenshot(), stage.Get<Camera>("Eye"), Vec3(0)));
      scene.Unload();
      stage.Step();
    }
    // Guards the comparison that follows: if neither square were drawn, both colours would be the
    // blue background and would match.
    EXPECT_THAT(seen[0], testing::Not(IsNear(kBlue))) << roughness;
    EXPECT_THAT(seen[1], IsNear(seen[0])) << roughness;
  }
}

}  // namespace
