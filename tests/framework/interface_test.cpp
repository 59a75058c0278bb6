/*
 * Drives the interface as a player and the game's events would: screens and elements, buttons,
 * bars, coins, guides, feedback and the fader. Most tests build a canvas with the usual managers
 * around a few objects written as text, then send events or tap pixels, let time pass and read the
 * result from the components. The managers are singletons, so the tests reach them through
 * Instance() or through events and not by holding on to them. Several tests slow or stop the game
 * clock to tell the two kinds of time apart.
 */
#include <climits>

#include "framework/core/fader.h"
#include "framework/events/events.h"
#include "framework/services/feedback.h"
#include "framework/ui/animations.h"
#include "framework/ui/coins.h"
#include "framework/ui/guide_ui.h"
#include "framework/ui/progress_bar.h"
#include "framework/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/pointer.h"

namespace {

const Vec2 kMiddle(270, 480);

/// A stage with the managers that the interface leans on, and a managed canvas with `children`.
class InterfaceStage : public Stage {
 public:
  // `children` is put inside the braces of the canvas entry and must be a bracketed list, "[]"
  // when empty. `besides` follows as further roots, each starting with a dash at the line's
  // beginning.
  explicit InterfaceStage(const std::string& children, const std::string& besides = "") {
    Load(R"(
- {name: Camera, tag: MainCamera, position: [0, 0, -2], components: {Camera: {}}}
- {name: Input, components: {KZ_Input_InputManager: {}}}
- {name: Coins, components: {KZ_Coinsystem_CoinManager: {}}}
- {name: Audio, components: {KZ_Audio_Manager: {audioDatas: AudioData}}}
- {name: Canvas, rect: {}, components: {Canvas: {}, KZ_UISystem_UIManager: {}}, children: )" +
         children + "}\n" + besides);
    // One frame lets the managers start before a test sends them events; the start screen, for
    // example, is open by then.
    Step();
  }
};

int Wallet() { return KZ_Coinsystem_CoinManager::Instance().TotalCoins(); }

TEST(UiManager, OpensScreensByCodeAndElementsById) {
  InterfaceStage stage(R"([
    {name: Start, active: false, components: {KZ_UISystem_UIScreen: {screenCode: Start}}},
    {name: Play, active: false, components: {KZ_UISystem_UIScreen: {screenCode: GamePlay}}},
    {name: A, active: false, components: {KZ_UISystem_UIElement: {id: twin}}},
    {name: B, active: false, components: {KZ_UISystem_UIElement: {id: twin}}}])");
  EXPECT_TRUE(stage.Find("Start").IsActive());
  KZ_Events_UI_SetScreenEvent::Send(ScreenCode::GamePlay);
  EXPECT_TRUE(!stage.Find("Start").IsActive() && stage.Find("Play").IsActive());

  // While both twins are hidden the lookup finds neither. Showing the shared id opens both, and
  // the lookup then answers with the later one.
  EXPECT_FALSE(KZ_Events_GetUIElement::Send("twin").uiElement);
  KZ_Events_ShowUIItemEvent::Send("twin");
  EXPECT_EQ(KZ_Events_GetUIElement::Send("twin").uiElement->Owner().name, "B");
  KZ_Events_HideUIItemEvent::Send("twin");
  // Hiding takes effect in the next frame, even for elements without an animation.
  EXPECT_TRUE(stage.Find("A").IsActive());
  stage.Step();
  EXPECT_FALSE(stage.Find("A").IsActive() || stage.Find("B").IsActive());

  ExpectError("Can't find ui element with id : nobody");
  KZ_Events_UI_SetActiveUIElementEvent::Send("nobody", true);
  ExpectError("Can't find screen with id : ToolShelf");
  EXPECT_FALSE(KZ_UISystem_UIManager::Instance().GetScreen(ScreenCode::ToolShelf));
}

