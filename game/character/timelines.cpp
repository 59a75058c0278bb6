/*
 * Starts the client's timelines for walking, idling, winning, losing, blinking and posing, partly
 * on directors of its own and partly through the mixer. The latest main director is kept in
 * _currentDirector, which lets a delayed or repeated call see whether something else has taken
 * over. A separate flag, _isIdlePose, remembers the idle pose so that Win can choose the animation
 * that leads out of it.
 */
#include "game/character/timelines.h"

#include "game/character/character.h"
#include "game/character/timeline_blend.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline_director.h"
#include "platform/base/log.h"
#include "platform/tween/tween.h"

namespace {
using Controller = CharacterTimelineController;
}

void Controller::Describe(Fields& fields) {
  fields.Require("walkInTimeline", walkInTimeline);
  fields.Require("walkOutHappyTimeline", walkOutHappyTimeline);
  fields.Require("walkOutSadTimeline", walkOutSadTimeline);
  fields.Require("winTimeLine", winTimeLine);
  fields.Require("loseTimeLine", loseTimeLine);
  fields.Require("closeEyeTimeline", closeEyeTimeline);
  fields.Require("openEyeTimeline", openEyeTimeline);
  fields.Require("defaultBlendShapesTimeline", defaultBlendShapesTimeline);
  fields.Require("idletimeline", idletimeline);
  fields.Require("defaultPose", defaultPose);
  fields.Require("idleToWin", idleToWin);
  fields.Require("idlePose", idlePose);
  fields.Require("chooseBattleIdle", chooseBattleIdle);
  fields.Require("chooseBattleSad", chooseBattleSad);
  fields.Require("chooseBattleHappy", chooseBattleHappy);
}

TimelineBlendMixer& Controller::TimelineBlendMixer() const { return Owner().RequireComponent<::TimelineBlendMixer>(); }

// Clears the idle flag, so IdlePose has to set it after this call. The director that ran before is
// not stopped here.
void Controller::Begin(TimelineDirector& director) {
  _currentDirector = director;
  _isIdlePose = false;
  director.Play();
}

void Controller::MoveIn() {
  Begin(*walkInTimeline);
  Tween::Delay(this, walkInTimeline->Duration(), [this] {
    // Idling follows only if the walk-in is still the latest. If IdlePose or Win is called during
    // the walk, _currentDirector has changed and this does nothing.
    if (_currentDirector == walkInTimeline) Idle();
  }).SetUnscaled();
}

void Controller::MoveOut(TimelineDirector& walk) {
  defaultBlendShapesTimeline->Play();
  Begin(walk);
}

void Controller::IdlePose() {
  Begin(*idlePose);
  _isIdlePose = true;
}

void Controller::IdleForPoseLevel() {
  // The mixer does the playing, but idlePose is recorded as current so that a pending walk-in does
  // not go on to Idle.
  _currentDirector = idlePose;
  TimelineBlendMixer().IdleForPoseLevel();
  _isIdlePose = true;
}

void Controller::SetDefaultPose() {
  walkInTimeline->Stop();
  Begin(*defaultPose);
  defaultBlendShapesTimeline->Play();
}

void Controller::Win() {
  // StopAll would also clear _isIdlePose, which the next line has to read. The exchange then
  // resets it, so a second Win in a row plays the normal animation.
  StopAllButIdleBool();
  if (std::exchange(_isIdlePose, false)) {
    idleToWin->Play();
    Log::Info("Animation came from Idle Pose to Win so Idle To Win animation is playing.");
  } else {
    winTimeLine->Play();
    Log::Info("Normal win animation is playing.");
  }
}

void Controller::MoveLids(TimelineDirector& ending, TimelineDirector& beginning) {
  // The idle flag survives a movement of the lids, so a Win after the eyes close still starts from
  // the idle pose.
  StopAllButIdleBool();
  ending.Stop();
  beginning.Stop();
  _currentDirector = beginning;
  beginning.Play();
}

void Controller::CloseEye() {
  // The director stays current after its timeline has ended, so closing eyes that are already
  // closed does not play it again.
  if (_currentDirector != closeEyeTimeline) MoveLids(*openEyeTimeline, *closeEyeTimeline);
}

void Controller::StopIdleAndCloseEyes() {
  idlePose->Stop();
  CloseEye();
}

void Controller::DisableTheAnimators() {
  const VelmoraCharacter& client = *Ref(Owner().GetComponentInParent<VelmoraCharacter>());
  for (Animator* eye : {client.leftEyeData.EyeAnimator(), client.rightEyeData.EyeAnimator()}) {
    if (eye) eye->SetEnabled(false);
  }
}

void Controller::PlayPose(int pose) {
  using Mixer = ::TimelineBlendMixer;
  constexpr std::array kPoses = {&Mixer::Kiss,     &Mixer::Sexy, &Mixer::Weird,    &Mixer::BigSmile,
                                 &Mixer::Tiktoker, &Mixer::Cute, &Mixer::FakeSmile};
  // The flag lets the first call through whatever _lastPose holds. An index outside the table
  // plays nothing but is still remembered: after 1 and then 9, another 1 plays again.
  if (_poseStarted && pose == _lastPose) return;
  _poseStarted = true;
  _lastPose = pose;
  if (pose >= 0 && pose < std::ssize(kPoses)) (TimelineBlendMixer().*kPoses[pose])();
}

void Controller::HoldPose() {
  // Current is empty until the mixer has played something, and then there is nothing to hold.
  if (const Ref<TimelineBlendDirector> pose = TimelineBlendMixer().Current) pose->Hold();
}

void Controller::StopPose() { TimelineBlendMixer().StopAll(); }

void Controller::PlayChooseBattleAnim(const std::string& animKey) {
  if (animKey == "Choose") return;
  // This must come before StopAll, which forgets the director without stopping it. A key that
  // matches none of those below leaves nothing started.
  if (_currentDirector) _currentDirector->Stop();
  StopAll();
  if (animKey == "Idle") Begin(*chooseBattleIdle);
  if (animKey == "Happy") Begin(*chooseBattleHappy);
  if (animKey == "Sad") Begin(*chooseBattleSad);
}

void Controller::StopAllButIdleBool() {
  _currentDirector = nullptr;
  idletimeline->Stop();
}

void Controller::StopAll() {
  _currentDirector = nullptr;
  _isIdlePose = false;
}
