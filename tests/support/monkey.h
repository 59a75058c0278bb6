#pragma once

#include <random>

#include "tests/support/beautician.h"

/// Plays the game, and every few seconds lets a small child have the screen. In every frame it checks that the coins
/// and the progress are sound. Its whims come from the seed, and leave the game's own random numbers alone.
class Monkey : public Beautician {
 public:
  explicit Monkey(const SalonStart& start);

  /// For that much game time, and then to the end of the level.
  void Romp(float seconds);

 private:
  void PlayFrame() override;
  void Burst();
  void Whim();
  /// Where some button can be pressed, or else anywhere.
  Vec2 SomeButton();
  Vec2 Anywhere() { return At(Between(0, 1), Between(0, 1)); }
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(whims_); }
  void CheckSaves();

  std::mt19937 whims_;
  std::optional<int> levels_;
  std::optional<int> coins_;
};