TEST(UiElement, EndsUpWholeHoweverShowsAndHidesFollowEachOther) {
  InterfaceStage stage(R"([{name: Screen, active: false, rect: {}, children: [
    {name: Panel, active: false, rect: {at: [0, 100]}, scale: 2,
     components: {KZ_UISystem_UIElement: {}, KZ_UIComponents_Animation_FadeAnim: {},
                  KZ_UIComponents_Animation_MoveAtOpenAnim: {startPosition: [0, -900], activationDelay: 0.2},
                  KZ_UIComponents_Animation_ScaleAnim: {}, KZ_UIComponents_Animation_TransformScale: {makeAuto: true}}}]}])");
  auto& panel = stage.Get<KZ_UISystem_UIElement>("Panel");
  // One second outlasts the animations. The values are those the panel was laid out with, so this
  // catches an interrupted animation that took a halfway value for the resting one.
  const auto settlesWhole = [&] {
    stage.RunFor(1);
    return panel.Owner().IsActive() && panel.Owner().LocalScale() == Vec3(2) &&
           panel.GetRectTransform().AnchoredPosition() == Vec2(0, 100) && panel.GetRectTransform().size == Vec2(100) &&
           stage.Get<CanvasGroup>("Panel").alpha == 1;
  };
  EXPECT_EQ(panel.Hide(), 0);
  // The time returned is the 0.2 s delay of the move plus 0.5 s of animation. Hiding what is
  // hidden and showing what is already on its way take no time, hence the zeros around it.
  EXPECT_FLOAT_EQ(panel.Show(), 0.7f);
  EXPECT_EQ(panel.Show(), 0);
  stage.Find("Screen").SetActive(true);
  // At 0.15 s the delay of 0.2 s is still running, and the panel must already wait at its start
  // position and not flash up at its final place.
  stage.RunFor(0.15f);
  EXPECT_EQ(panel.GetRectTransform().AnchoredPosition().y, -900);
  EXPECT_TRUE(settlesWhole()) << "shown before its screen had ever opened";

  // A hide takes 0.5 s, so the first two pauses break into it, while after 0.6 s the panel is
  // inactive and has to be opened afresh.
  for (const float pause : {0.0f, 0.3f, 0.6f}) {
    EXPECT_EQ(panel.Hide(), 0.5f);
    stage.RunFor(pause);
    EXPECT_EQ(panel.Owner().IsActive(), pause < 0.5f);
    panel.Show();
    EXPECT_TRUE(settlesWhole()) << "shown " << pause << " s after a hide";
  }
  // Closing and reopening the parent within one frame cuts short whatever the panel was doing.
  stage.Find("Screen").SetActive(false);
  stage.Find("Screen").SetActive(true);
  EXPECT_TRUE(settlesWhole()) << "its screen opened again";
  panel.Hide();
  panel.ShowImmediate();
  EXPECT_TRUE(settlesWhole());
}

TEST(UiButton, AnswersClicksUntilItBeginsToHide) {
  InterfaceStage stage(R"([{name: Okay, rect: {}, components: {Button: {}, KZ_UIComponents_UIButton: {id: okay},
                                                               KZ_UIComponents_Animation_FadeAnim: {}}}])");
  std::vector<std::string> clicked;
  KZ_UIComponents_UIButton::ButtonClicked.Connect([&](const std::string& id) { clicked.push_back(id); });
  KZ_Events_ShowUIItemEvent::Send("okay");
  TapPointer(stage, kMiddle);
  KZ_Events_HideUIItemEvent::Send("okay");
  // The hide has only just begun and the fade keeps the button on screen, but this tap must no
  // longer count.
  TapPointer(stage, kMiddle);
  EXPECT_THAT(clicked, testing::ElementsAre("okay"));
}

TEST(UiMask, ShowsOnlyOutsideItsMask) {
  Stage stage({.display = Display::OffScreen});
  stage.Load(R"([{name: Canvas, components: {Canvas: {}}, children: [{name: Hole, rect: {}, components: {Mask: {}},
                  children: [{name: Veil, rect: {size: 400}, components: {UIMask: {}}}]}]}])");
  stage.Step();
  const Bitmap picture = stage.Screenshot();
  // The hole is 100 wide around x = 270 and ends at 320. The veil reaches from 70 to 470, so it is
  // cut out at 270 and seen at 330.
  EXPECT_EQ(ToColor(picture.At(270, 480)), kBlack);
  EXPECT_EQ(ToColor(picture.At(330, 480)), kWhite);
}

