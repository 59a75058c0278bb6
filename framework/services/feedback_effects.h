#pragma once

#include "framework/services/feedback.h"

class Animator;
class MeshRenderer;
class Text;

// clang-format off
enum class FeedbackType {
  None, VeryGood, Good, Fine, WashingDishesSuccess, WashingDishesFail, CleaningWindowSuccess, CleaningWindowFail,
  CleaningFloorSuccess, CleaningFloorFail, Bad, Success, Warning, Fail, Accomplishment1, Accomplishment2,
  Accomplishment3, Win, Lose, PlayerLowHealth, EnemyLowHealth, Fever, PlayerLoseHealth, EnemyLoseHealth, Confetti,
  Sparkle,
};
// clang-format on

/// A word and its colour.
struct KZ_FeedbackSystem_FeedbackData {
  void Describe(Fields& fields);

  std::string feedback;
  Color color = kWhite;
};

struct KZ_FeedbackSystem_FeedbackTextData {
  void Describe(Fields& fields);

  FeedbackType feedbackType = FeedbackType::None;
  std::vector<KZ_FeedbackSystem_FeedbackData> feedBackPool;
};

/// Where designers keep pools of words.
class KZ_FeedbackSystem_FeedbackInfo : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("feedBacks", feedBacks); }

  std::vector<KZ_FeedbackSystem_FeedbackTextData> feedBacks;
};

/// Plays the particle system on its object.
class KZ_FeedbackSystem_FeedbackParticle : public KZ_FeedbackSystem_FeedbackBase {
 public:
  void Describe(Fields& fields) override;
  void Play() override;

  bool withHaptics = false;
};

/// The same from the surface of a mesh, and without the tap.
class KZ_FeedbackSystem_FeedbackParticleWithMeshShape : public KZ_FeedbackSystem_FeedbackParticle {
 public:
  void Describe(Fields& fields) override;
  void Play() override;

  Ref<MeshRenderer> meshFilter;  ///< The parent's, when unset.
};

/// Fades a word of its pool in and out, at the same pace whatever the time scale.
class KZ_FeedbackSystem_FeedBackText : public KZ_FeedbackSystem_FeedbackBase {
 public:
  void Describe(Fields& fields) override;
  void Play() override;

  Ref<Text> text;
  KZ_FeedbackSystem_FeedbackTextData feedback;

 private:
  void OnDisable() override;
  Routine ShowAndHide();

  double _lastTime = -INFINITY;
  std::optional<RoutineId> _showAndHideRoutine;
};

/// Switches on an animator and a text with the word, for a moment. Playing moves its own object below the main camera.
class KZ_FeedbackSystem_FeedBackTextWAnim : public KZ_FeedbackSystem_FeedbackBase {
 public:
  void Describe(Fields& fields) override;
  void Play(const std::string& textName) override;

  Ref<Text> feedbackText;
  Ref<Animator> animator;

 private:
  Routine ShowWord(std::string word);
};

/// An inactive word to copy.
class KZ_FeedbackSystem_AnimatedFeedbackText : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Animator> targetAnimator;
  Ref<Text> targetText;
  float animTime = 2;  ///< How long a copy lives.
  std::string animationName = "animationName";
};

/// Makes a copy of its template for each word, so that several can show at once.
class KZ_FeedbackSystem_FeedBackTextWithAnim : public KZ_FeedbackSystem_FeedbackBase {
 public:
  void Describe(Fields& fields) override;
  void Play() override;
  void Play(const std::string& textName) override;

  Ref<KZ_FeedbackSystem_AnimatedFeedbackText> animatedTextPrefab;
};
