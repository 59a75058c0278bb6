/*
 * Draws small scenes off screen and compares points of the picture with expected colours, beside
 * checks on screen fitting, cameras, textures, materials and models. Several tests load a scene
 * from text, take a screenshot, change something and take another. Textures, render textures and
 * posed meshes keep their state between draws, so the order of changes and screenshots matters.
 * Versions and content stamps tell whether something was made again.
 */
#include <fstream>
#include <random>

#include "platform/app/window.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"
#include "platform/render/render_texture.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/storage/files.h"
#include "tests/support/drawing.h"
#include "tests/support/matchers.h"
#include "tests/support/test.h"
#include "tests/support/test_model.h"

namespace {

using testing::HasSubstr;

// Keeps the 9:16 shape, so the picture fills the screen without bars while few pixels need
// drawing.
constexpr ApplicationOptions kSmallScreen{.display = Display::OffScreen, .size = {90, 160}};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

TEST(Screen, KeepsToThePortraitRange) {
  // The range runs from 9:16 to 9:21. A window of 1000 by 960 is too wide: 960 * 9 / 16 = 540, and
  // the spare 460 leaves 230 on each side. One of 540 by 1460 is too tall: 540 * 21 / 9 = 1260,
  // which leaves 100 above and below.
  const struct {
    glm::ivec2 window, size, offset;
  } cases[] = {{{540, 960}, {540, 960}, {0, 0}},
               {{540, 1260}, {540, 1260}, {0, 0}},
               {{1000, 960}, {540, 960}, {230, 0}},
               {{540, 1460}, {540, 1260}, {0, 100}}};
  for (const auto& [window, size, offset] : cases) {
    Screen::FitInto(window);
    EXPECT_EQ(glm::ivec2(Screen::Size()), size);
    EXPECT_EQ(Screen::Offset(), offset);
    // Window points are fractions of the window, so its middle is the middle of the screen
    // whatever the bars.
    EXPECT_EQ(Screen::FromWindow({0.5f, 0.5f}), Screen::Size() / 2.0f);
  }
}

TEST(Window, FillsWhatTheDisplayOffersAndNoMore) {
  // The shape is kept and the size never grows past the default: a height of 300 allows 300 * 9 /
  // 16 = 168.75, cut to 168. With no room at all the size is still 1 by 1.
  const struct {
    glm::ivec2 room, size;
  } cases[] = {{{540, 960}, {540, 960}}, {{300, 300}, {168, 300}}, {{1920, 1050}, {540, 960}}, {{0, 0}, {1, 1}}};
  for (const auto& [room, size] : cases) EXPECT_EQ(Window::Fit(Screen::kDefaultSize, room), size) << room.x;
}

TEST(Window, WithoutADisplaySaysSoInsteadOfRunningUnseen) {
  // These stay unset for the rest of the process, so tests that run later in it cannot find a
  // display through them either.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
  EXPECT_THAT(FailureOf([] { Application({.display = Display::Window}); }), HasSubstr("The game cannot start"));
}

TEST(Camera, ScreenAndWorldAgreeAndATallerScreenKeepsTheWidth) {
  Stage stage;
  stage.Load("- {name: Eye, tag: MainCamera, position: [1, 2, -3], rotation: [10, 20, 5], components: {Camera: {}}}");
  Camera& camera = *Camera::Main();
  const Vec3 world(2, 1, 4);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    Screen::FitInto({540, 960});
    // The point's z carries the depth, without which the way back could only give a ray.
    const Vec3 point = camera.WorldToScreenPoint(world);
    EXPECT_THAT(camera.ScreenToWorldPoint(point), IsNear(world));
    const Ray ray = camera.ScreenPointToRay(point);
    EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, world)), IsNear(world));
    Screen::FitInto({540, 1260});
    // The width, and with it the scale, is unchanged. Only the middle moves up, by (1260 - 960) /
    // 2 = 150.
    EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear(point + Vec3(0, 150, 0)));
  }
}

