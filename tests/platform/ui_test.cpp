/*
 * Feeds pointer and key events and YAML canvases to a Stage, then checks layout, hit testing,
 * controls, text and drawn pixels. Most tests build their canvas with LoadCanvas, which also steps
 * once so that rectangles are placed before they are read. Input is queued and takes effect in
 * later frames, so tests step after feeding it. Canvas units are half a pixel on the 540 by 960
 * screen used here, with the pointer's origin at the bottom left. The drawing tests use an
 * off-screen display and read colours from screenshots; the font tests need no stage.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/ui/controls.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/layouts.h"
#include "platform/ui/text.h"
#include "tests/support/pointer.h"
#include "tests/support/test.h"

namespace {

/// `children` is the YAML list of a screen canvas's children.
void LoadCanvas(Stage& stage, const std::string& children) {
  // The list lands inside a flow mapping, so it must itself be in flow style, with brackets rather
  // than dashes.
  stage.Load("- {name: Canvas, components: {Canvas: {}}, children: " + children + "}");
  stage.Step();
}

TEST(Input, TapsShorterThanAFrameAreNotLost) {
  Stage stage;
  for (const Vec2 place : {Vec2(10, 10), Vec2(90, 90)}) {
    Input::FeedPointerDown(place);
    // The release is one pixel away, so the text below can tell which event set the position.
    Input::FeedPointerUp(place + 1.0f);
  }
  Input::FeedKey(KeyCode::Space, true);
  Input::FeedKey(KeyCode::Space, false);
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    stage.Step();
    seen += fmt::format("{}{}{}{}{} ", Input::PointerWentDown() ? "down" : "", Input::PointerHeld() ? "+held" : "",
                        Input::PointerWentUp() ? "up" : "", Input::PointerPosition().x,
                        Input::KeyWentDown(KeyCode::Space) ? "+key" : "");
  }
  // Both taps are fed before the first frame, yet each press and release gets a frame of its own,
  // in order. A key pressed and released between frames still counts as down once.
  EXPECT_EQ(seen, "down+held10+key up11 down+held90 up91 91 ");
}

TEST(Font, LaysEachLetterAsIfDrawnWhenAskedForThoughItsThreadDrawsAhead) {
  // The first is asked at once, mostly before its thread has drawn the letters; the second once it has.
  const std::shared_ptr<Font> soon = Font::Read("fonts/Quicksand-Bold");
  const std::shared_ptr<Font> late = Font::Read("fonts/Quicksand-Bold");
  const auto ask = [](Font& font) {
    std::string boxes;
    // W comes twice, so a letter already laid is also asked for again.
    for (const char32_t letter : std::u32string_view(U"Wg, Shelf!\u00D7W")) {
      const auto& [box, uv] = font.GlyphOf(letter);
      boxes += fmt::format("{} {} {} {} {} {}|", box.min.x, box.min.y, box.max.x, box.max.y, uv.min.x, uv.max.y);
    }
    return boxes;
  };
  const std::string soonBoxes = ask(*soon);
  // Gives the thread of `late` time to draw ahead, while `soon` was asked straight away.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(ask(*late), soonBoxes);
  // The letters must have the same places in the atlas too, whichever thread drew them.
  EXPECT_TRUE(late->Atlas().Pixels() == soon->Atlas().Pixels());
}

TEST(Font, AProcessForkedWhileItsThreadDrawsLaysTheSameLettersAndEnds) {
  const auto ask = [](Font& font) {
    std::string boxes;
    for (char32_t letter = '!'; letter <= '~'; ++letter) {
      const auto& [box, uv] = font.GlyphOf(letter);
      boxes += fmt::format("{} {} {} {} {} {}|", box.min.x, box.min.y, box.max.x, box.max.y, uv.min.x, uv.max.y);
    }
    return boxes;
  };
  const std::string drawnAhead = ask(*Font::Read("fonts/Quicksand-Bold"));
  std::shared_ptr<Font> font = Font::Read("fonts/Quicksand-Bold");
  // A fork copies the memory but only the calling thread, so the child holds a font whose drawing
  // thread is missing.
  InAnotherProcess([&] {
    alarm(10);  // Rather than wait for ever for a thread that this process does not have.
    EXPECT_EQ(ask(*font), drawnAhead);
    // Destroying the font must not wait for the missing thread either. This drops only the child's
    // copy; the parent still uses its own below.
    font.reset();
  });
  EXPECT_EQ(ask(*font), drawnAhead);
}

TEST(Rectangles, FollowTheirAnchorsAndKeepMovesAcrossAResize) {
  Stage stage;
  LoadCanvas(stage, R"([{name: Corner, rect: {anchor: top-right, at: [-130, -190], size: 200}},
                        {name: Band, rect: {anchor: stretch-bottom, margin: [40, 0, 80, 0], size: 300, pivot: [0, 0]}}])");
  auto& corner = stage.Get<RectTransform>("Corner");
  // From the top right corner: 540 - 130 / 2 = 475 and 960 - 190 / 2 = 865.
  EXPECT_EQ(corner.Owner().Position(), Vec3(475, 865, 0));
  // The right margin of 80 units leaves 540 - 40 = 500, and the height of 300 gives 150.
  EXPECT_LT(glm::distance(stage.Get<RectTransform>("Band").ScreenRect().At({1, 1}), Vec2(500, 150)), 0.01f);

  corner.Owner().SetPosition({455, 865, 0});
  // Copied after the move and before the resize, so the copy must carry the moved offset, not the
  // one from the file.
  auto& copy = corner.Owner().Clone(corner.Owner().Parent());
  Screen::FitInto({540, 1260});
  stage.Step();
  // 20 pixels to the left are 40 units, so -130 becomes -170. The offset is kept from the top
  // right corner, which puts y at 1260 - 95 = 1165.
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-170, -190));
  EXPECT_EQ(corner.Owner().Position(), Vec3(455, 1165, 0));
  EXPECT_EQ(copy.Position(), corner.Owner().Position());

  // A new parent with another anchor must not shift it on the screen.
  copy.SetParent(&stage.Find("Band"));
  stage.Step();
  EXPECT_EQ(copy.Position(), corner.Owner().Position());
}

TEST(Rectangles, RowsAndGridsPlaceOnlyActiveChildren) {
  Stage stage;
  LoadCanvas(stage, R"([
    {name: Row, rect: {}, components: {RowLayout: {spacing: 20, padding: 10, fit: true}},
     children: [{name: A, rect: {}}, {name: Off, active: false, rect: {}}, {name: B, rect: {size: 200, at: [0, 5]}}]},
    {name: Grid, rect: {}, components: {GridLayout: {columns: 2, cell: 100, spacing: 10}},
     children: [{name: C, rect: {}}, {name: D, rect: {}}, {name: E, rect: {}}]}])");
  // Padding 10, A 100, spacing 20, B 200 and padding 10 make 340; Off adds neither width nor
  // spacing.
  EXPECT_EQ(stage.Get<RectTransform>("Row").Size().x, 340);
  // Places are measured from the parent's centre: A is at -170 + 10 + 50 = -110. B keeps its own y
  // of 5, as a row sets only x. The grid fills from the top left, so E starts the second row.
  const std::map<std::string, Vec2> places = {{"A", {-110, 0}}, {"B", {60, 5}}, {"D", {55, 55}}, {"E", {-55, -55}}};
  for (const auto& [name, place] : places) EXPECT_EQ(Vec2(stage.Find(name).LocalPosition()), place) << name;
}

TEST(UiPointer, FindsTheTopmostThingThatStopsAPress) {
  Stage stage;
  LoadCanvas(stage, R"([
    {name: Front, rect: {at: [300, 0]}, components: {Canvas: {sortOrder: 1}, Button: {}}},
    {name: Back, rect: {size: 800}, components: {Image: {blocksPointer: true}}},
    {name: Window, rect: {}, components: {Mask: {}}, children: [{name: Wide, rect: {size: [400, 100]}, components: {Button: {}}}]},
    {name: Ghost, rect: {at: [0, 300]}, components: {Button: {}, CanvasGroup: {blocksPointer: false}}},
    {name: Flat, rect: {}, scale: 0, components: {Button: {}}},
    {name: Decoration, rect: {anchor: stretch}, components: {Image: {}}}])");
  const std::vector<std::pair<Vec2, std::string>> cases = {
      {{270, 480}, "Wide"}, {{340, 480}, "Back"}, {{420, 480}, "Front"}, {{270, 630}, "Back"}, {{10, 10}, ""}};
  for (const auto& [pixel, name] : cases) {
    const SceneObject* hit = UiPointer::HitTest(pixel);
    EXPECT_EQ(hit ? hit->name : "", name);
  }
  EXPECT_TRUE(UiPointer::PressPoint(stage.Find("Wide")));
  // No point on the screen would press Ghost, so none is given.
  EXPECT_FALSE(UiPointer::PressPoint(stage.Find("Ghost")));
}

TEST(UiPointer, OnlyAPressAndReleaseOnTheButtonClicksIt) {
  Stage stage;
  LoadCanvas(stage, "[{name: Button, rect: {size: 200}, components: {Button: {}}}]");
  int clicks = 0;
  stage.Get<Button>("Button").Clicked.Connect([&] { ++clicks; });
  const Vec2 on(270, 480), off(10, 10);
  DragPointer(stage, on, off);
  DragPointer(stage, off, on);
  Input::FeedPointerDown(on);
  // Losing the focus lets go of the pointer, but must not count as a release on the button.
  Input::FeedFocusLost();
  stage.Step(2);
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(clicks, 0);
  // Moving 30 pixels stays within the button, which reaches 50 pixels from its centre, so this is
  // still a click.
  DragPointer(stage, on, on + 30.0f);
  EXPECT_EQ(clicks, 1);
}

TEST(ScrollRow, ADragScrollsAndIsNoClick) {
  Stage stage;
  LoadCanvas(stage, R"([{name: Row, rect: {size: [600, 200]}, components: {ScrollRow: {content: Content}, Mask: {}},
    children: [{name: Content, rect: {}, components: {RowLayout: {fit: true}}, children: [
      {name: First, rect: {size: [600, 200]}, components: {Button: {}}},
      {name: Last, rect: {size: [200, 200]}, components: {Button: {}}}]}]}])");
  int clicks = 0;
  stage.Get<Button>("First").Clicked.Connect([&] { ++clicks; });
  // First fills the 600 units that Row shows, so Last lies beyond the mask.
  EXPECT_FALSE(UiPointer::PressPoint(stage.Find("Last")));

  // Press and release both fall on First, so only the scrolling keeps this from being a click.
  DragPointer(stage, {400, 480}, {140, 480});
  stage.RunFor(2);
  EXPECT_EQ(clicks, 0);
  // The drag of 260 pixels is longer than the 100 there are to scroll. After settling, the end of
  // Last meets the right edge of Row at 270 + 150 = 420.
  EXPECT_NEAR(stage.Get<RectTransform>("Last").ScreenRect().max.x, 420, 0.5f);
  // About 9 pixels of movement is still a click and not a drag.
  DragPointer(stage, {200, 480}, {208, 484});
  EXPECT_EQ(clicks, 1);

  stage.Get<ScrollRow>("Row").CenterOn(stage.Find("First"));
  // Read without a Step: CenterOn moves the content at once.
  EXPECT_NEAR(stage.Find("First").Position().x, 270, 0.5f);
}

TEST(Slider, FollowsThePointerWithinItsRange) {
  Stage stage;
  // The dot as `fill` names the slider's own object, so its Image shows the value.
  LoadCanvas(stage,
             "[{name: Slider, rect: {size: [400, 100]}, components: {Image: {}, Slider: {maxValue: 8, fill: .}}}]");
  // The track runs from 170 to 370, so 320 is 0.75 of it, and 0.75 * 8 = 6. The pointer ends far
  // below the slider, which still follows it.
  DragPointer(stage, {200, 480}, {320, 300});
  EXPECT_NEAR(stage.Get<Slider>("Slider").value, 6, 0.01f);
  EXPECT_NEAR(stage.Get<Image>("Slider").fillAmount, 0.75f, 0.01f);
}

TEST(Text, WrapsAtBlanksAndShrinksToFit) {
  Stage stage;
  LoadCanvas(stage,
             R"([{name: Label, rect: {size: [300, 400]}, components: {Text: {text: "Très chic lashes\nnow"}}}])");
  auto& label = stage.Get<Text>("Label");
  std::vector<std::u32string> lines;
  for (const Text::Line& line : label.Typeset().lines) lines.push_back(line.letters);
  EXPECT_THAT(lines, testing::ElementsAre(U"Très chic", U"lashes", U"now"));
  // Breaking lines was enough to fit, so the letters keep their full size.
  EXPECT_EQ(label.Typeset().size, label.size);

  label.text = "Unpronounceable";
  // One word without blanks cannot be wrapped, so it shrinks until it nearly fills the width of
  // 300.
  EXPECT_LT(label.Typeset().size, label.size);
  EXPECT_NEAR(label.Typeset().extent.x, 290, 10);

  // Blanks that end a line, as where a word was taken out of a name, take no room: a centred line stays centred.
  label.text = "Glam  ";
  // Kept as a copy, because the label is typeset again before the two are compared.
  const Text::Block spaced = label.Typeset();
  label.text = "Glam";
  EXPECT_EQ(spaced.lines.front().width, label.Typeset().lines.front().width);
}

TEST(Canvas, DrawsFillsMasksAndGroups) {
  Stage stage({.display = Display::OffScreen});
  LoadCanvas(stage, R"([
    {name: Dial, rect: {at: [0, 700], size: 400}, components: {Image: {radius: 999, fillFrom: Clockwise, fillAmount: 0.7}}},
    {name: Bar, rect: {at: [0, 400], size: [800, 80]}, components: {Image: {radius: 999, fillAmount: 0.5}}},
    {name: Porthole, rect: {size: 400}, components: {Image: {radius: 999, color: "#00000000"}, Mask: {}},
     children: [{name: Sea, rect: {size: 600}, components: {Image: {color: "#0000FF"}}}]},
    {name: Group, rect: {at: [0, -400]}, components: {CanvasGroup: {alpha: 0.2}},
     children: [{name: Faded, rect: {}, components: {Image: {}, Outline: {gap: 20, width: 20, color: "#FF0000"}}}]},
    {name: Letter, rect: {at: [0, -700], size: 400},
     components: {Text: {text: "I", size: 300, outline: 40, outlineColor: "#00FF00"}}}])");
  const Bitmap picture = stage.Screenshot();
  const std::vector<std::pair<Vec2, Color>> expected = {
      {{100, 760}, kWhite}, {{-80, 600}, kWhite},     {{-100, 760}, kBlack}, {{-50, 400}, kWhite},
      {{50, 400}, kBlack},  {{130, 130}, {0, 0, 1}},  {{170, 170}, kBlack},  {{0, -400}, {.2, .2, .2}},
      {{60, -400}, kBlack}, {{80, -400}, {.2, 0, 0}}, {{0, -700}, kWhite},   {{45, -700}, {0, 1, 0}}};
  for (const auto& [place, color] : expected) {
    // Places are in canvas units from the centre with y up, while bitmap rows count down from the
    // top.
    const Color seen = ToColor(picture.At(270 + place.x / 2, 480 - place.y / 2));
    EXPECT_LT(glm::distance(seen.ToVec4(), color.ToVec4()), 0.02f) << place.x << ", " << place.y;
  }
}

TEST(Canvas, SlicesSpritesAndKeepsTexturesUprightAndInShape) {
  Stage stage({.display = Display::OffScreen});
  LoadCanvas(stage, "[{name: Picture, rect: {size: [800, 400]}, components: {Image: {}}}]");
  constexpr Color kRed{1, 0, 0};
  Bitmap redOnTop(100, 100, kWhite);
  // Bitmap rows start at the top, so this paints the upper 20 of 100.
  std::fill_n(redOnTop.Data(), 100 * 20, ToPixel(kRed));
  // Takes a new screenshot on each call, so changes to the image show without a Step.
  const auto seen = [&](int x, int y) { return ToColor(stage.Screenshot().At(270 + x / 2, 480 - y / 2)); };

  auto& image = stage.Get<Image>("Picture");
  image.texture = std::make_shared<Texture>(redOnTop);
  EXPECT_EQ(seen(0, 150), kRed);
  // A plain square texture keeps its shape and covers only 400 of the 800 units, so 300 is past
  // its edge.
  EXPECT_EQ(seen(300, 0), kBlack);
  image.sprite = std::make_shared<Sprite>(image.texture);
  image.sprite->border = Vec4(30);
  // Sliced, the picture fills the whole width and its top border stays 30 units high: 190 lies in
  // the red part, while 150 is already in the stretched white middle.
  EXPECT_EQ(seen(300, 190), kRed);
  EXPECT_EQ(seen(300, 150), kWhite);
}

TEST(Canvas, MasksOnASmallCanvasInTheWorld) {
  Stage stage({.display = Display::OffScreen});
  // A tenth of a metre across, as a sign on a table.
  stage.Load(R"(
- {name: MainCamera, tag: MainCamera, position: [0, 0, -2], components: {Camera: {fieldOfView: 27}}}
- name: Sign
  scale: 0.0014
  rotation: [30, 0, 0]
  rect: {size: [400, 200]}
  components: {Canvas: {space: World}, Image: {color: "#FF0000", radius: 999}, Mask: {}}
  children: [{name: Sea, rect: {size: [200, 600]}, components: {Image: {color: "#0000FF"}}}])");
  // LoadCanvas is not used here, since a canvas in the world needs a camera to be seen, so the
  // frame is stepped by hand.
  stage.Step();
  const Bitmap picture = stage.Screenshot();
  EXPECT_EQ(ToColor(picture.At(270, 480)), (Color{0, 0, 1})) << "Within the mask";
  // Along the sign the mask reaches 100 units from the centre and Sea 300. This pixel lies between
  // them, so it would be blue without the mask.
  EXPECT_EQ(ToColor(picture.At(270, 280)), kBlack) << "Beyond it";
}

}  // namespace
