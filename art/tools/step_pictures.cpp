/*
 * Builds a still life for each step from shared tools and small props made here, and returns the
 * jobs that photograph them. The scenes are put together while StepPictures() runs; each job then
 * holds its own copy of a scene and only renders it and writes files. Node names tie this
 * together: a tool's name finds its model, and a scene's name decides whether it gets preview
 * frames and becomes part of its file names. The viewer is on the -z side, so a smaller z is
 * nearer.
 */
#include "art/tools/step_pictures.h"

#include "art/kit/photograph.h"
#include "art/tools/catalogue.h"
#include "art/tools/tool.h"

namespace art {
namespace {

constexpr int kPictureSize = 512;
constexpr int kIconSize = 192;
constexpr float kBorder = 11;
constexpr Color kLashColor = Hex(0x3A2038);
// Names from StillLifes() whose scenes also get preview frames. A name here that matches no scene
// is passed over without an error.
constexpr std::array kChoosable = {"curling",  "lash_lifting", "painting", "eyeshadow",
                                   "eyeliner", "glitter",      "lips",     "eye_change"};

/// Slim tools are made stouter by `girth`, so that they read at the size of an icon.
Node Tool(const std::string& name, vec2 tip, float lean, float girth = 1.5f) {
  // Gathered on the first call and kept; later calls only search it.
  static const std::vector<Node> kTools = [] {
    std::vector<Node> all;
    for (const auto family : {SteelTools, Brushes, Applicators, Hands}) std::ranges::move(family(), back_inserter(all));
    return all;
  }();
  // For an unknown name the index equals the size of the list and at() throws, while the scenes
  // are still being built and before any job runs. The tool is copied, so posing it leaves the
  // shared list as it was.
  Node tool = kTools.at(std::ranges::find(kTools, name, &Node::name) - kTools.begin());
  // Girth scales x and z but not y, so a stouter tool keeps its length. At z = -40 it lies in
  // front of the props, which Placed() sets at 20.
  tool.pose = {vec3(tip, -40), Euler({0, 0, lean}), {girth, 1, girth}};
  return tool;
}

Node Placed(Node prop, vec2 place, vec3 turn = vec3(0), float scale = 1) {
  prop.pose = {vec3(place, 20), Euler(turn), vec3(scale)};
  return prop;
}

/// The fringe of a shut eye, 50 wide.
Node Lashes(Color color, float length = 17, float tangle = 0) {
  constexpr int kCount = 11;
  const Spline<vec3> lid{{-25, 7, 0}, {-13, -1, 0}, {0, -3, 0}, {13, -1, 0}, {25, 7, 0}};
  Mesh mesh = Sweep(lid, Spline{1.0f, 2.0f, 1.0f});
  for (int i = 0; i < kCount; ++i) {
    // The half step keeps lashes off the very corners of the lid: `along` runs from 0.045 to 0.955
    // and, without tangle, `fan` from -0.91 to 0.91.
    const float along = (i + 0.5f) / kCount;
    const float fan = (along - 0.5f) * 2 + tangle * (Hash(i) - 0.5f);
    // Lashes hang toward -y and splay at the sides. At length 17 without tangle, the middle one
    // reaches (0, -17) and the last about (11.6, -11.6). Scenes that need them upright turn them
    // by about 180 degrees.
    const vec3 root = lid(along), reach = vec3(fan * 0.75f, std::abs(fan) * 0.35f - 1, 0) * length;
    mesh.Append(Sweep(Spline{root, root + reach * vec3(0.3f, 0.6f, 0), root + reach}, Spline{1.5f, 1.1f, 0.25f}));
  }
  return Node().Add(mesh, {"Lashes", color, 0.7f});
}

// Each entry holds x, y and, in the place of z, the radius; the centres all lie at z = 0.
Node Bubbles(Color color, const std::vector<vec3>& placesAndRadii) {
  Node bubbles;
  for (const vec3 bubble : placesAndRadii) {
    bubbles.Add(Sphere(bubble.z, 24).Move({bubble.x, bubble.y, 0}), Plastic("Bubble", color));
  }
  return bubbles;
}

Node Twinkle(Color color = kGold) { return Node().Add(Extrude(Star(9, 4, 0.36f), 2, 0.5f), Plastic("Star", color)); }

/// A turned part whose top faces the viewer.
Mesh Disc(float radius, float depth) { return Cylinder(radius, depth, depth / 3, 40).Turn({-90, 0, 0}); }

Node Palette() {
  Node palette;
  palette.Add(Extrude(Rectangle({58, 58}, 9), 6, 2), Plastic("Case", kPlum));
  for (int i = 0; const Color color : {kRose, kGold, kMint, kLilac}) {
    // Two by two from the upper left: i = 2 gives x = -12.5 and y = -12.5, as i / 2 drops the
    // remainder. This has to come before the next line raises i; the rim then reuses the same
    // place.
    const vec3 place(i % 2 * 25 - 12.5f, 12.5f - i / 2 * 25, -3);
    palette.Add(Disc(10, 2).Move(place), Soft("Pan" + std::to_string(i++), color));
    palette.Add(Piping(Circle(10.3f), 1).Move(place - kForward), Gilt("Rim"));
  }
  return palette;
}

Node GlitterJar() {
  Node jar;
  jar.Add(Turned({{0, 0}, {19, 0}, {21, 20}, {0, 20}}, 5), Plastic("Jar", kLilac));
  jar.Add(Ferrule(19, 25, 19, 19), Gilt("Rim")).Add(Emblem(Star(7), {0, 9, -21}), Gilt("Rim"));
  // The fixed seed heaps the grains alike on each run.
  Random random(3);
  for (int i = 0; i < 420; ++i) {
    // Normalizing puts each grain on the surface of a flattened ball, 16 wide and 9 high from its
    // centre, so the heap is a hollow shell.
    const vec3 grain = glm::normalize(random.InCube()) * vec3(16, 9, 16);
    jar.Add(Sphere(1.7f, 6).Move(grain + kUp * 25.0f).Paint(i % 3 ? kGold : kPink), Plastic("Glitter", kWhite));
  }
  return jar;
}

Node GlueRing() {
  Node ring;
  ring.Add(Piping(Circle(13), 3, true, 12).Move(kUp * -12.0f), Plastic("Ring", kRose));
  ring.Add(Turned({{0, 2}, {12, 3}, {17, 14}, {14, 14}, {13, 10}}, 2), Plastic("Ring", kRose));
  // The glue spans heights 8.5 to 15.5, so it bulges 1.5 above the cup's rim at 14.
  return ring.Add(Ellipsoid({14, 3.5f, 14}, 24).Move(kUp * 12.0f), Plastic("Glue", kLilac));
}

Node Tuft() {
  Mesh mesh = Sphere(2);
  for (const float fan : {-1.0f, -0.33f, 0.33f, 1.0f}) {
    // Unlike those of Lashes(), these point up, from a knot at the origin. The outer two end at x
    // = -12 and 12 and at height 25, 3 below the 28 of an upright one.
    mesh.Append(Sweep(Spline<vec3>{{0, 0, 0}, {fan * 3.5f, 14, 0}, {fan * 12, 28 - fan * fan * 3, 0}},
                      Spline{1.2f, 1.2f, 0.25f}));
  }
  return Node().Add(mesh, {"Lashes", kLashColor, 0.7f});
}

Node Lens(Color color) {
  // Here v is the distance from the centre: the middle comes forward to z = -8, and the rim lies
  // at z = 0, 22 out. The 96 columns give each of the 24 waves of colour below four samples; with
  // 48, each sample would fall where the sine is zero.
  Mesh dome = Grid(96, 24, [](float u, float v) { return vec3(OnCircle(u * kTau) * v * 22.0f, (v * v - 1) * 8); });
  dome.Paint([=](const Vertex& vertex) {
    const float out = vertex.uv.y;
    const Color fibres = Shade(mix(kWhite, color, 0.25f + out), 1 + 0.14f * std::sin(vertex.uv.x * kTau * 24));
    // The first Smoothstep has its edges reversed: it is 1 within 0.36 and 0 beyond 0.42, which
    // makes the pupil. The second darkens the rim by up to 70%.
    return mix(fibres, kLashColor, std::max(Smoothstep(0.42f, 0.36f, out), 0.7f * Smoothstep(0.82f, 1, out)));
  });
  // Grid's winding decides which way the normals point, so one of them is tested and the whole
  // dome turned if it faces away from the viewer.
  if (dome.vertices.back().normal.z > 0) dome.Flip();
  Node lens;
  return lens.Add(dome, {"Lens", kWhite, 0.9f})
      .Add(Sphere(3.6f).Move({-7, 7, -9}).Append(Sphere(1.7f).Move({6, -6, -9})), {.name = "Light", .unlit = true});
}

Node PhotoCamera() {
  Node camera;
  camera.Add(RoundedBox({72, 48, 22}, 8, 4).Append(RoundedBox({28, 14, 18}, 5, 4).Move(kUp * 24.0f)),
             Plastic("Body", kPink));
  // Stands out from the body by 0.5 at the sides and in front, so that their faces do not
  // coincide.
  camera.Add(RoundedBox({73, 22, 23}, 3, 3).Move(kUp * -2.0f), Plastic("Band", kRose));
  camera.Add(Disc(20, 9).Move({0, -1, -10}), Plastic("Barrel", kWhite));
  camera.Add(Piping(Circle(14.5f), 1.8f).Move({0, -1, -19}), Gilt("Trim"));
  camera.Add(Cylinder(5, 5, 1.5f).Move({-24, 23, 0}).Append(Emblem(Heart(9), {26, 15, -11})), Gilt("Trim"));
  return camera.Add(Ellipsoid({14, 14, 7}, 32).Move({0, -1, -17}), Plastic("Glass", kPlum));
}

Node Lips() {
  const auto lip = [](const Spline<vec3>& line, const Spline<float>& fullness) {
    return Sweep(line, fullness, {.steps = 32, .sides = 20});
  };
  // Only the left half is drawn, then mirrored. Each half ends at x = 0 on its own slope, so the
  // dip in the middle stays a crease, which one smooth spline would round off.
  Mesh mesh = lip({{-23, 1, 0}, {-12, 4, 0}, {-5, 6.5f, 0}, {0, 4.5f, 0}}, {0.8f, 3.6f, 5.4f, 4.2f}).AddMirrorX();
  mesh.Append(lip({{-23, 0, 0}, {-12, -5, 0}, {0, -7, 0}, {12, -5, 0}, {23, 0, 0}}, {0.8f, 5.5f, 7.4f, 5.5f, 0.8f}));
  return Node().Add(mesh, Plastic("Lips", Hex(0xE83A6E)));
}

Node Wing() {
  const Spline<vec3> line{{-26, -6, 0}, {-12, 5, 0}, {6, 7, 0}, {22, 3, 0}, {36, 12, 0}};
  return Node().Add(Sweep(line, Spline{0.5f, 2.0f, 3.2f, 3.8f, 0.3f}, {.steps = 32}), {"Ink", kLashColor, 0.7f});
}

std::vector<Node> StillLifes() {
  const auto of = [](std::string step, std::list<Node> things) { return Node{.name = step, .children = things}; };
  const Node foam = Bubbles(Hex(0xBFE9FA), {{0, 0, 8}, {-10, -9, 5.5f}, {3, -15, 4}, {-11, 8, 3.5f}});
  // Names must differ, or one scene's files would overwrite another's. The negative turns about x
  // tip the open tops of the jar and the glue ring toward the viewer.
  return {
      of("removing",
         {Tool("remover_tweezers_0", {0, 0}, 38), Placed(Lashes(Hex(0x8C6A66), 15, 1.5f), {12, 12}, {0, 0, 8})}),
      of("brushing", {Tool("lash_brush_0", {0, 0}, 48, 1.7f), Placed(Lashes(kLashColor), {44, 8}, {}, 0.85f)}),
      of("cleaning", {Tool("spray", {0, 0}, 0, 1.25f), Tool("cleaning_brush", {52, 8}, -12), Placed(foam, {-12, -8})}),
      of("adding", {Tool("adder_tweezers", {4, -4}, 52), Placed(Lashes(kLashColor, 22), {26, 22}, {0, 0, 190}, 1.1f)}),
      of("painting", {Tool("mascara", {0, 0}, 42, 1.7f), Placed(Lashes(kRose), {44, 6}, {}, 0.85f)}),
      of("one_by_one", {Placed(GlueRing(), {0, 0}, {-24, 0, 8}), Placed(Tuft(), {-8, 26}, {0, 0, 20}),
                        Placed(Tuft(), {26, 12}, {0, 0, -36})}),
      of("lash_lifting", {Tool("glue_tube", {-10, -4}, 10, 1.4f), Tool("lifting_brush", {36, 4}, -12, 1.6f)}),
      of("painting_v2", {Tool("mascara_curved", {0, 0}, -42, 1.7f), Placed(Twinkle(), {-34, -4}, {}, 1.3f),
                         Placed(Twinkle(kPink), {-4, -44})}),
      of("curling", {Tool("curler", {0, 0}, 20, 1.1f)}),
      of("eye_change",
         {Placed(Lens(Hex(0x2FB5C9)), {-17, 15}), Placed(Lens(Hex(0xA66BE0)), {17, -15}), Placed(Twinkle(), {26, 24})}),
      of("eyeshadow", {Placed(Palette(), {0, 0}, {-14, -16, 8}), Tool("eyeshadow_brush", {42, 32}, -24)}),
      of("lips", {Tool("lipstick", {0, 0}, 14, 1.45f), Placed(Lips(), {40, -14}, {0, 0, 14})}),
      of("pose", {Placed(PhotoCamera(), {0, 0}, {-10, -16, 6}), Placed(Twinkle(), {36, 38})}),
      of("eyeliner", {Tool("eyeliner", {0, 0}, -36, 1.8f), Placed(Wing(), {-40, -2}, {}, 0.9f)}),
      of("glitter", {Placed(GlitterJar(), {-16, -62}, {-22, 0, 0}, 1.15f), Tool("glitter_brush", {30, 10}, -8),
                     Placed(Twinkle(), {-22, -4}, {}, 1.3f), Placed(Twinkle(kPink), {0, -12}, {}, 0.7f)}),
  };
}

/// The frames in which it turns from side to side on the step-choice bar.
void WritePreview(const std::filesystem::path& assets, Node stillLife) {
  constexpr int kFrames = 6;
  for (int frame = 0; frame < kFrames; ++frame) {
    // The cosine slows the turn at both ends: 1, 0.81, 0.31, -0.31, -0.81, -1, so frame 1 stands
    // at about 9.7 degrees of the 12. With kFrames at 1 this would divide by zero.
    const float swing = std::cos(kPi * frame / (kFrames - 1));
    stillLife.pose = {vec3(0), Euler({0, 12 * swing, 6 * swing}), vec3(1)};
    Photograph(Node{.children = {stillLife}}, kPictureSize / 2)
        .WritePng(assets / "pictures/previews" / (stillLife.name + "_" + std::to_string(frame) + ".png"));
  }
}

/// For the cards of the upgrade bars. The mascara's is white, to take each colour.
std::vector<Node> Options() {
  std::vector<Node> options{{.name = "mascara", .children = {Placed(Lashes(kWhite, 34), {0, 0}, {0, 0, 180})}}};
  for (const std::string look : {"0", "1", "2"}) {
    for (const std::string tool : {"lash_brush_", "remover_tweezers_"}) {
      // The same string finds the model and names the icon file, so each look needs a tool of
      // exactly that name.
      options.push_back({.name = tool + look, .children = {Tool(tool + look, {0, 0}, 45, 1.7f)}});
    }
  }
  return options;
}

}  // namespace

std::vector<Job> StepPictures() {
  std::vector<Job> jobs;
  for (const Node& stillLife : StillLifes()) {
    // Captured by value, because the vector that the loop walks is gone by the time the returned
    // jobs run.
    jobs.push_back([stillLife](const std::filesystem::path& assets) {
      const Image picture = Sticker(Photograph(stillLife, kPictureSize), kBorder);
      picture.WritePng(assets / "pictures/steps" / (stillLife.name + ".png"));
      // Made from the finished sticker and not from the bare photograph, so its shape takes in the
      // border.
      Silhouette(picture).WritePng(assets / "pictures/steps" / (stillLife.name + "_silhouette.png"));
    });
    if (std::ranges::count(kChoosable, stillLife.name))
      jobs.push_back([stillLife](const auto& assets) { WritePreview(assets, stillLife); });
  }
  for (const Node& option : Options()) {
    jobs.push_back([option](const std::filesystem::path& assets) {
      Photograph(option, kIconSize).WritePng(assets / "icons/tools" / (option.name + ".png"));
    });
  }
  return jobs;
}

}  // namespace art