TEST(Drawing, FollowsDepthBlendingFacingLayersAndCameraOrder) {
  Stage stage(kSmallScreen);
  // Overlay is listed first yet draws last, by its depth of 1, and clears only depth. That is why
  // the green FarOnOverlay covers Near although it lies behind it.
  stage.Load(R"(
- {name: Overlay, position: [0, 0, -9], components: {Camera: {depth: 1, clear: Depth, cullingMask: [3]}}}
- {name: Eye, position: [0, 0, -9], components: {Camera: {background: "#0000FF", cullingMask: {except: [3, 4]}}}}
- {name: Glass, position: [1, 2, -0.1], components: {MeshRenderer: {mesh: Quad,
     materials: [{shader: Unlit, blend: Alpha, colors: {_Color: [0, 1, 0, 0.5]}}]}}}
- {name: BehindGlass, position: [1, 2, 0], components: &red {MeshRenderer: {mesh: Quad,
     materials: [{shader: Unlit, colors: {_Color: "#FF0000"}}]}}}
- {name: TurnedAway, position: [-1, 2, 0], rotation: [0, 180, 0], components: *red}
- {name: Mirrored, position: [-1, 0, 0], scale: [-1, 1, 1], components: *red}
- {name: Unseen, position: [1, 0, 0], layer: 4, components: *red}
- {name: Near, position: [0, -2, 0], components: *red}
- {name: FarOnOverlay, position: [0, -2, 1], layer: 3, components: {MeshRenderer: {mesh: Quad,
     materials: [{shader: Unlit, colors: {_Color: "#00FF00"}}]}}}
)");
  const Bitmap picture = stage.Screenshot();
  // Half green over red gives (0.5, 0.5, 0). A quad turned by 180 degrees shows its back and is
  // left out, whereas a negative scale, which also reverses the winding, must not hide one.
  const std::pair<const char*, Color> expected[] = {
      {"BehindGlass", {0.5f, 0.5f, 0}}, {"TurnedAway", kBlue}, {"Mirrored", kRed}, {"Unseen", kBlue}, {"Near", kGreen}};
  for (const auto& [name, color] : expected) {
    EXPECT_THAT(SeenAt(picture, stage.Get<Camera>("Eye"), stage.Find(name).Position()), IsNear(color)) << name;
  }
}

TEST(Drawing, CopiesOfAMeshTakeOneCallAndWhatIsOutOfViewNone) {
  Stage stage(kSmallScreen);
  stage.Load(R"(
- {name: Eye, position: [0, 0, -9], components: {Camera: {}}}
- {name: Behind, position: [0, 0, -12], components: {MeshRenderer: {mesh: Quad}}}
- {name: Bubble, scale: 0.1, components: {MeshRenderer: {mesh: Quad, materials: [{blend: Alpha}]}}}
)");
  // Copy 410, for one, stands at (1, 2, 0.4), close to the point looked at below: 410 % 20 = 10,
  // 410 / 20 = 20 and 410 % 7 = 4, each times 0.1.
  for (int i = 0; i < 640; ++i) stage.Find("Bubble").Clone(nullptr).SetPosition(Vec3(i % 20, i / 20, i % 7) * 0.1f);
  const Bitmap picture = stage.Screenshot();
  // The 641 bubbles share a mesh and a material and so take one call; the quad behind the camera
  // adds none.
  EXPECT_EQ(stage.Get<Camera>("Eye").DrawCalls(), 1);
  EXPECT_GT(SeenAt(picture, stage.Get<Camera>("Eye"), {1, 2, 0.3f}).r, 0.5f);
}

TEST(Drawing, EveryShaderVariantCompiles) {
  Stage stage(kSmallScreen);
  stage.Load(R"(
- {name: Eye, position: [0, 0, -9], components: {Camera: {}}}
- name: Quad
  components:
    MeshRenderer:
      mesh: Quad
      materials: [{}, {floats: {_Glossiness: 0}}, {floats: {_Metallic: 1}}, {blend: Additive, twoSided: true},
                  {shader: MakeUpShader}, {shader: Arc}, {keywords: [ALPHA_CUT]}, {shader: Unlit, keywords: [ALPHA_CUT]},
                  {floats: {_Glossiness: 0}, twoSided: true}, {}]
)");
  for (const auto& material : stage.Get<Renderer>("Quad").SharedMaterials()) {
    material->SetTexture("_MainTex", Texture::White());
  }
  stage.Get<Renderer>("Quad").SharedMaterial(4)->SetTexture("_NormalMap", Texture::White());
  // Entries 0 and 9 are written alike in the scene, and only this map sets them apart.
  stage.Get<Renderer>("Quad").SharedMaterial(9)->SetTexture("_EmissionMap", Texture::White());
  stage.Screenshot();
  // One call for each of the ten materials shows that none was left out or merged with another.
  EXPECT_EQ(stage.Get<Camera>("Eye").DrawCalls(), 10);
}

