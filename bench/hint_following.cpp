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

constexpr float kLookingSeconds = 0.5f;  ///< After each stroke, for what came of it.
/// The longest she waits for the hand to begin a gesture, and then for it to end.
constexpr float kWatchingSeconds = 3;
constexpr float kGlanceSeconds = 0.5f;  ///< How long she looks for a hand before she goes on without one.
constexpr float kGiveUpSeconds = 60;
/// A hand that moves less than this, in screen widths, is tapping.
constexpr float kStillHand = 0.02f;
/// The screen width a second of her strokes, slower than a practised one.
constexpr float kNewcomerSpeed = 0.4f;
constexpr const char* kOkay = "Okay";
/// How long she gives a tool to come after a pick.
constexpr float kToolFlightSeconds = 3;

/// A gesture as seen on the screen: where the finger touches, in screen pixels from the first touch.
struct Gesture {
  const ToolBase* tool = nullptr;  ///< The one that was there to use as the hand showed it.
  Vec2 origin{0};                  ///< Where the hand first touched.
  std::vector<Vec2> path;
  bool IsTap() const {
    return std::ranges::all_of(path, [](Vec2 p) { return glm::length(p) < kStillHand * Screen::Size().x; });
  }
};

/// A hand that never lifts, as in a loop, has shown its whole gesture once it is back where it began and heading the
/// way that it first went; a figure of eight passes its start halfway, the other way.
bool IsClosedLoop(const Gesture& gesture) {
  const std::vector<Vec2>& path = gesture.path;
  const float near = kStillHand * Screen::Size().x;
  const auto away = std::ranges::find_if(path, [&](Vec2 p) { return glm::length(p) > 4 * near; });
  if (away == path.end() || path.size() < 2 || glm::length(path.back()) > near) return false;
  const Vec2 first = *std::ranges::find_if(path, [&](Vec2 p) { return glm::length(p) > near / 2; });
  const Vec2 now = path.back() - path[path.size() - 2];
  return glm::dot(first, now) > 0;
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
      // She remembers how a tool is used, when it comes back after a pick.
      const ToolBase* tool = ToolInHand();
      if (gesture_ && gesture_->tool) learned_[gesture_->tool] = *gesture_;
      if (tool && gesture_ && gesture_->IsTap() && learned_.contains(tool)) gesture_ = learned_.at(tool);
      if (gesture_) Repeat(*gesture_);
    }
    Release();
    return static_cast<float>(Clock::Now() - began);
  }

 private:
  /// Waits for the hand and follows one of its strokes; none if it does not show.
  std::optional<Gesture> Watch() {
    Gesture gesture;
    std::optional<Vec2> start;
    double lastSeen = Clock::Now();
    for (double end = Clock::Now() + kWatchingSeconds; Clock::Now() < end && !StepEnded();) {
      const std::optional<HandView> hand = SeenHand();
      // No hand for a glance's while: the last gesture still holds.
      if (hand) lastSeen = Clock::Now();
      if (!start && gesture_ && Clock::Now() - lastSeen > kGlanceSeconds) return std::nullopt;
      if (hand && hand->touching) {
        if (!start) {
          start = gesture.origin = hand->tip;
          gesture.tool = ToolInHand();
          end = Clock::Now() + kWatchingSeconds;
        }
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
    // Another tool has a gesture of its own, which its hand shows when it comes.
    if (!gesture.IsTap() && gesture.tool && ToolInHand() != gesture.tool) return gesture_.reset();
    const bool okayBefore = CanPress(kOkay);
    Press(*from);
    if (gesture.IsTap()) {
      Wait(gesture.path.size() * FrameSeconds());
    } else {
      // She stops when the tool goes, as it does when its work is done.
      const auto isGone = [] { return !ToolInHand(); };
      for (const Vec2 step : gesture.path) {
        if (MoveTo(*from + step, kNewcomerSpeed, isGone)) break;
      }
    }
    Release();
    Wait(kLookingSeconds);
    // An okay button that came up with the stroke says that it is enough; after a pick that brought no tool, it is all
    // that is left to do.
    if (CanPress(kOkay) && (!okayBefore || (gesture.IsTap() && !IsMoreToCome()))) TapOn(kOkay);
  }

  /// Whether a tool or a hand comes after a pick.
  bool IsMoreToCome() {
    for (const double end = Clock::Now() + kToolFlightSeconds; Clock::Now() < end && !StepEnded();) {
      if (ToolInHand() || SeenHand()) return true;
      Wait(FrameSeconds());
    }
    return false;
  }

  std::optional<Vec2> RestingTool() {
    std::optional<Vec2> last;
    for (double end = Clock::Now() + kWatchingSeconds; Clock::Now() < end && !StepEnded();) {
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
  std::map<const ToolBase*, Gesture> learned_;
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
    InAFreshGame([step, name] {
      Newcomer player({.firstLevelWith = step, .player = {.flags = {{"two_eyes", false}}}});
      player.PlayUntil(step);
      fmt::print("hint.{}.seconds {:.1f} s\n", name, player.PlayByHint());
    });
  }
}