TEST(ProgressBar, EasesToItsTargetAndReportsEachArrivalOnce) {
  InterfaceStage stage(R"([{name: Bar, rect: {}, components: {Image: {}, KZ_UIComponents_ProgressBar: {id: bar,
      fillData: [{fillImage: ., remap: true, remapMax: 3, loop: true, setHandle: true, handle: Handle}],
      handleStartTransform: Start, handleEndTransform: End}},
    children: [{name: Start, rect: {}}, {name: End, rect: {at: [200, 0]}}, {name: Handle, rect: {}},
      {name: Label, rect: {}, components: {Text: {}, KZ_UIComponents_GenericText: {legacyText: .},
                                           KZ_UIComponents_ProgressBarText: {progressBar: .., text: .}}}]}])");
  auto& bar = stage.Get<KZ_UIComponents_ProgressBar>("Bar");
  std::string heard;
  bar.FillEvent.Connect([&](int index) { heard += std::to_string(index); });
  KZ_UIComponents_ProgressBar::OnFillAction = [&] { heard += "once"; };
  // Switching the bar off and on again must neither lose its event subscription nor double it; a
  // doubled one would add to `heard`.
  bar.SetEnabled(false);
  bar.SetEnabled(true);
  for (const float ratio : {0.2f, 0.5f}) {
    KZ_Events_UI_ProgressBarFillEvent::Send("bar", ratio, 0);
    KZ_Events_UI_ProgressBarFillEvent::Send("other", 1, 0);
    stage.RunFor(2);
  }
  // The one-time action runs at the first arrival, ahead of the event with index 0; the second
  // arrival brings the event alone. The sends to "other" leave no trace.
  EXPECT_EQ(heard, "once00");
  EXPECT_NEAR(stage.Get<Image>("Bar").fillAmount, 0.5f, 1e-3f);
  // Halfway between Start at 0 and End at 200.
  EXPECT_NEAR(stage.Find("Handle").LocalPosition().x, 100, 0.1f);
  bar.fillData[0].SetDirectly(0.125f);
  stage.Step();
  // 0.125 is 12.5 percent, shown without its fraction.
  EXPECT_EQ(stage.Get<Text>("Label").text, "12%");
  // There is a single fill, so index 1 is out of range.
  EXPECT_THROW(bar.SetRatio(1, 1), std::out_of_range);
}

TEST(Coins, AreAbbreviated) {
  // Digits are cut off and not rounded: 12345 gives 12.34k, and 999999 stays below 1M as 999.99k.
  // A remainder of 10 over a thousand is dropped, while 20 shows as .02. From a million on, the
  // rest follows as a part of its own, and the space before it stays even when there is no rest.
  const std::map<int, std::string> cases = {{999, "999"},          {1000, "1k"},
                                            {1010, "1k"},          {1020, "1.02k"},
                                            {1500, "1.50k"},       {12345, "12.34k"},
                                            {999999, "999.99k"},   {1000000, "1M "},
                                            {1000500, "1M 0.50k"}, {1234567, "1M 234.56k"},
                                            {2500000, "2M 500k"},  {1500000000, "1B 500M "}};
  for (const auto& [number, text] : cases) EXPECT_EQ(KZ_Coinsystem_AbbreviationUtility::AbbreviateNumber(number), text);
}

TEST(Coins, TheWalletSavesItsCacheOnlyWhenToldAndNeverOverflows) {
  InterfaceStage stage("[]");
  auto& wallet = KZ_Coinsystem_CoinManager::Instance();
  const auto saved = [] { return KZ_SavingSystem_SavingManager::ReadData<KZ_Coinsystem_CoinSaveData>().coinAmount; };
  wallet.AddCoins(50, true);
  wallet.AddCoins(100, false);
  EXPECT_EQ(saved(), 50);
  // The wallet holds 150, of which 50 are saved. Taking 151 is refused whole and logged. Taking
  // 120 leaves 30, and saving that writes the unsaved 100 along with it.
  wallet.ReduceCoins(151, true);
  EXPECT_EQ(LogCount("Doesnt have enough money! Returning."), 1);
  KZ_Events_Coin_ReduceCoinEvent::Send(120, true);
  EXPECT_EQ(saved(), 30);

  // Four additions of INT_MAX, some saved and some not, go far beyond an int; the total has to
  // stop at the limit and not wrap to a negative number.
  for (const bool save : {false, false, true, false}) wallet.AddCoins(INT_MAX, save);
  EXPECT_TRUE(wallet.HasCoins(INT_MAX));
  wallet.SaveCoins();
  EXPECT_EQ(saved(), INT_MAX);
}