TEST(Drawing, EditedTexturesAndRenderTexturesShowTheRightWayUp) {
  Stage stage(kSmallScreen);
  stage.Load(R"(
- {name: Eye, position: [0, 0, -9], components: {Camera: {cullingMask: [0]}}}
- {name: Portrait, position: [0, 0, -9], components: {Camera: {cullingMask: [1], orthographic: true, orthographicSize: 0.5}}}
- {name: Sitter, layer: 1, components: {MeshRenderer: {mesh: Quad, materials: [{shader: Unlit}]}}}
- {name: Frame, scale: 4, components: {MeshRenderer: {mesh: Quad, materials: [{shader: Unlit}]}}}
)");
  const auto texture = std::make_shared<Texture>(Bitmap(64, 64, kBlue));
  texture->mipmaps = true;
  const auto portrait = stage.Get<Camera>("Portrait").targetTexture = std::make_shared<RenderTexture>(16, 16);
  stage.Get<Renderer>("Sitter").SharedMaterial()->SetTexture("_MainTex", texture);
  stage.Get<Renderer>("Frame").SharedMaterial()->SetTexture("_MainTex", portrait);
  // Draws the texture while it is all blue, so the edit below has to reach a copy that was already
  // uploaded.
  stage.Screenshot();

  // The rectangle tells which part will change, here the upper right quarter, as rows count from
  // the top. The bitmap returned is the whole one, so its pixels are still addressed from its own
  // corner.
  Bitmap& pixels = texture->Edit({{32, 0}, {64, 32}});
  for (int y = 0; y < 32; ++y) std::fill_n(&pixels.At(32, y), 32, ToPixel(kRed));
  const Bitmap picture = stage.Screenshot();
  // Frame spans -2 to 2, so (1, 1) is the middle of its upper right quarter. Portrait is listed
  // after Eye, yet its new picture must be ready when Eye draws the frame in the same screenshot.
  EXPECT_THAT(SeenAt(picture, stage.Get<Camera>("Eye"), {1, 1, 0}), IsNear(kRed));
  EXPECT_THAT(SeenAt(picture, stage.Get<Camera>("Eye"), {1, -1, 0}), IsNear(kBlue));
  EXPECT_THAT(portrait->Pixels().Sample({0.75f, 0.25f}), IsNear(kRed));
  EXPECT_THAT(portrait->Pixels().Sample({0.25f, 0.25f}), IsNear(kBlue));
}

