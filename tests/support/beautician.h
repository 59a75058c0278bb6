#pragma once

#include "framework/events/vocabulary.h"
#include "game/treatment/base_state.h"
#include "tests/support/player.h"

/// Where in the campaign a playtest begins; it is reached through prepared save files.
struct SalonStart {
  /// The first treatment level that has this step.
  std::optional<VelmoraStates> firstLevelWith;
  /// Or the treatment level with this index.
  std::optional<int> level;
  /// Or the offer of the VIP with this index.
  std::optional<int> vip;
  PlayerStart player;
};

/// A player who knows the salon: she can do every step, as a newcomer who follows the hand would.
class Beautician : public Player {
 public:
  explicit Beautician(const SalonStart& start = {});

  /// Waits for the start screen of a treatment, a VIP's included.
  void WaitForClient();
  static bool IsVipWaiting();
  /// Takes the client, a VIP by watching her video, and waits for her first step.
  void TapToStart();
  /// Plays what comes before, and returns when `step` has started on that eye.
  void PlayUntil(VelmoraStates step, EyeSide eye = EyeSide::Left);
  /// Does a little work on the step that is running.
  void Work();
  /// Works on the current step until `done`.
  void WorkUntil(const Condition& done);
  /// Finishes the current step, from whatever state it is in. Gives the seconds that it took.
  float PlayStep();
  /// Plays the remaining steps, up to the screen of the won level.
  void PlayTreatment();

  /// Null between steps, during their ads, and before and after the treatment.
  static VelmoraBaseState* CurrentStep();
  /// Whether the step that was last waited for, or played, is over.
  bool StepEnded() const { return !step_ || step_.Get() != CurrentStep(); }
  static bool IsScreen(ScreenCode screen);
  static EyeSide Eye() { return VelmoraTargetEyeHelper::TargetEyeSide; }
  static Eyelash& Lash(EyeSide eye) { return Treatment().GetEyelash(eye); }
  static VelmoraCharacter& Client() { return *Treatment().velmoraCharacter; }

  /// Whether the tool can be used now. Waits a frame when it cannot.
  bool IsReady(ToolBase& tool);
  /// Presses beside the tool, unless the finger is down.
  void Grab(const ToolBase& tool);
  /// Moves the pressed finger so that `part` of a tool comes to be seen at `target`, for `seconds` at most. It stops
  /// when the step ends or `stop` holds, and takes a new grip at the edge of the screen. Gives whether it arrived.
  bool Steer(const SceneObject& part, Vec3 target, float seconds = 2, float speed = kStrokeSpeed,
             const Condition& stop = nullptr);
  /// Leads a tool through places that are given for the left eye, for as long as it can be used.
  void Sweep(const ToolBase& tool, std::initializer_list<Vec2> places, float speed = kStrokeSpeed);
  /// Keeps the finger down where it is, for `seconds` or until the step ends.
  void Hold(float seconds);
  /// The guide hand's next stroke as it is seen, from where it presses to where it lets go: the points that its finger
  /// passes, in screen pixels from the press.
  std::vector<Vec2> WatchHand(float seconds = 6);
  /// Does such a stroke from `from`, and lifts the finger, or stops when `stop` holds.
  void Copy(const std::vector<Vec2>& stroke, Vec2 from, const Condition& stop = nullptr);

 private:
  /// False when the treatment has ended instead.
  bool WaitForStep();

  Ref<VelmoraBaseState> step_;
};

/// Gives every funnel the level table at `path`, whatever the campaign holds. Call it as soon as the player exists.
void UseLevels(const std::string& path);
