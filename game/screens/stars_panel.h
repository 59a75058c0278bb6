#pragma once

#include "platform/scene/component.h"

class Image;

struct StarsUiData {
  explicit StarsUiData(int numberOfStars) : NumberOfStars(numberOfStars) {}

  // Scores from 0 to 100.
  float Decorations = 0;
  float Colors = 0;
  float Creativity = 0;
  int NumberOfStars;
};

/// Turns a value into a bar's fill.
struct ShootBarData {
  /// Does nothing unless `max` is above 0.
  void SetMaxOfTime(float max, bool fillsAsValueRises);
  /// From 0 to 1. Also keeps the answer in `CurrentValue`.
  float GetTheCurrent(float value);

  float MaxValueOfTime = 1;
  float CurrentValue = 0;
  bool flip = false;
};

class Bar : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitTheBar(float max, bool flip);
  virtual void SetCurrentTime(float value);
  void SetTheBarZero() { Bar::SetCurrentTime(data.MaxValueOfTime); }

  Ref<Image> FullBarImage;
  ShootBarData data;
};

/// Pops a star when it is full.
class BarWithStarInTheEnd : public Bar {
 public:
  void Describe(Fields& fields) override;
  void SetCurrentTime(float value) override;

  Ref<SceneObject> star;

 private:
  void OnCreate() override { star->SetLocalScale(Vec3(0)); }
};

/// The stars of a level, and a bar for each score that the screen cares to show.
class StarsUI : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Fills the bars one after another.
  void SetTheStars(const StarsUiData& stars);

  Ref<BarWithStarInTheEnd> Decorations;
  Ref<BarWithStarInTheEnd> Creativity;
  Ref<BarWithStarInTheEnd> Colors;
};

/// Gives a light tap at each "Vib" event of its object's animator.
class UiEndLevelAnimationControl : public Component {
 public:
  static void Vib();

 private:
  void OnCreate() override;
};
