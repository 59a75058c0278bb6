// A newcomer who knows only what the screen shows: she watches the guide hand, repeats its gesture from where the
// tool rests, and looks a moment after each stroke to see what came of it.

#include "hint_following.h"

#include <fmt/core.h>

#include "game/tools/tool.h"
#include "platform/base/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/beautician.h"

namespace {

constexpr float kLookingSeconds = 0.5f;  ///< After each stroke.
constexpr float kWatchingSeconds = 3;    ///< The longest she waits for the hand to show its gesture once.
constexpr float kGiveUpSeconds = 60;
/// A hand that moves less than this, in screen widths, is tapping.
constexpr float kStillHand = 0.02f;
/// The screen width a second of her strokes, slower than a practised one.
constexpr float kNewcomerSpeed = 0.4f;
constexpr const char* kOkay = "Okay";

/// A gesture as seen on the screen: where the finger touches, in screen pixels from the first touch.
struct Gesture {
  Vec2 origin{0};  ///< Where the hand first touched.
  std::vector<Vec2> path;
  bool IsTap() const {
    return std::ranges::all_of(path, [](Vec2 p) { return glm::length(p) < kStillHand * Screen::Size().x; });
  }
};

/// A hand that never lifts, as in a loop, has shown its whole gesture once it is back where it began.
bool IsClosedLoop(const Gesture& gesture) {
  const float near = kStillHand * Screen::Size().x;
  const auto away = std::ranges::find_if(gesture.path, [&](Vec2 p) { return glm::length(p) > 4 * near; });
  return away != gesture.path.end() && glm::length(gesture.path.back()) < near;
}

float Alpha(const SceneObject& object) {
  const CanvasGroup* group = object.GetComponent<CanvasGroup>();
  return group ? group->alpha : 1;
}

/// The finger of a guide hand that shows now, touching or not.
struct HandView {
  Vec2 tip;
  bool touching = false;
};

std::optional<HandView> SeenHand() {
  for (const char* name : {"Hand", "Pointer"}) {
    for (SceneObject* hand : Scene::AllObjects()) {
      if (hand->name != name || !hand->IsActiveInHierarchy()) continue;
      SceneObject* tip = hand->Find("Tip");
      SceneObject* ripple = tip ? tip->Find("Ripple") : nullptr;
      const float shown = Alpha(*hand) * (hand->Parent() ? Alpha(*hand->Parent()) : 1);
      if (!ripple || shown < 0.5f) continue;
      return HandView{tip->RequireComponent<RectTransform>().ScreenRect().Center(), Alpha(*ripple) > 0.5f};
    }
  }
  return std::nullopt;
}

/// The tool that can be used now; none while a tool is on its way.
const ToolBase* ToolInHand() {
  for (ToolBase* tool : Scene::FindComponents<ToolBase>()) {
    if (tool->IsActivated && tool->canTap) return tool;
  }
  return nullptr;
}

class Newcomer : public Beautician {
 public:
  using Beautician::Beautician;

  /// Plays the step that has begun, by its hint, until it ends; gives its seconds.
  float PlayByHint() {
    const double began = Clock::Now();
    while (!StepEnded()) {
      if (Clock::Now() - began > kGiveUpSeconds) return static_cast<float>(Clock::Now() - began);
      if (std::optional<Gesture> seen = Watch()) gesture_ = std::move(*seen);
      if (gesture_)
        Repeat(*gesture_);
      else if (getenv("HINT_SHOTS"))
        Shot("nothing");
    }
    Release();
    return static_cast<float>(Clock::Now() - began);
  }

