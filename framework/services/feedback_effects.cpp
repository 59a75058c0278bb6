/*
 * Implements the effects that the feedback manager plays: particles, words that fade and words
 * with an animation. The two `Play` forms of the base do nothing, so an effect responds only to
 * the form it overrides. Fading and animated words run as routines on the effect, whereas the
 * template kind leaves each word to a copy that is destroyed after a delay.
 */
#include "framework/services/feedback_effects.h"

#include "framework/core/collections.h"
#include "framework/input/input_manager.h"
#include "framework/services/vibration.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace {

constexpr float kLeastPauseBetweenWords = 0.1f;
// A full fade takes 1 / 4 = 0.25 seconds, so with the hold a word is up for about 0.25 + 0.4 +
// 0.25 = 0.9 seconds.
constexpr float kFadePerSecond = 4;
constexpr float kFadingWordHoldSeconds = 0.4f;
constexpr float kAnimatedWordSeconds = 1.8f;

}  // namespace

void KZ_FeedbackSystem_FeedbackData::Describe(Fields& fields) {
  fields.Add("feedback", feedback);
  fields.Add("color", color);
}

void KZ_FeedbackSystem_FeedbackTextData::Describe(Fields& fields) {
  fields.Add("feedbackType", feedbackType);
  fields.Add("feedBackPool", feedBackPool);
}

void KZ_FeedbackSystem_FeedbackParticle::Describe(Fields& fields) {
  KZ_FeedbackSystem_FeedbackBase::Describe(fields);
  fields.Add("withHaptics", withHaptics);
}

void KZ_FeedbackSystem_FeedbackParticle::Play() {
  Owner().RequireComponent<ParticleSystem>().Play();
  if (withHaptics) Vibration::Instance().Light();
}

void KZ_FeedbackSystem_FeedbackParticleWithMeshShape::Describe(Fields& fields) {
  KZ_FeedbackSystem_FeedbackParticle::Describe(fields);
  fields.Add("meshFilter", meshFilter);
}

void KZ_FeedbackSystem_FeedbackParticleWithMeshShape::Play() {
  // The parent's mesh is remembered, so later plays use it without another search.
  if (!meshFilter && Owner().Parent()) meshFilter = Owner().Parent()->GetComponent<MeshRenderer>();
  if (!meshFilter) return Log::Error("There is no mesh in this particles parent!!!");
  auto& particles = Owner().RequireComponent<ParticleSystem>();
  Owner().SetActive(false);
  particles.shape = ParticleSystem::Shape::Mesh;
  particles.shapeMesh = meshFilter->mesh;
  Owner().SetActive(true);
  Owner().SetParent(&meshFilter->Owner());
  // With no offset, no turn and unit scale, the particles' shape lies exactly over the mesh of the
  // new parent.
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetLocalRotation(kNoRotation);
  Owner().SetLocalScale(Vec3(1));
  particles.Play();
}

void KZ_FeedbackSystem_FeedBackText::Describe(Fields& fields) {
  KZ_FeedbackSystem_FeedbackBase::Describe(fields);
  fields.Require("text", text);
  fields.Add("feedback", feedback);
}

void KZ_FeedbackSystem_FeedBackText::Play() {
  // Dropped calls don't move `_lastTime`: of calls at 0, 0.06 and 0.12 seconds, the first and
  // third get through. The initial minus infinity lets the first one pass.
  if (Clock::Now() - _lastTime < kLeastPauseBetweenWords) return;
  _lastTime = Clock::Now();
  const auto& [word, color] = KZ_Utility_CollectionHelper::GetRandomItem(feedback.feedBackPool);
  text->color = color.WithAlpha(0);
  text->text = word;
  // One routine at a time may change the alpha. A word that comes during a fade replaces the text
  // and colour but starts no second routine.
  if (!_showAndHideRoutine) _showAndHideRoutine = StartRoutine(ShowAndHide());
}

