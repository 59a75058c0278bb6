/*
 * Keeps a list of the enabled effects and plays those whose id matches a request. Effects join and
 * leave the list through their own subscribe methods. The helper functions sit on top: they pair
 * an effect id with a sound, and the emojis also with a light tap.
 */
#include "framework/services/feedback.h"

#include "framework/core/collections.h"
#include "framework/services/audio.h"
#include "framework/services/feedback_effects.h"
#include "framework/services/vibration.h"
#include "platform/base/clock.h"

namespace {

KZ_FeedbackSystem_FeedBackManager& Manager() { return KZ_FeedbackSystem_FeedBackManager::Instance(); }

}  // namespace

void KZ_FeedbackSystem_FeedbackBase::SubscribeEvents() { Manager().Subscribe(*this); }

void KZ_FeedbackSystem_FeedbackBase::UnsubscribeEvents() {
  // Once the manager is gone there is no list left to leave.
  if (!KZ_FeedbackSystem_FeedBackManager::IsNull()) Manager().Unsubscribe(*this);
}

void KZ_FeedbackSystem_FeedBackManager::Unsubscribe(Effect& effect) {
  // An effect that isn't listed is ignored. Erasing in place keeps the others in the order they
  // were enabled.
  if (const auto found = std::ranges::find(_feedbacks, Ref(effect)); found != _feedbacks.end()) _feedbacks.erase(found);
}

std::vector<KZ_FeedbackSystem_FeedbackBase*> KZ_FeedbackSystem_FeedBackManager::WithId(const std::string& id) const {
  // A separate list, so that an effect which enables, disables or destroys objects while playing
  // can't upset the caller's loop over `_feedbacks`.
  std::vector<Effect*> matches;
  for (const Ref<Effect>& effect : _feedbacks) {
    if (effect && effect->feedbackId == id) matches.push_back(effect.Get());
  }
  return matches;
}

void KZ_FeedbackSystem_FeedBackManager::PlayFeedback(const std::string& feedbackType, const Transform& place) const {
  const std::vector<Effect*> matches = WithId(feedbackType);
  if (matches.empty()) return;
  Effect& effect = *KZ_Utility_CollectionHelper::GetRandomItem(matches);
  effect.Owner().SetPosition(place.Position());
  effect.Owner().SetRotation(place.Rotation());
  effect.Play();
}

void KZ_FeedbackSystem_FeedbackHelper::PlayEmoji(const std::string& id, const Transform& place) {
  Manager().PlayFeedback(id, place);
  KZ_Audio_Manager::Instance().PlaySound(Sound::FeedbackHarts);
  Vibration::Instance().Light();
}

void KZ_FeedbackSystem_FeedbackHelper::PlayConfettiFeedbackBigWithSound() {
  Manager().PlayFeedback("confettiBig");
  KZ_Audio_Manager::Instance().PlaySound(Sound::SuccessConfetti);
}

void KZ_FeedbackSystem_FeedbackHelper::PlaySparkleFeedbackBigWithSound() {
  Manager().PlayFeedback("sparkle");
  KZ_Audio_Manager::Instance().PlaySound(Sound::MakeupGlitters);
}

void KZ_FeedbackSystem_FeedbackHelper::PlayTextFeedbackWithSound(const std::string& canvasName,
                                                                 const std::string& textName) {
  // Other kinds of effect with the same id are passed over. The sound plays even when nothing
  // matched.
  Manager().PlayFeedback<KZ_FeedbackSystem_FeedBackTextWAnim>(canvasName, textName);
  KZ_Audio_Manager::Instance().PlaySound(Sound::FeedbackText);
}

void KZ_FeedbackSystem_FeedbackHelper::SetRandomFeedbackText(const std::string& canvasName) {
  // A pick of "wow" ends up on screen as "WOW!".
  PlayTextFeedbackWithSound(canvasName, KZ_Utility_CollectionHelper::GetRandomItem(goodFeedbacks));
}

void KZ_FeedbackSystem_FeedbackHelper::MascaraFeedbackText(bool isJustSparkle) {
  isJustSparkle ? PlaySparkleFeedbackBigWithSound() : SetRandomFeedbackText("textCanvas");
}

void KZ_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByChance(const Transform& tipOfTool, bool canPlay) {
  if (canPlay && Random::Value() >= 0.5f) PlayHeartOrGoodEmojiFeedbackWithSound(tipOfTool);
}

void KZ_FeedbackSystem_FeedbackHelper::TipOfToolFeedbackByTime(const Transform& tipOfTool, bool canPlay,
                                                               float minRanTime, float maxRandTime,
                                                               bool isCorrectType) {
  // Time also runs while `canPlay` is false. If the first 3 seconds pass that way, the next
  // allowed call is due at once.
  _timer += Clock::Delta();
  if (_timer <= _emojiTimer || !canPlay) return;
  _timer = 0;
  _emojiTimer = Random::Range(minRanTime, maxRandTime);
  // A wrong type still uses up the interval: the timer has restarted and the next wait is drawn.
  if (isCorrectType) PlayHeartOrGoodEmojiFeedbackWithSound(tipOfTool);
}