TEST(Coins, AFlyingCoinIsCreditedWhenItLands) {
  InterfaceStage stage(R"([{prefab: ui/coin_counter}, {name: Template, active: false, rect: {}},
    {name: Flights, rect: {}, components: {KZ_Coinsystem_CoinCollectUi: {coinPrefab: Template, coinCounter: Coin}}}])");
  KZ_Events_Coin_CoinCollectEvent::Send(Vec3(0), 1500);
  stage.RunFor(0.9f);
  // The coin is still in the air after 0.9 s, so nothing may be credited yet. After landing, the
  // wallet and the counter's label agree and the flying copies are gone.
  EXPECT_EQ(Wallet(), 0);
  stage.RunFor(2);
  EXPECT_EQ(Wallet(), 1500);
  EXPECT_EQ(stage.Get<Text>("Amount").text, "1.50k");
  EXPECT_THAT(stage.Find("Flights").Children(), testing::IsEmpty());
}

TEST(RewardButtons, PayOnceAndThenLoadTheNextLevel) {
  InterfaceStage stage(R"([{name: Label, rect: {}, components: {Text: {}, KZ_UIComponents_GenericText: {legacyText: .},
      KZ_UIComponents_UICoinEndLevelCounter: {counterText: ., numberOfCollectedCoins: ., numberOfCoins: 7}}},
    {name: Needle, rect: {at: [-100, 0]}},
    {name: NoThanks, rect: {at: [0, 400]}, components: {Button: {}, KZ_UIComponents_NoThanksButton: {}}},
    {name: Bonus, rect: {}, components: {Button: {}, KZ_UIComponents_BonusScaleButton:
      {indector: Needle, multiplyLabel: Label, green: 50, yellow: 120, orange: 200, red: 250}}}])");
  int loads = 0;
  KZ_Events_Level_LoadCurrentProgressionEvent::Subscribe(&stage.Find("Label"), [&] { ++loads; });
  // The second tap tests that the button pays its 7 coins once.
  for (int tap = 0; tap < 2; ++tap) TapPointer(stage, stage.Find("NoThanks").Position());
  EXPECT_EQ(Wallet(), 7);
  TapPointer(stage, kMiddle);
  EXPECT_EQ(Wallet(), 7 + 1920);

  // With the game clock stopped, the loads must still come about 3 s after the taps, so their
  // delay runs on unscaled time. The two buttons cause one load each.
  Clock::timeScale = 0;
  stage.RunFor(2.8f);
  EXPECT_EQ(loads, 0);
  stage.RunFor(0.4f);
  EXPECT_EQ(loads, 2);
}

TEST(Guides, AHintStaysUntilATouchOutsideTheInterface) {
  InterfaceStage stage("[{name: Button, rect: {}, components: {Button: {}}}]", "- prefab: ui/guides");
  auto& guides = KZ_Guide_GuideWithTypeUI::Instance();
  const auto shown = [&] { return guides.handAnimator->CurrentState().name; };
  int cleared = 0;
  guides.Reset();
  guides.SetGuide(TypeOfGuide::HandTapAndHold, [&] { ++cleared; });
  // The middle of the screen is covered by the button, so this tap belongs to the interface and
  // leaves the hint in place. The one in the corner removes it and runs its callback.
  TapPointer(stage, kMiddle);
  EXPECT_EQ(shown(), "HandTap");
  TapPointer(stage, {10, 10});
  EXPECT_EQ(shown(), "Hidden");
  EXPECT_EQ(cleared, 1);

  guides.SetGuideList({TypeOfGuide::HandUp, TypeOfGuide::HandDown}, nullptr);
  // The states are read at 0.7 s, 2.1 s and 3.5 s: the list moves on between the readings and
  // begins again after its last entry.
  for (const char* state : {"HandUp", "HandDown", "HandUp"}) {
    stage.RunFor(0.7f);
    EXPECT_EQ(shown(), state);
    stage.RunFor(0.7f);
  }
  guides.SetOffTheGuide();
  // While this is false a request for a guide is ignored and the hand stays hidden.
  KZ_Guide_GuideWithTypeUI::CanShowGuide = false;
  stage.RunFor(2);
  guides.SetGuide(TypeOfGuide::HandUp);
  EXPECT_EQ(shown(), "Hidden");
}