TEST(Drawing, ARenderTextureIsDrawnAgainOnlyWhenWhatItShowsChanges) {
  Stage stage(kSmallScreen);
  stage.Load(R"(
- {name: Eye, position: [0, 0, -9], components: {Camera: {cullingMask: [0]}}}
- {name: Portrait, position: [0, 0, -9], components: {Camera: {cullingMask: [1], orthographic: true, orthographicSize: 0.5}}}
- {name: Sitter, layer: 1, components: {MeshRenderer: {mesh: Quad, materials: [{shader: Unlit}]}}}
- {name: Lamp, components: {Light: {}}}
)");
  const auto portrait = stage.Get<Camera>("Portrait").targetTexture = std::make_shared<RenderTexture>(16, 16);
  const auto skin = std::make_shared<Texture>(Bitmap(4, 4, kWhite));
  Material& material = *stage.Get<Renderer>("Sitter").SharedMaterial();
  material.SetTexture("_MainTex", skin);
  const auto centre = [&] { return portrait->Pixels().Sample({0.5f, 0.5f}); };

  // Drawn once before the loop, so that the entry which changes nothing starts from a finished
  // picture.
  stage.Screenshot();
  EXPECT_THAT(centre(), IsNear(kWhite));
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"nothing", [] {}},
      {"the sitter moves",
       [&] {
         stage.Find("Sitter").SetPosition({1, 0, 0});
       }},
      {"the camera moves",
       [&] {
         // Follows the sitter to x = 1, which puts her back in the centre for the last check.
         stage.Find("Portrait").SetPosition({1, 0, -9});
       }},
      {"her texture is edited", [&] { skin->Edit().At(0, 0) = ToPixel(kRed); }},
      {"her material's colour changes", [&] { material.SetColor(kGreen); }},
      {"the light changes", [&] { stage.Get<Light>("Lamp").color = kRed; }},
      {"the camera's background changes", [&] { stage.Get<Camera>("Portrait").background = kRed; }},
  };
  // The changes add up from round to round, so each is measured against the stamp taken just
  // before it.
  for (const auto& [change, make] : changes) {
    const uint64_t before = portrait->ContentStamp();
    make();
    stage.Screenshot();
    // A string_view compares the text, where two plain pointers would compare addresses. The light
    // counts as a change even though the sitter's material is unlit.
    EXPECT_EQ(portrait->ContentStamp() != before, change != std::string_view("nothing")) << change;
  }
  // White skin times green. The pixel edited to red lies in a corner of the texture, and the quad
  // covers the red background.
  EXPECT_THAT(centre(), IsNear(kGreen));
}

TEST(Drawing, AStandInLeavesItsTextureToBeUploadedAtItsFirstRealDraw) {
  Stage stage(kSmallScreen);
  stage.Load(R"(
- {name: Eye, position: [0, 0, -9], components: {Camera: {}}}
- {name: Sitter, scale: 4, components: {MeshRenderer: {mesh: Quad, materials: [{shader: Unlit}]}}}
)");
  stage.Get<Renderer>("Sitter").SharedMaterial()->SetTexture("_MainTex",
                                                             std::make_shared<Texture>(Bitmap(8, 8, kBlue)));
  const Camera& eye = stage.Get<Camera>("Eye");
  {
    const Texture::StandIns standIns;
    EXPECT_THAT(SeenAt(stage.Screenshot(), eye, Vec3(0)), testing::Not(IsNear(kBlue)));
  }
  EXPECT_THAT(SeenAt(stage.Screenshot(), eye, Vec3(0)), IsNear(kBlue));
}

// The driver compiles a shader for each kind of texture it samples, so what is drawn ahead must have every kind that
// is drawn later.
TEST(Drawing, WhatIsDrawnAheadHasTheKindsOfPictureThatComeLater) {
  Stage stage;
  const auto kindsOf = [](const std::vector<const Texture*>& textures) {
    std::set<Texture::Kind> kinds;
    for (const Texture* texture : textures) kinds.insert(texture->GetKind());
    return kinds;
  };
  const auto drawing = Assets::Load<Sprite>("icons/coin");
  const std::set<Texture::Kind> ahead = kindsOf(drawing->TexturesOfEachKind());
  // Steps of 13 percent try 31 sizes, from 0.1 up to about 3.9.
  for (float scale = 0.1f; scale < 4; scale *= 1.13f)
    EXPECT_TRUE(ahead.contains(drawing->TextureAt(scale).GetKind())) << "an SVG drawn " << scale << " times its size";

  Material face("MakeUpShader");
  face.SetTexture("_OriginalTexture", std::make_shared<Texture>(Bitmap(64, 48)));
  // Taken before there is an overlay, as for something drawn ahead, and then held against the
  // surface made once the overlay is set.
  const Texture::Kind flattened = face.FlattenedStandIn()->GetKind();
  face.SetTexture("_OverlayTexture1", std::make_shared<Texture>(Bitmap(64, 48)));
  EXPECT_EQ(face.Surface()->GetKind(), flattened);
  EXPECT_EQ(Material("Unlit").FlattenedStandIn(), nullptr);
}

