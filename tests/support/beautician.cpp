/*
 * Gives a playtest a player who can reach a level of the campaign and work through its steps. The
 * constructor starts the game and then writes the saves for everything before the wanted level.
 * After that `WaitForStep` notes the running step in `step_`, `Work` hands it to the technique for
 * its kind, and `StepEnded` compares it with the step that runs now. The techniques can use the
 * finger work that is defined here, such as gripping, steering and copying the guide hand.
 */
#include "tests/support/beautician.h"

#include "framework/core/progression.h"
#include "framework/ui/guide_ui.h"
#include "framework/ui/ui_manager.h"
#include "game/levels/level_counters.h"
#include "game/levels/level_funnel.h"
#include "game/levels/store_visits.h"
#include "game/levels/vip_levels.h"
#include "game/tools/tool.h"
#include "game/treatment/ending.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/techniques.h"

namespace {

constexpr float kPatience = 90;  // Seconds for one step.

int FirstLevelWith(const LevelFunnelData& funnel, VelmoraStates step) {
  const auto& levels = funnel.levelDataHolder->levelsData;
  const auto found = std::ranges::find_if(levels, [&](const TreatmentLevel& level) {
    // One occurrence is enough, and the first such level wins even if later ones have the step
    // too.
    return std::ranges::count(level.miniGamesStateList, step, &LevelStateData::stateType) > 0;
  });
  if (found == levels.end()) throw std::runtime_error("No level has the step " + EnumName(step));
  return static_cast<int>(found - levels.begin());
}

/// The saves of a player who has done everything before that level of `lastCore`: treatments, VIPs, battles and visits
/// to the store.
void SaveProgressUpTo(const LevelFunnelData& funnel, const std::string& lastCore, int level) {
  using Progression = KZ_ProgressionSystem_ProgressionManager;
  // A core that has not been met yet counts as 0.
  std::map<std::string, int> played;
  const auto isReached = [&](const std::string& core) { return core == lastCore && played[core] == level; };
  int main = 0;
  // Walks the campaign from its start and counts the levels of each core. For treatment 2 in the
  // order treatment, treatment, battle, treatment, with no VIPs, it stops at 3 with two treatments
  // and one battle played.
  for (;; ++main) {
    // A VIP comes before the ordinary level at the same place. When she is the goal, the walk
    // stops before she is marked as played, or she would not be offered.
    if (funnel.vipLevelPlayTimeDataHolder->HasVipLevel(main)) {
      if (isReached(kVipCore)) break;
      VipLevelDataProvider::Instance().AddPlayedVipLevel(main);
      ++played[kVipCore];
    }
    const std::string core =
        KZ_Utility_CollectionHelper::GetModularItem(funnel.mainScenesData->progressionDatas, main).core.Name();
    if (isReached(core)) break;
    // Uses the count from before this level is added, which is the level's own index.
    if (core == kTreatmentCore) StoreOpenerAtLevel::Instance().SetTutorialCompleteIfHas(played[core]);
    ++played[core];
  }
  Progression::Instance().SetMainProgression(main);
  for (const auto& [core, count] : played) Progression::SaveProgressionForCore(core, count);
}

/// Where a finger is clear of the edges, the bars and the buttons.
bool IsComfortable(Vec2 pixel) {
  // As shares of the screen: on one of 1000 by 2000 pixels, x has to lie between 30 and 970, and y
  // between 100 and 1900.
  const Vec2 place = pixel / Screen::Size();
  return place.x > 0.03f && place.x < 0.97f && place.y > 0.05f && place.y < 0.95f;
}

}  // namespace

Beautician::Beautician(const SalonStart& start) : Player(start.player) {
  // With no starting point asked for, the saves stay as `Player` prepared them.
  if (!start.level && !start.firstLevelWith && !start.vip) return;
  ABTestConfigUserHelper::UpdateConfigData();
  const LevelFunnelData& funnel = LevelFunnelManager::GetCurrentLevelFunnel();
  if (start.vip) {
    // Has to come before the walk, which ends at the wanted level and would go on for ever if
    // there were no such VIP.
    if (*start.vip >= std::ssize(funnel.vipLevelPlayTimeDataHolder->vipLevelsData))
      throw std::out_of_range("No such VIP");
    SaveProgressUpTo(funnel, kVipCore, *start.vip);
  } else {
    // When both are given, the index wins over the step.
    SaveProgressUpTo(funnel, kTreatmentCore,
                     start.level ? *start.level : FirstLevelWith(funnel, *start.firstLevelWith));
  }
}