TEST(Guides, ALoopCarriedAlongAPathPressesOnOneObjectAndIsDrawnAtTheOther) {
  InterfaceStage stage("[]", "- prefab: ui/guides\n- {name: From, position: [0.3, 0.2, 0]}\n- {name: To}");
  auto& guides = KZ_Guide_GuideWithTypeUI::Instance();
  const auto seen = [&](const char* name, Vec3 offset = Vec3(0)) {
    return Vec2(Camera::Main()->WorldToScreenPoint(stage.Find(name).Position() + offset));
  };
  // Measures where the fingertip is drawn, in pixels, so that it can be compared with objects of
  // the world projected through the camera.
  const auto tip = [&] {
    return stage.Find("Hand").Find("Tip")->RequireComponent<RectTransform>().ScreenRect().Center();
  };
  const Vec3 offset(0.05f, -0.4f, 0);
  const float near = 3;
  // At its press it is on the one, and once it has gone its way the loop begins at the other, offset.
  guides.SetGuide(TypeOfGuide::HandInfinity);
  KZ_Events_PointGuideHandAlongEvent::Send(stage.Find("From"), stage.Find("To"), offset);
  stage.RunFor(0.4f);
  EXPECT_LT(glm::distance(tip(), seen("From")), near);
  stage.RunFor(0.7f);
  EXPECT_LT(glm::distance(tip(), seen("To", offset)), near);
  // The two places must be far apart on screen, or being near one would not rule out being near
  // the other.
  EXPECT_GT(glm::distance(seen("To", offset), seen("From")), 100);

  // Pointed the same way again, as by a tool that has arrived, it goes on; a gesture that has no such way stays put.
  KZ_Events_PointGuideHandAlongEvent::Send(stage.Find("From"), stage.Find("To"), offset);
  stage.RunFor(0.1f);
  EXPECT_GT(glm::distance(tip(), seen("From")), 100);
  guides.SetGuide(TypeOfGuide::HandTap);
  KZ_Events_PointGuideHandAlongEvent::Send(stage.Find("From"), stage.Find("To"), offset);
  // After the same 1.1 s that carried the loop to the other object, the tap is still at the first.
  stage.RunFor(1.1f);
  EXPECT_EQ(guides.handAnimator->CurrentState().name, "HandTap");
  EXPECT_LT(glm::distance(tip(), seen("From")), near);
}

TEST(Guides, AnInstructionShowsForItsTimeAndThenRunsItsAction) {
  InterfaceStage stage("[]", "- prefab: ui/guides");
  bool done = false;
  KZ_Events_SetInstructionEvent::Send(
      InstructionType::BrushTheEyelash, [&] { done = true; }, 2);
  KZ_Events_SetGuideEvent::Send(TypeOfGuide::NoAds, Vec2(0), 1, true);
  // Both the words and the picture are still there just before 2 s, and the action has not run. By
  // 3.1 s they are gone and it has.
  stage.RunFor(1.9f);
  EXPECT_EQ(stage.Get<Text>("Instruction").text, "BRUSH THE LASHES");
  EXPECT_TRUE(stage.Find("Instruction").IsActive() && !done && stage.Find("Guides").Find("NoAds"));
  stage.RunFor(1.2f);
  EXPECT_TRUE(!stage.Find("Instruction").IsActive() && done && !stage.Find("Guides").Find("NoAds"));

  // A step that is over sooner takes its words along.
  int ended = 0;
  KZ_Events_SetInstructionEvent::Send(
      InstructionType::CurlTheLashes, [&] { ++ended; }, 3);
  stage.RunFor(1);
  KZ_Guide_GuideWithTypeUI::Instance().EndStep();
  EXPECT_TRUE(!stage.Find("Instruction").IsActive() && ended == 1);
  // This runs to 3.5 s after the start, past the 3 s first asked for, to show that the old timer
  // does not run the action again.
  stage.RunFor(2.5f);
  EXPECT_EQ(ended, 1);
}

