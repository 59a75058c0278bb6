/*
 * Tests the bars of the make-up screens: choosing options, locks that a video opens, the dots of
 * the steps, the tool's progress and the round bar with stars. The choose bar is worked by taps
 * and swipes of a simulated player, with a small receiver in the scene that records the picks. The
 * other bars are driven through their static signals or direct calls, and their state is read from
 * the scene's objects afterwards. A last test checks the pixels of a tinted glitter texture.
 */
#include "framework/events/events.h"
#include "game/screens/choose_bar.h"
#include "game/screens/make_up_bars.h"
#include "game/screens/round_bar.h"
#include "game/screens/steps_bar.h"
#include "game/screens/tool_progress_bar.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/player.h"

namespace {

using testing::ElementsAre;

// Stands in the scene as the bar's listener and keeps the picked ids in order, repeats included,
// so a test can compare the whole course at once.
class PickList : public ChooseObjectReceiver<EyelashUIChooseBarControl> {
 public:
  void OnObjectSelected(int id) override { picks.push_back(id); }

  std::vector<int> picks;
};

// The receiver is put into the scene and given two frames before the bar is shown, so it is there
// when the first pick can come. The scene owns it, so the reference is good only as long as the
// player's scene is.
PickList& OpenChooseBar(Player& player) {
  PickList& receiver = SceneObject::Create("Receiver").AddComponent<PickList>();
  player.Step(2);
  KZ_Events_ShowUIItemEvent::Send("bar");
  player.Wait(0.5f);
  return receiver;
}

// An option is lit when its outline is not fully transparent. Collecting all of them, and not just
// the first, shows that lighting one puts out the one before.
std::vector<std::string> LitOptions() {
  std::vector<std::string> lit;
  for (const auto* button : Scene::FindComponents<ChooseBarButtonBase>()) {
    if (button->outline->color.a > 0) lit.push_back(button->Owner().name);
  }
  return lit;
}

/// "x" for a full dot, "/" for a half one.
std::string Dots(const UiDotsBarControl& bar) {
  // The full picture is asked first, so a dot with both pictures active counts as full; one with
  // neither is a full stop. Three dots of which the first is done and the second begun read "x/.".
  std::string dots;
  for (const auto& dot : bar.uiDotsBarElements) dots += dot->full->IsActive() ? 'x' : dot->half->IsActive() ? '/' : '.';
  return dots;
}

// The first course, in another process, has videos: closing one leaves the option locked and
// watching one opens and picks it. The second has none ready: the day's option then shows no lock
// and can be picked freely, while the option that needs a video cannot be pressed.
TEST(ChooseBar, OnlyAWatchedVideoOpensALockedOptionAndItStaysOpen) {
  InAnotherProcess([] {
    Player player({.alone = "test/Bars"});
    const PickList& receiver = OpenChooseBar(player);
    EXPECT_EQ(player.Get<Text>("Later/LockText").text, "UNLOCK ON DAY 3");
    EXPECT_EQ(player.Get<Text>("Video/LockText").text, "");
    player.TapOn("Open");
    player.TapOn("Later");
    player.CloseVideo();
    player.Shot("locked");
    EXPECT_THAT(LitOptions(), ElementsAre("Open"));
    player.TapOn("Later");
    player.WatchVideo();
    EXPECT_THAT(LitOptions(), ElementsAre("Later"));
    // Last is tapped only after the row has been dragged along. The drag starts on Red and must
    // not pick it, which is why the ids are just 1, 2 and 6.
    player.Swipe(player.Find("Red").Position(), player.Find("Open").Position());
    player.TapOn("Last");
    EXPECT_THAT(receiver.picks, ElementsAre(1, 2, 6));
  });

  Player player({.alone = "test/Bars", .publisher = [](auto& settings) { settings.rewardedReady = false; }});
  PickList& receiver = OpenChooseBar(player);
  player.Shot("no-video-ready");
  EXPECT_FALSE(player.Sees("Later/Lock"));
  EXPECT_FALSE(player.CanPress("Video"));
  player.TapOn("Later");
  // A receiver that is switched off gets no picks, so the tap on Open leaves the list at 2.
  receiver.SetEnabled(false);
  player.TapOn("Open");
  EXPECT_THAT(receiver.picks, ElementsAre(2));
}

TEST(ChooseBar, ADayLocksLabelLiesWithinItsCard) {
  Player player({.alone = "test/Bars"});
  OpenChooseBar(player);
  const Rect card = player.Get<RectTransform>("Later").ScreenRect();
  const Rect label = player.Get<RectTransform>("Later/LockText").ScreenRect();
  // Both rectangles are upright, so two opposite corners inside the card mean that the whole label
  // is.
  EXPECT_TRUE(card.Contains(label.min) && card.Contains(label.max));
  // Shrunk a little at most, however long the day's number.
  auto& text = player.Get<Text>("Later/LockText");
  for (const char* day : {"3", "12"}) {
    text.text = std::string("UNLOCK ON DAY ") + day;
    // Compares the size the text is really set in with the size it asks for; a label that had to
    // shrink to three quarters or less would be hard to read.
    EXPECT_GT(text.Typeset().size, 0.75f * text.size) << text.text;
  }
}

TEST(Bars, StepsBeginAndEndApartAndNeverPassTheLastDot) {
  Player player({.alone = "test/Bars"});
  const auto& bar = player.Get<EyelashStateBar>("StepsBar");
  // One dot for each step of the treatment, so three here; the states themselves may repeat.
  EyelashStateBar::Init.Emit(std::vector(3, VelmoraStates::CurlingState));
  using enum UiDotBarStep;
  // Begun steps run ahead of finished ones. InProgress half-fills the next empty dot and does
  // nothing when none is left; Finish fills the first dot that is not full; NotStarted changes
  // nothing. So "//." becomes "x/." by a Finish, and "x//" stays as it is at a further InProgress.
  const std::pair<UiDotBarStep, std::string> kCourse[] = {{InProgress, "/.."}, {InProgress, "//."}, {Finish, "x/."},
                                                          {NotStarted, "x/."}, {InProgress, "x//"}, {InProgress, "x//"},
                                                          {Finish, "xx/"},     {Finish, "xxx"}};
  for (const auto& [step, dots] : kCourse) {
    EyelashStateBar::SetStateStep.Emit(step);
    EXPECT_EQ(Dots(bar), dots);
  }
  // All three dots are full by now, so one more Finish has no dot to fill and reports an error
  // instead.
  ExpectError("index >= uiDotsBarElements.Count");
  EyelashStateBar::SetStateStep.Emit(Finish);
}

TEST(Bars, ALongTreatmentFitsAndAResetEmptiesTheProgressAtOnce) {
  Player player({.alone = "test/Bars"});
  EyelashStateBar::Init.Emit(std::vector(12, VelmoraStates::CurlingState));
  for (const auto step : {UiDotBarStep::InProgress, UiDotBarStep::Finish, UiDotBarStep::InProgress}) {
    EyelashStateBar::SetStateStep.Emit(step);
  }
  KZ_Events_ShowUIItemEvent::Send(ToolProgressBar::kId);
  KZ_Events_UI_ProgressBarFillEvent::Send(ToolProgressBar::kId, 0.6f, 0);
  player.Wait(1);
  player.Shot("bars");
  const Rect room = player.Get<RectTransform>("StepsBar").ScreenRect();
  // With twelve steps the dots must still end inside the bar's own rectangle; the upper right
  // corner is the one that a row too long would push out.
  for (const auto& dot : player.Get<EyelashStateBar>("StepsBar").uiDotsBarElements) {
    EXPECT_TRUE(room.Contains(dot->GetRectTransform().ScreenRect().max));
  }
  EXPECT_NEAR(ToolProgressBar::CurrentProgress, 0.6f, 0.01f);
  // The progress must be zero straight away: no frame is stepped between the reset and the check.
  ToolProgressBar::ResetAction.Emit();
  EXPECT_EQ(ToolProgressBar::CurrentProgress, 0);
}

TEST(Bars, ARoundBarRoundsHalvesUpAndGainsOneStarAnUpdate) {
  Stage stage;
  stage.Load(R"(
- name: Bar
  rect: {size: [200, 20]}
  components:
    Image: {}
    Text: {}
    Animator: {graph: {states: [{name: ProgressBar1Star}, {name: ProgressBar2star}, {name: ProgressBar3star}]}}
    RoundBarControlWithStarsSystem: {FullBarImage: Fill, BarImage: ., text: .}
  children: [{name: Fill, rect: {}, components: {Image: {}}}]
)");
  auto& bar = stage.Get<RoundBarControlWithStarsSystem>("Bar");
  bar.SetUp(100, true);
  // The same 96 of 100 is good for three stars, but a single update adds only one. The fourth
  // update shows that the count stops at three.
  for (const int stars : {1, 2, 3, 3}) {
    bar.SetCurrentTime(96);
    EXPECT_EQ(bar.GetNumberOfStars(), stars);
  }
  // 48.5 percent reads "49%". The fill is moved left by the missing part of the bar's width: 51.5
  // percent of 200 is 103.
  bar.SetCurrentTime(48.5f);
  EXPECT_EQ(bar.text->text, "49%");
  EXPECT_FLOAT_EQ(stage.Find("Fill").LocalPosition().x, -103);
}

TEST(Glitter, ItsTextureIsTintedAtTheFacesSize) {
  // White times the tint gives the tint itself: 0.2 of 255 is 51 and 0.6 of 255 is 153. Reading
  // the farthest pixel shows that the tint covers the full 1024 by 1024.
  const Bitmap tinted = GlitterSelectionReceiver::GetTexture(*Texture::White(), {1, 0.2f, 0, 0.6f})->Pixels();
  ASSERT_EQ(tinted.Size(), glm::ivec2(1024));
  EXPECT_EQ(tinted.At(1023, 1023), Pixel(255, 51, 0, 153));
}

}  // namespace