 private:
  /// Waits for the hand and follows one of its strokes; none if it does not show.
  std::optional<Gesture> Watch() {
    Gesture gesture;
    std::optional<Vec2> start;
    for (const double end = Clock::Now() + kWatchingSeconds; Clock::Now() < end && !StepEnded();) {
      const std::optional<HandView> hand = SeenHand();
      if (!hand && !start && gesture_) return std::nullopt;  // The hint has gone: the last gesture still holds.
      if (hand && hand->touching) {
        if (!start && getenv("HINT_SHOTS")) Shot("hand");
        if (!start) start = gesture.origin = hand->tip;
        gesture.path.push_back(hand->tip - *start);
        if (IsClosedLoop(gesture)) return gesture;
      } else if (start) {
        return gesture;
      }
      Wait(FrameSeconds());
    }
    return start ? std::optional(gesture) : std::nullopt;
  }

  /// A stroke from where the tool rests, or a tap where the hand taps, as long as the hand touched.
  void Repeat(const Gesture& gesture) {
    const std::optional<Vec2> from = gesture.IsTap() ? gesture.origin : RestingTool();
    if (!from || StepEnded()) return;
    if (getenv("HINT_DEBUG"))
      fmt::print(stderr, "t={:.1f} {} from {:.0f},{:.0f} by {:.0f},{:.0f} frames {} tap {}\n", Clock::Now(),
                 ToolInHand() ? ToolInHand()->Owner().name : "-", from->x, from->y, gesture.path.back().x,
                 gesture.path.back().y, gesture.path.size(), gesture.IsTap());
    Press(*from);
    if (gesture.IsTap()) {
      Wait(gesture.path.size() * FrameSeconds());
    } else {
      for (const Vec2 step : gesture.path) MoveTo(*from + step, kNewcomerSpeed);
    }
    Release();
    Wait(kLookingSeconds);
    if (getenv("HINT_SHOTS")) Shot("stroke");
    // The okay button that comes up as the work goes on says that it is enough.
    if (CanPress(kOkay)) TapOn(kOkay);
  }

  std::optional<Vec2> RestingTool() {
    std::optional<Vec2> last;
    for (const double end = Clock::Now() + kWatchingSeconds; Clock::Now() < end && !StepEnded();) {
      const ToolBase* tool = ToolInHand();
      if (tool) {
        const Vec2 now = OnScreen(tool->Owner().Position());
        if (last && glm::distance(now, *last) < 0.5f) return now;
        last = now;
      }
      Wait(FrameSeconds());
    }
    return std::nullopt;
  }

  std::optional<Gesture> gesture_;
};

/// The steps, each under the name of its row.
const std::vector<std::pair<VelmoraStates, const char*>> kSteps = {
    {VelmoraStates::BrushingState, "brushing"},
    {VelmoraStates::RemovingState, "removing"},
    {VelmoraStates::CleaningState, "cleaning"},
    {VelmoraStates::AddingState, "adding"},
    {VelmoraStates::OneByOneState, "one_by_one"},
    {VelmoraStates::PaintingState, "mascara"},
    {VelmoraStates::PaintingStateV2, "mascara_strokes"},
    {VelmoraStates::LashLifting, "lifting"},
    {VelmoraStates::CurlingState, "curling"},
    {VelmoraStates::EyeChangeState, "lenses"},
    {VelmoraStates::EyeshadowMakeUp, "eyeshadow"},
    {VelmoraStates::Eyeliner, "eyeliner"},
    {VelmoraStates::Glitter, "glitter"},
    {VelmoraStates::LipsMakeUp, "lips"},
    {VelmoraStates::EndLevelPose, "pose"},
    {VelmoraStates::UserChooseState, "choice"},
};

}  // namespace

void TimeHints() {
  for (const auto& [step, name] : kSteps) {
    if (const char* only = getenv("HINT_STEP"); only && std::string_view(name) != only) continue;
    InAFreshGame([step, name] {
      Newcomer player({.firstLevelWith = step, .player = {.flags = {{"two_eyes", false}}}});
      player.PlayUntil(step);
      fmt::print("hint.{}.seconds {:.1f} s\n", name, player.PlayByHint());
    });
  }
}
