/*
 * Checks the interface without a treatment: the options panel across a restart, and a kit of
 * controls, hints and effects on two screen sizes. The options test changes settings in a process
 * of its own, then starts a second Player to see which of them lasted. The kit test checks the
 * layout first, hides the kit, and then has Showcase send each request through the Next button,
 * with ShowGuides and ShowEffects looking at the result.
 */
#include <fmt/core.h>

#include "framework/events/events.h"
#include "framework/services/audio.h"
#include "framework/services/feedback.h"
#include "platform/app/browser.h"
#include "platform/storage/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/player.h"

namespace {

using Feedback = KZ_FeedbackSystem_FeedbackHelper;

constexpr std::string_view kFileScheme = "file://";
// The same width in both, at 9:16 and 9:21, so a fixed x such as those of the swipe in
// InterfaceKit fits either.
const glm::ivec2 kShortScreen{540, 960};
const glm::ivec2 kTallScreen{540, 1260};

// Judged by the picture that the switch shows, not by the stored setting, so a switch that fails
// to redraw is noticed.
bool IsSwitchedOn(const Player& player, const std::string& setting) {
  return player.Get<Image>(setting + "/Switch").sprite->Name() == "switch_on";
}

std::string SoundIcon(const Player& player) { return player.Get<Image>("Sound/Icon").sprite->Name(); }

TEST(Playtest, Options) {
  // The changes are made in another process, so the Player below can know of them just through
  // what was saved.
  InAnotherProcess([] {
    Player player;
    player.WaitUntil("the loading screen", [&] { return player.Sees("LoadingScreen"); });
    player.Wait(0.4f);
    player.Shot("loading");
    player.WaitUntil("the start screen", [&] { return player.CanPress("OptionsButton"); });
    player.Shot("start");
    player.TapOn("OptionsButton");
    player.Wait(0.5f);
    player.Shot("open");
    EXPECT_TRUE(player.CanPress("TermsOfUse"));
    EXPECT_FALSE(player.Sees("OptionsPanel/PrivacySettings"));
    std::vector<std::string> pages;
    // Connected before the presses, since it records each address as it is asked for. The order of
    // the presses then tells which page is which.
    Browser::Requested.Connect([&](const std::string& address) { pages.push_back(address); });
    player.TapOn("PrivacyPolicy");
    player.TapOn("TermsOfUse");
    ASSERT_EQ(pages.size(), 2);
    for (const auto& [page, heading] : {std::pair(pages[0], "Privacy policy"), {pages[1], "Terms of use"}}) {
      ASSERT_TRUE(page.starts_with(kFileScheme)) << page;
      EXPECT_THAT(ReadFile(page.substr(kFileScheme.size())), testing::HasSubstr(fmt::format("<h1>{}</h1>", heading)));
    }
    // Here no browser shows them, so the player is told where the last one is.
    player.Wait(0.3f);
    player.Shot("no-browser");
    EXPECT_TRUE(player.Sees("OptionsPanel/PageNotice"));
    std::string notice = player.Get<Text>("OptionsPanel/PageNotice").text;
    EXPECT_THAT(notice, testing::HasSubstr("/pages/\nterms_of_use.html"));
    // The notice breaks the address over lines to fit. With the breaks gone, the word before it
    // touches it, which is why the text looked for is "at" and the address with no space between.
    // The notice is a copy, so the panel keeps its own text.
    std::erase(notice, '\n');
    EXPECT_THAT(notice, testing::EndsWith("at" + pages[1]));
    EXPECT_TRUE(player.Get<RectTransform>("OptionsPanel/PageNotice").IsFullyOnScreen());

    player.TapOn("Sound/Switch");
    player.TapOn("Vibration/Switch");
    player.Tap(player.Find("Sound/Label").Position());  // On the card, which must not count as beside it.
    player.Shot("switched-off");
    EXPECT_TRUE(KZ_Audio_Manager::IsMute());
    EXPECT_FALSE(IsSwitchedOn(player, "Sound") || IsSwitchedOn(player, "Vibration"));
    EXPECT_EQ(SoundIcon(player), "sound_off");
    player.TapOn("OptionsPanel/Close");
    EXPECT_FALSE(player.Sees("OptionsPanel"));
    player.TapOn("OptionsButton");
    EXPECT_FALSE(player.Sees("OptionsPanel/PageNotice")) << "Told once, on the page's press";
  });

  // This run sets a consent, and its panel has PrivacySettings and no TermsOfUse, the reverse of
  // the run above.
  Player player({.publisher = [](auto& settings) { settings.consent = Consent::Personalized; }, .size = kTallScreen});
  player.TapOn("OptionsButton");
  player.Wait(0.5f);
  player.Shot("after-restart");
  // Both were switched off before the restart. Vibration stays off, but sound is back on: the mute
  // does not outlast the run.
  EXPECT_TRUE(IsSwitchedOn(player, "Sound"));
  EXPECT_EQ(SoundIcon(player), "sound");
  EXPECT_FALSE(IsSwitchedOn(player, "Vibration"));
  EXPECT_TRUE(player.CanPress("OptionsPanel/PrivacySettings"));
  EXPECT_FALSE(player.Sees("TermsOfUse"));
  // A tap beside the card closes the panel, whereas the tap on the card in the first run left it
  // open.
  player.Tap(Player::At(0.5f, 0.1f));
  EXPECT_FALSE(player.Sees("OptionsPanel"));
}

void ExpectNothingClippedOrOverlapping(const Player& player) {
  std::vector<RectTransform*> pieces = SceneObject::ComponentsOf<RectTransform>(player.Find("Kit").Children());
  pieces.push_back(&player.Get<RectTransform>("Next"));
  for (const RectTransform* piece : pieces) {
    EXPECT_TRUE(piece->IsFullyOnScreen()) << piece->Path();
    // Compares each piece with each other one; a piece is let off against itself, as it would
    // overlap in full.
    for (const RectTransform* other : pieces) {
      EXPECT_TRUE(piece == other || piece->ScreenRect().Intersection(other->ScreenRect()).IsEmpty())
          << piece->Path() << " and " << other->Path();
    }
  }
  // A text that is typeset at another size than its own did not fit as it was laid out.
  for (const Text* text : Scene::FindComponents<Text>()) EXPECT_EQ(text->Typeset().size, text->size) << text->Path();
}

/// The fixture has no game behind it, so its Next button stands in for the tools and steps that ask for these.
class Showcase {
 public:
  explicit Showcase(glm::ivec2 size) : player({.alone = "test/InterfaceKit", .size = size}) {
    // The handler holds on to this, so a Showcase must stay where it was made; the functions below
    // take it by reference. It looks up next_ at the press, so each press runs the latest request.
    player.Get<Button>("Next").Clicked.Connect([this] { next_(); });
  }

