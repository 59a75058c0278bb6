#pragma once

#include <functional>

#include "art/client/posture.h"

namespace art {

/// What a clip drives. The rest is left to other clips and to the game.
enum class Reach {
  Everything,
  Lids,
  Face  ///< With the shapes that are otherwise the game's.
};

struct Performance {
  const char* name;
  float seconds;
  std::function<Posture(float time)> posture;
  Reach reach = Reach::Everything;
};

/// Every clip of the client.
std::vector<Performance> Performances();

constexpr float kWalkInSeconds = 2.1f;
constexpr float kWalkOutSeconds = 3.8f;

/// From beside the door to the chair.
Posture WalkIn(float time);

/// From the chair through the door.
Posture WalkOut(float time, bool happy);

// On the spot, for a character whom the game moves about.
constexpr float kStrollSeconds = .8f;  ///< For two steps, of 0.92 together.
constexpr float kGreetingSeconds = 3;
Posture Standing();
Posture Stroll(float time);
Posture Greeting(float time);

}  // namespace art