VelmoraBaseState* Beautician::CurrentStep() {
  const auto machine = VelmoraGameStateManager::Instance;
  auto* step = machine ? dynamic_cast<VelmoraBaseState*>(machine->CurrentStep()) : nullptr;
  // The end state is a step by its type, but there is nothing to do in it, so it counts as none. A
  // step that has not started yet is left out as well.
  return step && step->HasStarted() && !dynamic_cast<VelmoraEndState*>(step) ? step : nullptr;
}

bool Beautician::IsScreen(ScreenCode screen) {
  // The null check has to come first, so that the manager is not asked for before it exists.
  return !KZ_UISystem_UIManager::IsNull() && KZ_UISystem_UIManager::Instance().CurrentScreen() == screen;
}

void Beautician::WaitForClient() {
  WaitUntil("the start screen", [] { return IsScreen(ScreenCode::Start) || IsVipWaiting(); });
}

bool Beautician::IsVipWaiting() { return IsScreen(ScreenCode::VipStartScreen); }

void Beautician::TapToStart() {
  WaitForClient();
  if (IsVipWaiting()) {
    TapOn("VipStartScreen/Accept");
    WatchVideo();
  } else {
    TapOn("TapToStart");
  }
  WaitForStep();
}

bool Beautician::WaitForStep() {
  WaitUntil("a step", [] { return CurrentStep() || IsScreen(ScreenCode::LevelEndWin); });
  // Null when the level was won, which makes `StepEnded` true and the answer false.
  step_ = CurrentStep();
  return !StepEnded();
}

void Beautician::PlayUntil(VelmoraStates step, EyeSide eye) {
  // Starts the treatment if that has not been done, so a test may call this at any point before or
  // during it.
  if (!VelmoraGameStateManager::Instance || VelmoraGameStateManager::Instance->CurrentMiniGameLevel() == 0)
    TapToStart();
  while (WaitForStep()) {
    // Kind and eye both have to match: the same step on the other eye is played like the rest.
    if (step_->CurrentStateData == VelmoraStateData{step, eye}) return;
    PlayStep();
  }
  throw std::runtime_error("The level ended without " + EnumName(step));
}

void Beautician::Work() {
  step_ = CurrentStep();
  const int64_t frame = Clock::Frame();
  TechniqueFor(step_->GetStateEnum())(*this);
  // A technique may return without letting a frame pass. This wait keeps the clock moving, or a
  // loop around `Work` could spin without ever running out of patience.
  if (Clock::Frame() == frame) Wait(FrameSeconds());
}

void Beautician::WorkUntil(const Condition& done) {
  // Kept from the start, because the step may be gone by the time its name is needed for the
  // message.
  const VelmoraStates step = step_->GetStateEnum();
  for (const double began = Clock::Now(); !done();) {
    // `done` is asked before this line, so a condition that comes true just as the step ends still
    // counts as success.
    if (StepEnded() || Clock::Now() - began > kPatience) GiveUp("the work on " + EnumName(step), Clock::Now() - began);
    Work();
  }
}

float Beautician::PlayStep() {
  if (!WaitForStep()) return 0;
  const double began = Clock::Now();
  WorkUntil([this] { return StepEnded(); });
  // Lifts the finger, so that it is not still down when the next step's tool comes.
  Release();
  return static_cast<float>(Clock::Now() - began);
}

void Beautician::PlayTreatment() {
  while (WaitForStep()) PlayStep();
}

bool Beautician::IsReady(ToolBase& tool) {
  if (tool.IsActivated && tool.canTap) return true;
  // Lets a frame pass, so that a caller who keeps asking does not stop the time.
  Wait(FrameSeconds());
  return false;
}

