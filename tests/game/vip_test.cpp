/*
 * Compares the salon's furniture before and after PrepareForMirelle swaps its materials, and
 * follows the tide that the swapped ones show. The first test goes through twelve generated
 * prefabs, the second through one couch over time. In both, the effect depends on
 * PrepareForMirelle having been called.
 */
#include <fmt/core.h>

#include "game/vip/environment_items.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_file.h"
#include "tests/support/test.h"

namespace {

/// The lists are written by hand and the models are generated, so a new finish on a model would shift them.
TEST(EnvironmentItems, EveryLookOfTheSalonHasMirellesMaterialsSlotForSlot) {
  Stage stage;
  // Instantiate is given no scene, so an empty one is made active to receive the prefabs.
  stage.Load("[]").MakeActive();
  for (const char* category : {"couch", "decor", "walls"}) {
    for (int look = 0; look < 4; ++look) {
      const std::string path = fmt::format("store/items/salon_{}_{}", category, look);
      auto& item = *Ref(Assets::Load<const Prefab>(path)->Instantiate().GetComponentInChildren<EnvironmentItem>());
      // A copy, taken before the swap, as the renderer's own list is about to change.
      const Renderer::Materials dry = item.meshRenderer->SharedMaterials();
      // The sizes are asserted before the loop uses one index for both lists.
      ASSERT_EQ(item.GetEnvironmentMaterialsData(VipLevelType::Mirelle)->materials.size(), dry.size()) << path;
      item.PrepareForMirelle();
      for (int slot = 0; slot < std::ssize(dry); ++slot) {
        const Material& wet = *item.meshRenderer->SharedMaterial(slot);
        SCOPED_TRACE(path + " " + dry[slot]->name);
        EXPECT_EQ(wet.blend, dry[slot]->blend);
        EXPECT_EQ(wet.Surface(), dry[slot]->Surface());
        // A material counts as unlit by its keyword or by its shader, since the wet one may need
        // another shader for its effect.
        EXPECT_EQ(wet.HasKeyword("UNLIT") || wet.ShaderName() == "Unlit", dry[slot]->ShaderName() == "Unlit");
      }
    }
  }
}

TEST(EnvironmentItems, TheTideMovesOnlyMaterialsThatHaveItAndStaysInItsRange) {
  Stage stage;
  stage.Load("[{prefab: store/items/salon_couch_0}]");
  auto& item = stage.Get<EnvironmentItem>("Body");
  const auto tide = [&] { return item.GetVector("_VColorBlendOffset").y; };
  item.ChangeMirelleEffect(1, 0);
  // The dry material has no such vector, so it reads as 0 and the call changes nothing.
  EXPECT_EQ(tide(), 0);

  item.PrepareForMirelle();
  item.ChangeMirelleEffect(0.5f, 0);
  // The tide runs from -3 at 0 to -0.6 at 1, so 0.5 gives -3 + 1.2 = -1.8.
  EXPECT_FLOAT_EQ(tide(), -1.8f);
  // 7 is cut to 1, and the move takes 2 seconds: near -1.2 after the first, and at -0.6 once they
  // are over.
  item.ChangeMirelleEffect(7, 2);
  stage.RunFor(1);
  EXPECT_THAT(tide(), testing::AllOf(testing::Gt(-1.7f), testing::Lt(-0.7f)));
  stage.RunFor(1.1f);
  EXPECT_FLOAT_EQ(tide(), -0.6f);
  // The asset keeps its -3, so the item must have changed a copy of its own.
  EXPECT_EQ(Assets::Load<const Material>("materials/tide#Solid")->GetVector("_VColorBlendOffset").y, -3);
}

}  // namespace