TEST(Drawing, AFileKeepsItsLooksAfterItsPixelsAndTheDriversCopyAreLetGo) {
  Stage stage(kSmallScreen);
  stage.Load(R"(
- {name: Eye, position: [0, 0, -9], components: {Camera: {}}}
- {name: Wall, scale: 4, components: {MeshRenderer: {mesh: Quad, materials: [{shader: Unlit}]}}}
)");
  const auto file = Assets::Load<Texture>("textures/rooms/salon_0_wall");
  stage.Get<Renderer>("Wall").SharedMaterial()->SetTexture("_MainTex", file);
  const Bitmap first = stage.Screenshot();
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"nothing", [] {}},
      {"a release after it was drawn", [] { Texture::ReleaseUndrawn(); }},
      {"a release after it was not", [] { Texture::ReleaseUndrawn(), Texture::ReleaseUndrawn(); }},
      {"a level's trim", [] { Texture::TrimAll(), Texture::TrimAll(); }},
  };
  // The screenshot at the end of a round draws the texture again. In the next round a first
  // release therefore finds it drawn, and a second one straight after finds it not drawn since.
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_EQ(stage.Screenshot(), first) << change;
  }
  // After the trims the pixels must still equal those decoded straight from the file, so letting
  // them go may lose nothing.
  EXPECT_EQ(file->Pixels(), Bitmap::DecodePng(ReadFile(Assets::File("textures/rooms/salon_0_wall.png")), "wall"));
}

TEST(Material, OverlaysLieOverTheTintedSkinAndFollowEdits) {
  Stage stage;
  Material face("MakeUpShader");
  face.SetTexture("_OriginalTexture", std::make_shared<Texture>(Bitmap(32, 32, {1, 1, 1, 0.1f})));
  face.SetColor({1, 0.5f, 0.5f});
  const auto shade = std::make_shared<Texture>(Bitmap(32, 32));
  face.SetTexture("_OverlayTexture1", shade);
  // The new overlay is clear, so only the tint shows: white times (1, 0.5, 0.5), with the skin's
  // alpha of 0.1 left alone.
  EXPECT_THAT(ToColor(face.Surface()->Pixels().At(5, 5)), IsNear(Color{1, 0.5f, 0.5f, 0.1f}));

  const int version = face.Surface()->Version();
  shade->Edit({{5, 5}, {6, 6}}).At(5, 5) = ToPixel(kGreen);
  EXPECT_THAT(ToColor(face.Surface()->Pixels().At(5, 5)).WithAlpha(1), IsNear(kGreen));
  // Only pixel (5, 5) was edited, so the changed area has to end before column 10 of 32. However
  // often the surface is asked for, one edit makes one new version.
  EXPECT_LT(face.Surface()->ChangedSince(version).end.x, 10);
  EXPECT_EQ(face.Surface()->Version(), version + 1);

  // A white overlay takes on the glitter colour and, lying above the first overlay, hides the
  // green.
  face.SetTexture("_OverlayTexture4", Texture::White());
  face.SetColor("_GlitterColor", kBlue);
  EXPECT_THAT(ToColor(face.Surface()->Pixels().At(5, 5)).WithAlpha(1), IsNear(kBlue));
}

TEST(Model, ComesBackAsItWasWrittenAndIsPosedByShapesThenBones) {
  Stage stage;
  AddFlagModel();
  stage.Load("- {name: Flag, model: models/flag, position: [0, 0, 5]}");
  stage.Find("Flag").Clone(nullptr).name = "Twin";
  auto& cloth = stage.Get<SkinnedMeshRenderer>("Twin/Cloth");
  // Asks for the posed mesh anew at each call, so that it follows changed weights and bones. The
  // corner has z = 0 although the model stands at z = 5, so these are not world positions.
  const auto corner = [&] { return cloth.PosedMesh()->Data().positions.front(); };
  EXPECT_THAT(corner(), IsNear(Vec3(-1, 1, 0)));

  cloth.SetBlendShapeWeight(cloth.BlendShapeIndex("Push"), 50);
  stage.Find("Twin/Pole").SetLocalRotation(FromEuler({0, 90, 0}));
  EXPECT_THAT(corner(), IsNear(Vec3(1.5f, 1, 2)));
  // Asking again without a change must not pose the mesh a second time, which would show as a new
  // version.
  const int version = cloth.PosedMesh()->Version();
  EXPECT_EQ(cloth.PosedMesh()->Version(), version);
  // The weight and the turned bone belong to the twin alone, so the flag it was cloned from is
  // still at rest.
  EXPECT_THAT(stage.Get<SkinnedMeshRenderer>("Flag/Cloth").PosedMesh()->Data().positions[0], IsNear(Vec3(-1, 1, 0)));

  const auto baked = cloth.BakeMesh();
  EXPECT_THAT(baked->Data().normals.front(), IsNear(-kRight));
  // Normals worked out afresh from the posed triangles must agree with those that were turned
  // along with the bones.
  baked->RecalculateNormals();
  EXPECT_THAT(baked->Data().normals.front(), IsNear(-kRight));
  EXPECT_THAT(FailureOf([&] { cloth.SetBlendShapeWeight(2, 1); }), HasSubstr("no blend shape 2"));
}

