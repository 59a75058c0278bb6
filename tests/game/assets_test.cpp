/*
 * Checks the hand-written assets as a whole: scenes and prefabs must build, data assets must load,
 * and the component classes must be either placed in some scene or prefab or listed in the table
 * with a reason. The three tests get their files from one helper that walks a source folder, so a
 * new file is covered without being named here. The table works in both directions, so placing a
 * listed class calls for removing its entry, and adding a class that no file places calls for a
 * new one.
 */
#include "platform/data/types.h"
#include "platform/scene/scene_file.h"
#include "platform/storage/files.h"
#include "tests/support/test.h"

namespace {

/// The component classes that no scene or prefab names, and why.
const std::map<std::string, std::string> kPlacedByNone = {
    // Added by code where they are needed.
    {"KZ_FeedbackSystem_FeedBackManager", "made on first use, in whichever scene is open, and kept across loads"},
    {"AudioSource", "the audio manager adds a channel for each sound"},
    {"CanvasParticles", "a particle system on a canvas adds it to draw itself"},
    {"CapsuleCollider", "the mascara bends add one to each rider"},
    {"CharacterFaceGuideController", "the client adds one when she has none"},
    {"MaterialCloner", "making a texture paintable adds it"},
    {"PaintableTexture", "making a texture paintable adds it"},
    {"VipLevelCharacterData", "a VIP level adds it to her client"},
    {"VipCharacterEffectBase", "a VIP level adds the effect of her kind"},
    {"VipCharacterEffectMirelle", "a VIP level adds the effect of her kind"},
    // Bases: the scenes place their subclasses.
    {"Bar", "the base of the bar with a star"},
    {"BubbleItem", "the base of the request bubble's items"},
    {"KZ_Coinsystem_CounterUI", "the base of the coin counters"},
    {"KZ_Input_InputHandler", "the base of the pointer handlers"},
    {"KZ_Input_InputHandlerWithPlane", "the base of the handlers on a plane"},
    {"KZ_Guide_Guide", "the base of the guides"},
    {"KZ_UIComponents_LevelButton", "the base of the end-level buttons"},
    {"KZ_UIComponents_LoadCurrentProgressionButton", "the base of the buttons that reload the level"},
    {"KZ_UIComponents_LoadingScreenInitializer", "the base of the fake loading screen"},
    {"MiniGameBaseSkipLevelButton", "the base of the skip-level buttons"},
    {"UiDotsBarControl", "the base of the days and steps bars"},
    {"UpgradeChooseBarButton", "the base of the option buttons"},
    // Markers and classes that add nothing, or that nothing reads.
    {"BonePosition", "nothing reads it"},
    {"CurlingStateBar", "an element without behaviour of its own"},
    {"ExtensionEyelash", "its hooks do nothing"},
    {"KZ_UISystem_AnimatedUIElement", "an element that adds nothing"},
    {"LevelProgressionHelper", "a component without fields"},
    {"MascaraUpgradeBarSorter", "a marker without behaviour"},
    {"Painter", "a marker without behaviour"},
    {"PickedEyelashPosition", "nothing reads it"},
    {"SettedBoneRotations", "its initialisation does nothing, and nothing reads it"},
    {"SiliconToolMovementHandler", "a component without data or behaviour"},
    {"TickIcon", "a marker without behaviour"},
    {"UpgradeChooseBar", "a bar that adds nothing to its base"},
    {"LipCustomizable", "no other part of the game uses it"},
    {"PhysicsTimeSetter", "no other part of the game uses it"},
    // Alternatives to what the game uses.
    {"BarWithStarInTheEnd", "the level reward shows its stars without bars"},
    {"DecalPainter", "the tools paint with round painters"},
    {"Example_JoystickScript", "a demonstration of the joystick, which the game does not use"},
    {"KZ_CoinSystem_TextCounter", "the game's counters are coin counters"},
    {"KZ_Coinsystem_CoinCollectUi", "the reward screens fly their own coins to the counter"},
    {"KZ_DataControl_UserDataController", "the save store is used through its static front"},
    {"KZ_DragAndDrop_DragAndDropObject", "nothing is dragged and dropped"},
    {"KZ_DragAndDrop_DragAndDropObjectSelector", "nothing is dragged and dropped"},
    {"KZ_Execute_KeyPressedCallbackExecutor", "the game has no keys"},
    {"KZ_Execute_LoadcurrentProgressionWhenKeyPressed", "the game has no keys"},
    {"KZ_Extras_CenterTransform", "nothing is dragged and dropped"},
    {"KZ_FeedbackSystem_FeedBackText", "the praise uses the animated texts"},
    {"KZ_Mesh_ConvertToMeshRenderer", "no skinned model is ever frozen: those that stand still are made without bones"},
    {"KZ_Movement_BH_MoverInCameraDirectionWithInput",
     "the mover of a dragged and dropped object, and nothing is dragged and dropped"},
    {"KZ_SceneManagement_ScenePreparer", "no scene holds anything that is there only for looking at it alone"},
    {"KZ_UIComponents_Animation_ScaleAnim", "the screens grow by their transform"},
    {"KZ_UIComponents_BonusScaleButton", "the level reward doubles its coins for a video, without a sliding bonus"},
    {"KZ_UIComponents_NoThanksButton", "the reward screens have their own no-thanks buttons"},
    {"KZ_UIComponents_SliderUI", "the game has no slider"},
    {"KZ_UIComponents_UICoinEndLevelCounter", "the reward screens count their own coins"},
    {"KZ_UIComponents_UiEndLevelControl", "the reward screens hold back their own no-thanks buttons"},
    {"Slider", "the game has no slider"},
    {"StatesDataProvider", "the steps take their settings from the level's data"},
    {"UnlockScreenUiObject", "the unlock screen shows its progress with a progress bar"},
    {"PaintingEyelashBlendShapeTrigger", "the mascara bends the lashes through the riders that the bend set-up adds"},
};

/// The paths, without their ending, of the hand-written YAML files in `folder`.
std::vector<std::string> PathsIn(const std::string& folder) {
  // The asset sources lie beside the folder that holds the executable, so the test depends on
  // where the program is built and not on the directory it is started from.
  const std::filesystem::path root = ExecutableFolder().parent_path() / "asset-sources" / folder;
  std::vector<std::string> paths;
  // Goes through subfolders too, and takes a copy of the path of each entry. A folder that does
  // not exist makes the iterator throw before the check for an empty list is reached.
  for (std::filesystem::path file : std::filesystem::recursive_directory_iterator(root)) {
    // Turns root/test/Two.yaml into "test/Two": the path is made relative to the folder and loses
    // its last ending. Callers put the folder and the ending back when they need the file, or use
    // the result as an asset path.
    if (file.extension() == ".yaml") paths.push_back(file.lexically_relative(root).replace_extension());
  }
  // With no paths the loops of the tests would have nothing to check and would pass, so an empty
  // folder counts as a failure in itself.
  EXPECT_FALSE(paths.empty()) << root;
  return paths;
}

// FailureOf gives the text of a failure, or an empty string when there is none. Comparing with the
// empty string prints the fault and still goes on to the other files, so one run lists all the
// broken ones.
TEST(Assets, EverySceneAndPrefabBuildsAndLinks) {
  const Stage stage;
  for (const std::string folder : {"scenes", "prefabs"}) {
    for (const std::string& path : PathsIn(folder)) {
      EXPECT_EQ(FailureOf([&] { CheckSceneFile(Assets::Yaml(folder + "/" + path + ".yaml")); }), "");
    }
  }
}

// First gathers the class of every component in the scenes and prefabs, then holds each registered
// class against that set and the table. The two must disagree: a class that is placed and listed
// fails as "placed after all", one that is neither fails as "placed nowhere".
TEST(Assets, EveryComponentIsPlaced) {
  const Stage stage;
  std::set<std::string> placed;
  for (const std::string folder : {"scenes", "prefabs"}) {
    for (const std::string& path : PathsIn(folder)) {
      // The callback gets the objects of the file as it is checked. Nothing catches a failure
      // here, so a file that does not build ends this test, while the test of the scenes and
      // prefabs reports it by name and goes on.
      CheckSceneFile(Assets::Yaml(folder + "/" + path + ".yaml"), [&](const SceneObject& object) {
        // Takes the class of the object itself and not of the pointer, so a placed subclass does
        // not count for its base. That is why base classes need entries of their own in the table.
        for (const Component* component : object.Components()) placed.insert(Types::NameOf(typeid(*component)));
      });
    }
  }
  // Goes by the registered names and not by the table, so an entry is looked at only if a class of
  // that name is registered.
  for (const std::string& name : Types::ComponentNames()) {
    // With "Slider" listed and placed nowhere, both sides are false and the check passes. Once a
    // scene places it, the left side turns true and the message asks for the entry to go.
    EXPECT_EQ(placed.contains(name), !kPlacedByNone.contains(name))
        << name << (placed.contains(name) ? " is placed after all" : " is placed nowhere");
  }
}

// Loading as the base class DataAsset is enough, since the test asks only whether an asset loads
// and not what it holds.
TEST(Assets, EveryDataAssetLoads) {
  const Stage stage;
  // A data file comes in two forms. With an "assets" member it holds several assets, loaded one by
  // one as path and key, such as "test/funnels#Control"; without one the file is itself a single
  // asset, loaded by its path.
  const auto loadAllIn = [](const std::string& path) {
    const DataNode* members = Assets::Yaml("data/" + path + ".yaml").Find("assets");
    // The cast to void drops the loaded asset and gives this return the same type as the lambda's
    // plain end, which the deduced return type requires.
    if (!members) return void(Assets::Load<const DataAsset>(path));
    for (const auto& member : members->Entries()) Assets::Load<const DataAsset>(path + "#" + member.key);
  };
  // A failure ends the loading of its own file, so later members of that file are not tried, but
  // the remaining files are.
  for (const std::string& path : PathsIn("data")) EXPECT_EQ(FailureOf([&] { loadAllIn(path); }), "");
}

}  // namespace
