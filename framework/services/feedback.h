#pragma once

#include "framework/core/singleton.h"
#include "framework/events/event_listener.h"

/// A short reward for the eye, which the manager can play by its id for as long as it is enabled.
class KZ_FeedbackSystem_FeedbackBase : public KZ_EventSystem_EventListener {
 public:
  void Describe(Fields& fields) override { fields.Add("feedbackId", feedbackId); }
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  virtual void Play() {}
  virtual void Play(const std::string& /*textName*/) {}

  std::string feedbackId;

 protected:
  KZ_FeedbackSystem_FeedbackBase() = default;
};

/// Plays the enabled effects that have an id; with none, nothing. It outlives scene loads.
class KZ_FeedbackSystem_FeedBackManager : public KZ_Patterns_SingletonMono<KZ_FeedbackSystem_FeedBackManager> {
 public:
  using Effect = KZ_FeedbackSystem_FeedbackBase;

  void Subscribe(Effect& effect) { _feedbacks.push_back(effect); }
  void Unsubscribe(Effect& effect);

  /// All of class `Kind`, in the order they were enabled.
  template <class Kind = Effect>
  void PlayFeedback(const std::string& feedbackType) const {
    for (Effect* effect : WithId(feedbackType)) {
      if (dynamic_cast<Kind*>(effect)) effect->Play();
    }
  }
  template <class Kind>
  void PlayFeedback(const std::string& feedbackType, const std::string& text) const {
    for (Effect* effect : WithId(feedbackType)) {
      if (dynamic_cast<Kind*>(effect)) effect->Play(text);
    }
  }
  /// One, picked at random and moved to `place`.
  void PlayFeedback(const std::string& feedbackType, const Transform& place) const;

 private:
  void UseThisInsteadOfAwake() override { dontDestroyOnLoad = true; }
  std::vector<Effect*> WithId(const std::string& id) const;

  std::vector<Ref<Effect>> _feedbacks;
};

/// The common effects, each with its sound and tap.
class KZ_FeedbackSystem_FeedbackHelper {
 public:
  static void PlayHeartOrGoodEmojiFeedbackWithSound(const Transform& place) { PlayEmoji("heart", place); }
  static void PlayGoodEmojiFeedbackWithSound(const Transform& place) { PlayEmoji("goodEmoji", place); }
  static void PlayBadEmojiFeedbackWithSound(const Transform& place) { PlayEmoji("badEmoji", place); }
  static void PlayConfettiFeedbackBigWithSound();
  static void PlaySparkleFeedbackBigWithSound();

  /// `canvasName` is the id of the effects that show the word.
  static void PlayTextFeedbackWithSound(const std::string& canvasName, const std::string& textName);
  static void SetRandomFeedbackText(const std::string& canvasName);
  static void RandomGoodTextFeedback(const std::string& canvasName) { SetRandomFeedbackText(canvasName); }
  static void MascaraFeedbackText(bool isJustSparkle);

  /// Hearts, half of the time.
  static void TipOfToolFeedbackByChance(const Transform& tipOfTool, bool canPlay);
  /// For each frame of a tool's work: hearts at intervals drawn from the range. All callers share the one timer.
  static void TipOfToolFeedbackByTime(const Transform& tipOfTool, bool canPlay, float minRanTime, float maxRandTime,
                                      bool isCorrectType);

  static inline const std::vector<std::string> goodFeedbacks = {"wow", "amazing", "pretty", "nice"};
  static inline bool isRightChoiceBattle = false;

 private:
  static void PlayEmoji(const std::string& id, const Transform& place);

  static inline float _timer = 0;
  static inline float _emojiTimer = 3;
};
