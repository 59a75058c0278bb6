#pragma once

#include "framework/ui/element.h"

enum class UiDotBarStep { InProgress, Finish, NotStarted };

class UiDotsBarElement : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;
  virtual void SetDot(UiDotBarStep step);

  Ref<SceneObject> half;
  Ref<SceneObject> full;
};

/// A row of dots that fill one after another.
class UiDotsBarControl : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;

  /// Adds `count` dots to those that are there.
  virtual void InitTheDotsBar(int count);
  void RemoveDots();
  /// Sets the current dot. Finishing it makes the next one current.
  virtual void SetStep(UiDotBarStep step);
  /// Fills the first `count` dots.
  virtual void SetTheCurrentStep(int count);

  Ref<SceneObject> DotsHolder;
  Ref<SceneObject> DotPrefab;  ///< An inactive object to copy.
  std::vector<Ref<UiDotsBarElement>> uiDotsBarElements;
  int index = 0;
  int firstSiblingIndex = 1;

 protected:
  /// Logs an error when there is no such dot.
  bool CheckDot(int dot) const;
};