TEST(Model, MaterialsAreSharedUntilOwnedAndCanBeReplacedByName) {
  Stage stage;
  AddFlagModel();
  stage.Load(R"(
- {name: A, model: models/flag}
- {name: B, model: models/flag}
- {name: C, model: models/flag, materials: {Fabric: {colors: {_Color: "#0000FF"}}}}
)");
  stage.Get<Renderer>("A/Cloth").OwnMaterial()->SetColor(kRed);
  // D is cloned when A already owns its material. If the two went on sharing it, D's green would
  // show on A as well.
  stage.Find("A").Clone(nullptr).name = "D";
  stage.Get<Renderer>("D/Cloth").OwnMaterial()->SetColor(kGreen);
  for (const auto& [name, color] : {std::pair{"A", kRed}, {"B", kWhite}, {"C", kBlue}, {"D", kGreen}}) {
    EXPECT_EQ(stage.Find(name).GetComponentInChildren<Renderer>()->OwnMaterial()->GetColor(), color) << name;
  }
  // A misspelt material name fails with the place in the scene text, instead of being passed over
  // in silence.
  EXPECT_THAT(FailureOf([&] { stage.Load("- {name: E, model: models/flag, materials: {Silk: {}}}"); }),
              HasSubstr("test.yaml:1: no model here has a material 'Silk'"));
}

TEST(Model, ADamagedFileIsRefusedByNameOrIsSafeToPose) {
  Stage stage;
  const std::filesystem::path file = AddFlagModel();
  const std::string whole = ReadFile(file);
  // In a binary glTF file the JSON comes before the chunk marked BIN, so what lies ahead of this
  // mark is the text that describes the data.
  const size_t describedPart = whole.find("BIN");
  // The fixed seed makes the same damage in each run, so a failure can be repeated.
  std::mt19937 random(1);
  int refused = 0;
  for (int attempt = 0; attempt < 600; ++attempt) {
    // Starts from the whole file each time, so damage does not pile up. Of the 600 attempts 60 cut
    // the file short, 240 overwrite a byte anywhere and 300 change a digit in the description,
    // which can leave valid JSON with wrong counts or offsets.
    std::string damaged = whole;
    if (attempt % 10 == 0) {
      damaged.resize(random() % whole.size());
    } else if (attempt % 2 == 0) {
      damaged[random() % whole.size()] = random();
    } else {
      // The search may find its digit beyond the description, or none at all; the smaller of the
      // two places then falls back to the mark itself.
      damaged[std::min(whole.find_first_of("0123456789", random() % describedPart), describedPart)] =
          '0' + random() % 10;
    }
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(file, std::ios::binary) << damaged;
    try {
      SceneObject& object = SceneObject::Create("Flag");
      Model::Read("models/flag")->Instantiate(object);
      // Damage that gets past reading and instantiating must also survive posing, where wrong
      // indices would be followed.
      for (auto* renderer : object.GetComponentsInChildren<SkinnedMeshRenderer>()) renderer->BakeMesh();
    } catch (const DataError& error) {
      // Only this kind of error is caught, so any other exception fails the test. The message has
      // to begin with the file's name.
      EXPECT_THAT(error.what(), testing::StartsWith("models/flag.glb: "));
      ++refused;
    }
  }
  // Makes sure that the damage really bites: if nearly every file were accepted, the loop would
  // prove little.
  EXPECT_GT(refused, 100);
}

}  // namespace
