/*
 * Paints on a cloth with brushes moved through a scene and reads the colours back from its
 * texture. A shared fixture sets up the cloth, an unpainted second flag and a brush; tests move
 * the brush, which steps the stage, and then sample the cloth. Brush settings changed between
 * moves show from the next step on. The last tests do without the fixture and check the texture,
 * mesh and material helpers on their own.
 */
#include "framework/core/materials.h"
#include "framework/core/mesh_converter.h"
#include "framework/core/textures.h"
#include "platform/paint/painters.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "tests/support/matchers.h"
#include "tests/support/test.h"
#include "tests/support/test_model.h"

namespace {

using Textures = KZ_Renderer_Texture_TextureUtility;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class Painting : public testing::Test {
 protected:
  // The model file is added first because the scene names it. The step at the end runs while the
  // brush is still at z = 9, far from the cloth.
  Painting() {
    AddFlagModel();
    stage.Load(R"(
- name: Flag
  model: models/flag
  overrides: {Cloth: {components: {MaterialCloner: {}, PaintableTexture: {size: 200, group: 3}}}}
- {name: Other, model: models/flag}
- name: Brush
  position: [0, 0, 9]
  scale: 0.5
  components: {HitNearby: {longestStroke: 2}, SpherePainter: {target: Flag/Cloth, radius: 0.4, hardness: 30, color: "#FF0000"}}
- {name: Mirror, active: false, components: {PaintMirror: {}}}
)");
    stage.Step();
  }

  SpherePainter& Painter() { return stage.Get<SpherePainter>("Brush"); }
  PaintableTexture& Paintable() { return stage.Get<PaintableTexture>("Flag/Cloth"); }
  // Moves the brush before stepping, since painting happens in the step. With one frame per call
  // the brush jumps, so the stroke itself has to fill the way between two places.
  void BrushAt(Vec3 position, int frames = 1) {
    stage.Find("Brush").SetPosition(position);
    stage.Step(frames);
  }
  /// The colour at a point of the cloth at rest.
  Color At(float x, float y) {
    // The halves of the cloth lie apart in the texture: x from -1 to 0 maps to 0 to 0.4, and x
    // from 0 to 1 maps to 0.6 to 1. Rows run downwards, so the point (0.5, 0.5) is sampled at
    // (0.8, 0.25).
    return Paintable().Current()->Pixels().Sample({x < 0 ? 0.4f + 0.4f * x : 0.6f + 0.4f * x, (1 - y) / 2});
  }

  Stage stage;
};

TEST_F(Painting, AQuickStrokeLeavesNoGapOrSeamAndStaysWithinItsRadius) {
  BrushAt({-0.7f, 0.5f, 0});
  BrushAt({0.7f, 0.5f, 0});
  // The brush's scale of 0.5 halves its radius of 0.4 to 0.2, so the points 0.22 above and below
  // the stroke stay clear. The points at -0.0001 and 0 are neighbours on the cloth but lie on
  // either side of the gap in the texture.
  for (const float x : {-0.8f, -0.4f, -0.0001f, 0.0f, 0.3f, 0.8f}) EXPECT_THAT(At(x, 0.55f), IsNear(kRed)) << x;
  for (const Vec2 point : {Vec2(0, 0.72f), {0, 0.28f}, {0.95f, 0.5f}, {0, -0.5f}}) EXPECT_EQ(At(point.x, point.y).a, 0);
  // Both flags come from one model, so a picture here would mean that the paint went into the
  // material they share.
  EXPECT_EQ(stage.Get<Renderer>("Other/Cloth").SharedMaterial()->GetTexture("_MainTex"), nullptr);

  stage.Get<HitNearby>("Brush").SetEnabled(false);
  stage.Get<HitNearby>("Brush").SetEnabled(true);
  BrushAt({0.7f, -0.5f, 0});
  EXPECT_EQ(At(0.7f, 0).a, 0) << "a brush that was lifted begins a new stroke";
}

// What a renderer will be painted with is drawn ahead by its kind.
TEST_F(Painting, PaintsOnATextureOfTheKindThatIsDrawnAhead) {
  const Texture& painted = *Paintable().Current();
  EXPECT_EQ(painted.GetKind(), PaintableTexture::KindPaintedAt(painted.Size()));
}

TEST_F(Painting, FollowsThePoseAndTheMirror) {
  // Shape 0 lifts the cloth by 1, so a brush at y = 0.5 touches what lies at y = -0.5 at rest.
  stage.Get<SkinnedMeshRenderer>("Flag/Cloth").SetBlendShapeWeight(0, 100);
  stage.Find("Mirror").SetActive(true);
  BrushAt({0.5f, 0.5f, 0});
  EXPECT_THAT(At(0.5f, -0.5f), IsNear(kRed));
  EXPECT_THAT(At(-0.5f, -0.5f), IsNear(kRed));
  EXPECT_EQ(At(0.5f, 0.5f).a, 0);
}

TEST_F(Painting, RubbingRevealsTheLookAndNothingOutsideIt) {
  Bitmap look(200, 200);
  // The first 100 rows are the upper half. The brush's colour times the look gives (0.5, 1, 0),
  // and the look's alpha of 0.8 times the opacity of 0.1 gives 0.08 after one frame.
  std::fill_n(look.Data(), 200 * 100, ToPixel({1, 1, 0, 0.8f}));
  Painter().texture = std::make_shared<Texture>(look);
  Painter().color = {0.5f, 1, 1};
  Painter().radius = 10;
  Painter().opacity = 0.1f;
  BrushAt(Vec3(0));
  EXPECT_THAT(At(0.5f, 0.5f), IsNear(Color{0.5f, 1, 0, 0.08f})) << "faint, and not darkened by the clear ground";
  stage.RunFor(1);
  EXPECT_THAT(At(0.5f, 0.5f), IsNear(Color{0.5f, 1, 0, 0.8f}));
  EXPECT_EQ(At(0.5f, -0.5f).a, 0);

  // Alpha has built up to the look's own 0.8 and goes no further, so another step must not count
  // as a change to the texture.
  const int version = Paintable().Current()->Version();
  stage.Step();
  EXPECT_EQ(Paintable().Current()->Version(), version);

  Painter().texture = nullptr;
  Painter().color = kBlue;
  // With alpha kept, the new colour shows only where paint already lies: the upper half turns blue
  // at 0.8 and the clear lower half stays clear.
  Painter().keepAlpha = true;
  stage.RunFor(1);
  EXPECT_THAT(At(0.5f, 0.5f), IsNear(kBlue.WithAlpha(0.8f)));
  EXPECT_EQ(At(0.5f, -0.5f).a, 0);
}

TEST_F(Painting, WithoutATargetPaintsOnlyItsGroupAndADecalOnlyItsStamp) {
  Painter().target = nullptr;
  BrushAt({0.5f, 0, 0});
  EXPECT_EQ(At(0.5f, 0).a, 0);

  Bitmap upperHalf(8, 8);
  std::fill_n(upperHalf.Data(), 8 * 4, ToPixel(kWhite));
  auto& decal = stage.Find("Brush").AddComponent<DecalPainter>();
  decal.stamp = std::make_shared<Texture>(upperHalf);
  decal.radius = 1;
  // The cloth is in group 3. The sphere painter was not given that group, so it left the cloth
  // alone once it had no target.
  decal.group = 3;
  stage.Step();
  EXPECT_GT(At(0.5f, 0.2f).a, 0.9f);
  EXPECT_EQ(At(0.5f, -0.2f).a, 0);
}

TEST_F(Painting, ABakedCopyStaysInTheSlotAndAnythingElseIsUndone) {
  const std::shared_ptr<Material> material = Paintable().GetMaterial();
  BrushAt({0.5f, 0, 0});
  const std::shared_ptr<Texture> baked = Textures::ToTexture2D(*Paintable().Current());
  Paintable().Destroy();
  material->SetTexture("_MainTex", baked);
  // The step gives the removal time to happen. By then the slot holds the baked texture and no
  // longer the painted one, so it must be left as it is.
  BrushAt({0, 0, 9});
  EXPECT_EQ(material->GetTexture("_MainTex"), baked);

  // The new paintable starts from the baked picture, so the first spot is still red, but it paints
  // a copy: removing it puts the baked texture itself back.
  Painter().target = KZ_Renderer_Material_PaintableSetUpHelper::SetUp(stage.Find("Flag/Cloth"), 0, "_MainTex", true);
  BrushAt({-0.5f, 0, 0});
  EXPECT_THAT(At(0.5f, 0), IsNear(kRed));
  EXPECT_THAT(At(-0.5f, 0), IsNear(kRed));
  Paintable().DestroyImmediately();
  EXPECT_EQ(material->GetTexture("_MainTex"), baked);
}

TEST_F(Painting, AChangedMaterialIsPaintedFromItsOwnTextureAndIsNotSpoilt) {
  const auto silk = std::make_shared<Material>();
  const auto weave = std::make_shared<Texture>(Bitmap(64, 64, kBlue));
  silk->SetTexture("_BaseMap", weave);
  KZ_Renderer_Material_PaintableSetUpHelper::ChangeMaterial(Paintable(), 0, silk, 0, "_BaseMap");
  BrushAt({0.5f, 0, 0});
  // The size comes from the weave, 64 by 64, and not from the 200 set on the component.
  EXPECT_EQ(Paintable().GetMaterial()->GetTexture("_BaseMap")->Size(), weave->Size());
  EXPECT_THAT(At(0.5f, 0), IsNear(kRed));
  EXPECT_THAT(At(-0.5f, 0), IsNear(kBlue));
  EXPECT_EQ(silk->GetTexture("_BaseMap"), weave);
}

TEST(RendererUtilities, TexturesCombinePixelByPixel) {
  const Texture first(Bitmap(2, 2, {0.8f, 0.4f, 0}));
  const Texture second(Bitmap(4, 4, {0.4f, 0.5f, 1}));
  const Texture mask(Bitmap(2, 2, {0.25f, 1, 1}));
  // The inputs differ in size and are still combined. Red adds up to 0.8 + 0.4 = 1.2, which is
  // held at 1.
  EXPECT_THAT(ToColor(Textures::Sum(first, second)->Pixels().At(1, 1)), IsNear(Color{1, 0.9f, 1}));
  EXPECT_THAT(ToColor(Textures::Multiply(first, second)->Pixels().At(1, 1)), IsNear(Color{0.32f, 0.2f, 0}));
  // The mask's red is the share of the second texture: 0.8 * 0.75 + 0.4 * 0.25 = 0.7. Its green
  // and blue, both 1, have no say.
  EXPECT_THAT(ToColor(Textures::Mask(first, mask, second)->Pixels().At(1, 1)), IsNear(Color{0.7f, 0.425f, 0.25f}));
}

TEST(RendererUtilities, AConvertedMeshStandsWhereTheSkinnedOneStood) {
  Stage stage;
  AddFlagModel();
  stage.Load(R"(
- {name: Flag, model: models/flag, components: {KZ_Mesh_ConvertToMeshRenderer: {}},
   overrides: {Cloth: {tag: Soft, scale: 2, position: [3, 0, 0], components: {SkinnedMeshRenderer: {weights: [100]}}}}}
)");
  auto& converter = stage.Get<KZ_Mesh_ConvertToMeshRenderer>("Flag");
  converter.CollectChildSkinnedMeshRenderers();
  converter.ConvertChildren();
  const auto renderers = stage.Find("Flag").GetComponentsInChildren<MeshRenderer>();
  ASSERT_EQ(renderers.size(), 1);
  // The corner rests at (-1, 1, 0) and shape 0 at full weight lifts it by 1. The scale and
  // position of Cloth do not show, because bones place a skinned mesh; the converted one must make
  // up for them.
  EXPECT_THAT(renderers[0]->Owner().TransformPoint(renderers[0]->mesh->Data().positions[0]), IsNear(Vec3(-1, 2, 0)));
  EXPECT_EQ(renderers[0]->Owner().tag, "Soft");
  EXPECT_EQ(renderers[0]->SharedMaterial()->name, "Fabric");
}

TEST(RendererUtilities, AMaterialPulsesUntilStopped) {
  Stage stage;
  stage.Load(R"(
- name: Lamp
  components:
    MeshRenderer: {materials: [{colors: {_Color: "#0000FF"}}]}
    KZ_Renderer_Material_MaterialAnimator: {executeTime: Start, execute: true, emission: true}
)");
  // Looks the material up again at each call, so it reads whichever one the renderer holds at that
  // moment.
  const auto color = [&](const char* name) { return stage.Get<Renderer>("Lamp").SharedMaterial()->GetColor(name); };
  stage.RunFor(0.4f);
  EXPECT_EQ(color("_Color"), kWhite);
  EXPECT_EQ(color("_EmissionColor"), kRed);
  stage.RunFor(0.45f);
  EXPECT_EQ(color("_Color"), kBlue);
  stage.RunFor(0.2f);
  // Stopped in the middle of a pulse, at about 1.05 seconds, the lamp must go back to its own blue
  // and lose the emission.
  stage.Get<KZ_Renderer_Material_MaterialAnimator>("Lamp").StopAnimation();
  stage.RunFor(0.1f);
  EXPECT_EQ(color("_Color"), kBlue);
  EXPECT_EQ(color("_EmissionColor"), kBlack);
}

}  // namespace