void KZ_FeedbackSystem_FeedBackText::OnDisable() {
  KZ_FeedbackSystem_FeedbackBase::OnDisable();
  // A fade cut short here never reaches its own reset, and the leftover id would keep `Play` from
  // starting another.
  _showAndHideRoutine.reset();
}

Routine KZ_FeedbackSystem_FeedBackText::ShowAndHide() {
  while (text->color.a < 1) {
    text->color.a += kFadePerSecond * Clock::UnscaledDelta();
    co_await Wait::Frame();
  }
  // The wait runs in scaled time, so the factor cancels the scale: at 0.5 it waits 0.2 scaled
  // seconds, which are 0.4 real ones.
  co_await Wait::Seconds(kFadingWordHoldSeconds * Clock::timeScale);
  while (text->color.a >= 0) {
    text->color.a -= kFadePerSecond * Clock::UnscaledDelta();
    co_await Wait::Frame();
  }
  _showAndHideRoutine.reset();
}

void KZ_FeedbackSystem_FeedBackTextWAnim::Describe(Fields& fields) {
  KZ_FeedbackSystem_FeedbackBase::Describe(fields);
  fields.Require("feedbackText", feedbackText);
  fields.Require("animator", animator);
}

void KZ_FeedbackSystem_FeedBackTextWAnim::Play(const std::string& textName) {
  // Below a camera that stays, the effect can outlive the scene of its text.
  if (!feedbackText) return Owner().Destroy();
  Owner().SetParent(&KZ_Input_InputManager::Instance().MainCam()->Owner());
  // Centres the word sideways and keeps its height and depth: (3, 1, 5) becomes (0, 1, 5).
  Owner().SetLocalPosition(Owner().LocalPosition() * Vec3(0, 1, 1));
  // Otherwise the timer of the previous word would hide the new one too early.
  StopAllRoutines();
  StartRoutine(ShowWord(ToUpper(textName) + "!"));
}

// Takes `word` by value, because a routine can outlive the string its caller passed. The checks in
// `show` matter after the wait, when the text or animator may be gone.
Routine KZ_FeedbackSystem_FeedBackTextWAnim::ShowWord(std::string word) {
  const auto show = [this](bool shown) {
    if (animator) animator->Owner().SetActive(shown);
    if (feedbackText) feedbackText->Owner().SetActive(shown);
  };
  show(false);  // Rewinds the animation of a word that is still up.
  feedbackText->text = std::move(word);
  show(true);
  co_await Wait::Seconds(kAnimatedWordSeconds);
  show(false);
}

void KZ_FeedbackSystem_AnimatedFeedbackText::Describe(Fields& fields) {
  fields.Require("targetAnimator", targetAnimator);
  fields.Require("targetText", targetText);
  fields.Add("animTime", animTime);
  fields.Add("animationName", animationName);
}

void KZ_FeedbackSystem_FeedBackTextWithAnim::Describe(Fields& fields) {
  KZ_FeedbackSystem_FeedbackBase::Describe(fields);
  fields.Require("animatedTextPrefab", animatedTextPrefab);
}

// Without a given word, the copy shows the template's own text.
void KZ_FeedbackSystem_FeedBackTextWithAnim::Play() { Play(animatedTextPrefab->targetText->text); }

void KZ_FeedbackSystem_FeedBackTextWithAnim::Play(const std::string& textName) {
  SceneObject& copy = animatedTextPrefab->Owner().Clone(animatedTextPrefab->Owner().Parent());
  copy.SetActive(true);
  const auto& word = copy.RequireComponent<KZ_FeedbackSystem_AnimatedFeedbackText>();
  word.targetAnimator->Play(word.animationName);
  word.targetText->text = textName;
  // Each copy has its own delay, 2 seconds by default, so a newer word doesn't cut short an older
  // one.
  Tween::Delay(&copy, word.animTime, {&copy, &SceneObject::Destroy});
}
