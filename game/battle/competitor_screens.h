#pragma once

#include "framework/ui/animations.h"
#include "game/battle/competitors.h"

class Animator;
class Text;

/// A competitor's avatar, with her name or her likes.
class CompetitorUI : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The player's name is put in parentheses.
  void ApplyData(const Competitor& characterData, bool isPlayer);
  /// Counts up to her likes.
  void ApplyEndScreenData(const Competitor& characterData);

  Ref<Image> image;
  Ref<Text> text;
  Competitor currentData;
};

/// Marks the object that holds both competitors' displays.
class CompetitorUIDataHolder : public Component {};

/// Sets the two competitors against each other. It begins when the battle tells it to, if it is showing then.
class CompetitorBaseScreen : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  float Hide() override;

  virtual void StartAnimationRoutine();
  virtual void StartAnimation() { Show(); }

  std::shared_ptr<const CompetitorScreenProfiles> competitorScreenProfiles;
  Ref<Animator> animator;
  Ref<CompetitorUI> playerUI;
  Ref<CompetitorUI> aiUI;
  float popUpAnimDelay = 0.2f;

 protected:
  Competitor _playerData;
  Competitor _aiData;
};

/// Shuffles through other faces before it settles on the level's opponent.
class CompetitorStartScreen : public CompetitorBaseScreen {
 public:
  void Describe(Fields& fields) override;
  void StartAnimation() override;
  float Hide() override;

  float imageChangeDuration = 0.2f;
  float _shuffleTime = 2;

 private:
  Routine Shuffle();
  void ShowAnyoneBut(const std::vector<Competitor>& avoided);
};

/// Counts up the likes of both.
class CompetitorEndScreen : public CompetitorBaseScreen {
 public:
  /// The player has lost. It holds from the scoring until the counting begins.
  static inline bool isFail = false;

  void StartAnimation() override;
  float Hide() override;

 private:
  Routine CountLikes();
};

/// Shows and hides by running a float of an animator, which a state takes as its time, forward and back.
class UIAnimationWithAnimator : public KZ_UIComponents_AnimationBase {
 public:
  void Describe(Fields& fields) override;

  Ref<Animator> animator;
  float defaultAnimDuration = 0.33f;  ///< The length of the state's clip.
  std::string floatName = "Transtition";

 private:
  void SetActivateValues() override { SetProgress(0); }
  void StartActivateAnimation(const std::string& id) override { RunTo(1, id); }
  void SetDeactivateValues() override { SetProgress(1); }
  void StartDeactivateAnimation(const std::string& id) override { RunTo(0, id); }

  void SetProgress(float share);
  void RunTo(float share, const std::string& id);
};