TEST(Feedback, PlaysAllEffectsOfAnIdOrOneAtAPlace) {
  // The anchor gives three objects the same components. A burst of 1 and the long lifetime make
  // the particle count equal the number of plays, and the inactive object must not be among them.
  InterfaceStage stage("[]", R"(
- {name: A, components: &heart {KZ_FeedbackSystem_FeedbackParticle: {feedbackId: heart}, ParticleSystem: {burst: 1, lifetime: 99}}}
- {name: B, components: *heart}
- {name: Off, active: false, components: *heart})");
  const auto hearts = [&] {
    stage.Step();
    return stage.Get<ParticleSystem>("A").ParticleCount() + stage.Get<ParticleSystem>("B").ParticleCount();
  };
  KZ_FeedbackSystem_FeedBackManager::Instance().PlayFeedback("heart");
  EXPECT_EQ(hearts(), 2);

  // The timer runs while the tool may not play, too.
  for (int frame = 0; frame < 200; ++frame) {
    // Playing is allowed in frames 191 to 199 only, and exactly one effect comes of it.
    KZ_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByTime(stage.Find("Camera"), frame > 190, 5, 6, true);
    stage.Step();
  }
  EXPECT_EQ(hearts(), 3);
  // One effect was moved to the camera at z = -2 and the other stayed at 0; the sum holds
  // whichever was chosen.
  EXPECT_EQ(stage.Find("A").Position().z + stage.Find("B").Position().z, -2);
}

TEST(Feedback, AFadingWordKeepsItsPaceInSlowMotion) {
  InterfaceStage stage(R"([{name: Word, rect: {}, components: {Text: {}, KZ_FeedbackSystem_FeedBackText:
    {feedbackId: word, text: ., feedback: {feedBackPool: [{feedback: Good}]}}}}])");
  Clock::timeScale = 0.5f;
  KZ_FeedbackSystem_FeedBackManager::Instance().PlayFeedback("word");
  stage.RunFor(0.1f);
  // The second play comes while the first is under way and starts the word afresh, so 0.15 s later
  // it is still fully visible.
  KZ_FeedbackSystem_FeedBackManager::Instance().PlayFeedback("word");
  stage.RunFor(0.15f);
  EXPECT_GE(stage.Get<Text>("Word").color.a, 1);
  stage.RunFor(0.75f);
  // The alpha is not clamped and runs below 0. One second of real time is half a second of game
  // time here, so the fade must go by the former.
  EXPECT_LT(stage.Get<Text>("Word").color.a, 0);
}

TEST(Fader, CoversTheScreenWhenTheViewChanges) {
  InterfaceStage stage("[]", "- prefab: ui/fader");
  // A reference, so each later read gives the alpha of that moment.
  const float& cover = stage.Get<CanvasGroup>("Fader").alpha;
  for (int request = 1; request <= 4; ++request) {
    Fader::Instance().DoFade();
    stage.Step();
    // Without an action, the first three requests do nothing and the fourth covers the screen.
    EXPECT_EQ(cover, request == 4 ? 1 : 0);
  }
  stage.RunFor(1);
  float coverAtAction = 0;
  // With an action the cover closes gradually, runs the action once it is opaque, so that the
  // change is not seen, and then opens again.
  Fader::Instance().DoFade([&] { coverAtAction = cover; });
  stage.Step();
  EXPECT_LT(cover, 0.5f);
  stage.RunFor(1);
  EXPECT_EQ(coverAtAction, 1);
  EXPECT_EQ(cover, 0);
}

}  // namespace