void Beautician::Grab(const ToolBase& tool) {
  if (IsPressing()) {
    // A finger kept down from before the tool came does not work it: she lifts it and takes hold again.
    if (!tool.IsPressLeftOver()) return;
    Release();
  }
  // Below the tip, as one does in order to see it.
  const Vec2 beside = OnScreen(tool.Owner().Position()) - At(0, 0.08f);
  // Falls back to a place near the middle when the one beside the tool is too close to an edge or
  // lies over a control, which would take the press instead.
  Press(IsComfortable(beside) && !UiPointer::HitTest(beside) ? beside : At(0.5f, 0.45f));
}

bool Beautician::Steer(const SceneObject& part, Vec3 target, float seconds, float speed, const Condition& stop) {
  // An eightieth of the screen's width: 13.5 pixels on a screen that is 1080 wide.
  const float nearEnough = Screen::Size().x / 80;
  for (const double end = Clock::Now() + seconds; Clock::Now() < end && !StepEnded() && !(stop && stop());) {
    // Measured anew in each round, since the tool may lag behind the finger.
    const Vec2 miss = OnScreen(target) - OnScreen(part.Position());
    if (glm::length(miss) < nearEnough) return true;
    if (!IsPressing() || !IsComfortable(Finger())) Press(At(0.5f, 0.45f));
    // The finger moves by what the part is missing, not to the target itself, so the distance
    // between finger and tool is kept. A part at 300 with its target at 340 sends a finger at 500
    // towards 540.
    MoveToward(Finger() + miss, speed);
  }
  return false;
}

void Beautician::Sweep(const ToolBase& tool, std::initializer_list<Vec2> places, float speed) {
  const auto isAway = [&] { return !tool.IsActivated || !tool.canTap; };
  for (const Vec2 place : places) {
    if (isAway()) return;
    Grab(tool);
    // The sign of x is turned for the eye being treated, and the depth stays the tool's own. A
    // place that is not reached within three seconds is passed over for the next.
    Steer(tool.Owner(), {place.x * Outward(Eye()), place.y, tool.Owner().Position().z}, 3, speed, isAway);
  }
}

void Beautician::Hold(float seconds) {
  for (const double end = Clock::Now() + seconds; Clock::Now() < end && !StepEnded();) Wait(FrameSeconds());
}

std::vector<Vec2> Beautician::WatchHand(float seconds) {
  const SceneObject& hand = KZ_Guide_GuideWithTypeUI::Instance().handAnimator->Owner();
  const SceneObject& tip = *hand.Find("Tip");
  const auto pressing = [&] {
    // The hand and its ripple both have to be more than half visible, so a hand that is fading in
    // or out does not count as pressing.
    return hand.RequireComponent<CanvasGroup>().alpha > 0.5f &&
           tip.Find("Ripple")->RequireComponent<CanvasGroup>().alpha > 0.5f;
  };
  const auto seen = [&] { return tip.RequireComponent<RectTransform>().ScreenRect().Center(); };
  // From the beginning of a press, not from the middle of one.
  WaitUntil(
      "the hand to lift", [&] { return !pressing(); }, seconds);
  WaitUntil("the hand to press", pressing, seconds);
  std::vector<Vec2> stroke;
  // The first point seen is the origin, so the stroke begins with (0, 0): centres at (100, 200)
  // and (110, 200) give (0, 0) and (10, 0).
  for (const Vec2 press = seen(); pressing(); Wait(FrameSeconds())) stroke.push_back(seen() - press);
  return stroke;
}

void Beautician::Copy(const std::vector<Vec2>& stroke, Vec2 from, const Condition& stop) {
  Press(from);
  for (const Vec2 step : stroke) {
    // The offsets are from the press, not from the point before, so they are added to `from` each
    // time. The finger is lifted below even when the stroke is cut short.
    if (MoveTo(from + step, kStrokeSpeed, stop)) break;
  }
  Release();
}

void UseLevels(const std::string& path) {
  for (const auto& shipped : LevelFunnelManager::Instance().levelFunnelsData) {
    // The table is set on the object that `Assets::Load` gives for the funnel's own path, and the
    // funnels in the list are only read for that path.
    Assets::Load<LevelFunnelData>(shipped->ResourcePath())->levelDataHolder = Assets::Load<const LevelDataHolder>(path);
  }
}