  // The request is stored before the tap and runs within it, as a press in the game would. It may
  // therefore capture locals of the caller by reference.
  void Show(Action request, float seconds) {
    next_ = std::move(request);
    player.TapOn("Next");
    player.Wait(seconds);
  }
  // The height keeps the pictures of the two sizes apart: "960-kit" and "1260-kit".
  void Shot(const std::string& what) { player.Shot(fmt::format("{}-{}", Screen::Height(), what)); }

  Player player;

 private:
  Action next_;
};

void ShowGuides(Showcase& show) {
  Player& player = show.player;
  // There are two hands, and a guide uses one of them. A sum of 1 means that one shows in full and
  // the other not at all; 0 means that both are gone.
  const auto visibility = [&] {
    return player.Get<CanvasGroup>("Guides/Hand").alpha + player.Get<CanvasGroup>("DotsHand").alpha;
  };
  // Runs through the guides by their numbers and stops at HandUp, so a guide numbered after that
  // would not be tried.
  for (int number = 0; number <= static_cast<int>(TypeOfGuide::HandUp); ++number) {
    const auto type = static_cast<TypeOfGuide>(number);
    if (type == TypeOfGuide::NoAds) continue;
    show.Show([type] { KZ_Events_SetGuideEvent::Send(type, Player::At(0.5f, 0.6f), 1, true); }, 0.6f);
    EXPECT_EQ(visibility(), 1) << EnumName(type);
    if (type == TypeOfGuide::DotsHandSwipeRight) show.Shot("dots");
    player.Tap(Player::At(0.5f, 0.5f));
    // No wait comes after the tap: it must hide the hand at once, not fade it out.
    EXPECT_EQ(visibility(), 0) << EnumName(type);
  }
  show.Show(
      [] {
        KZ_Events_SetGuideEvent::Send(TypeOfGuide::HandInfinity, Vec2(0), 1, true);
        KZ_Events_SetInstructionEvent::Send(InstructionType::BrushTheEyelash, nullptr, 1);
      },
      0.5f);
  show.Shot("guide");
  player.Tap(Player::At(0.5f, 0.5f));
  player.Wait(0.5f);
}

void ShowEffects(Showcase& show) {
  show.Show(
      [&] {
        Feedback::PlayHeartOrGoodEmojiFeedbackWithSound(show.player.Find("ToolTip"));
        Feedback::PlayTextFeedbackWithSound("textCanvas", "amazing");
        // The next step's words come while the praise of the last is up.
        KZ_Events_SetInstructionEvent::Send(InstructionType::CurlTheLashes, nullptr, 1);
      },
      0.6f);
  EXPECT_EQ(show.player.Get<Text>("Praise").text, "AMAZING!");
  // The instruction was sent right behind the praise, so both are up now and must not cover each
  // other.
  const Rect praise = show.player.Get<RectTransform>("Praise").ScreenRect();
  EXPECT_TRUE(praise.Intersection(show.player.Get<RectTransform>("Instruction").ScreenRect()).IsEmpty());
  show.Shot("praise");
  show.player.Wait(1.3f);
  // About 1.9 seconds after the request, 0.6 from Show and 1.3 from the wait, the praise has to be
  // gone by itself.
  EXPECT_FALSE(show.player.Sees("Praise"));

  show.Show(
      [] {
        Feedback::PlayConfettiFeedbackBigWithSound();
        Feedback::PlaySparkleFeedbackBigWithSound();
      },
      0.6f);
  show.Shot("confetti");
  show.player.Wait(3);

  show.Show(
      [&] {
        KZ_FeedbackSystem_FeedBackManager::Instance().PlayFeedback("noAds");
        Feedback::PlayGoodEmojiFeedbackWithSound(show.player.Find("Client/LipAnchor"));
      },
      0.5f);
  EXPECT_TRUE(show.player.Sees("NoAds"));
  show.Shot("no-ads");
  show.player.Wait(2.5f);
  EXPECT_FALSE(show.player.Sees("NoAds"));
}

TEST(Playtest, InterfaceKit) {
  for (const glm::ivec2 size : {kShortScreen, kTallScreen}) {
    InAnotherProcess([size] {
      Showcase show(size);
      Player& player = show.player;
      player.Wait(1);
      show.Shot("kit");
      ExpectNothingClippedOrOverlapping(player);

      // The last option begins out of reach. Dragging the row 300 to the left must bring it in, or
      // the tap after the swipe finds nothing to press.
      EXPECT_FALSE(player.CanPress("LastOption"));
      const float rowHeight = player.Find("OptionRow").Position().y;
      player.Swipe({440, rowHeight}, {140, rowHeight}, 1.5f);
      player.TapOn("LastOption");

      // Done after the layout check, which needs the kit in place.
      show.Show([&] { player.Find("Kit").SetActive(false); }, 0);
      ShowGuides(show);
      ShowEffects(show);
    });
  }
}

}  // namespace
