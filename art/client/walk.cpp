#include "art/anatomy/shaping.h"
#include "art/client/acting.h"

namespace art {
namespace {

constexpr float kStep = .46f;
constexpr float kRise = .348f;  ///< Of the hips, from sitting to standing.
constexpr float kBeforeChair = -.39f;
constexpr float kDoorZ = -.52f;
constexpr float kPastTheDoorX = 2.8f;
constexpr float kEntranceX = 1.4f;

/// Upright on the spot, `walked` metres into a walk whose steps are `stride` (0 to 1) of their full size.
Posture Walking(float walked, float stride) {
  const float phase = walked / (2 * kStep), swing = std::cos(kTau * phase) * stride;
  Posture posture;
  posture.travel.y = kRise - .028f * Sq(swing);
  posture.pelvis = {0, 7 * swing, 3.5f * std::sin(kTau * phase) * stride};
  posture.chest = -posture.pelvis * 1.5f;
  posture.head = posture.pelvis * .5f;
  for (int i = 0; i < 2; ++i) {
    // For the first half of its cycle a foot is on the floor, and moves back as fast as she moves on.
    const float cycle = glm::fract(phase + .5f * i), inAir = std::max(0.f, 2 * cycle - 1);
    const float ahead = cycle < .5f ? .5f - 2 * cycle : Smoothstep(0, 1, inAir) - .5f;
    const float heelUp = Bell(cycle - .56f, .14f);
    posture.feet[i] = {
        {.045f, kAnkleHeight + (.04f * std::sin(kPi * inAir) + .04f * heelUp) * stride, -ahead * kStep * stride},
        -26 * heelUp * stride};
    const float forward = i == 0 ? -swing : swing;
    posture.arms[i] = {.wrist = {.172f, -.586f + .03f * Sq(forward) + .015f * forward, -.015f - .12f * forward},
                       .fingers = {.25f, -1, -.15f - .5f * forward},
                       .palm = {-1, -.2f, .3f},
                       .elbow = {.15f, 0, 1}};
  }
  return posture;
}

/// Between standing before the chair (0) and sitting in it (1), leaning forward over her feet on the way.
Posture Sitting(const Posture& standing, float share) {
  Posture posture = Blend(standing, {}, share);
  const float lean = std::sin(kPi * share);
  posture.pelvis.x -= 17 * lean;
  posture.chest.x -= 9 * lean;
  posture.head.x += 18 * lean;
  for (Arm& arm : posture.arms) arm.wrist += vec3(.03f, 0, -.05f) * lean;
  return posture;
}

/// The distance covered in `time` by something that gains speed evenly for `ramp` seconds and then keeps it at 1.
float Covered(float time, float ramp) { return time < ramp ? Sq(std::max(time, 0.f)) / (2 * ramp) : time - ramp / 2; }

}  // namespace

Posture Standing() { return Walking(0, 0); }

Posture Stroll(float time) { return Walking(2 * kStep * time / kStrollSeconds, 1); }

Posture Greeting(float time) {
  const float wave = std::sin(time * 11);
  Posture posture = Standing();
  posture.arms[1] = {{.24f, -.08f, -.08f}, {.15f + .4f * wave, 1, 0}, {0, 0, -1}, {.6f, -1, 0}, {}, 5};
  posture.head.z = 6;
  posture.smile = 1;
  posture.grin = .8f;
  posture.squint = .5f;
  return posture;
}

Posture WalkIn(float time) {
  constexpr float kArrival = 1.42f, kSlowing = .4f;
  const float x = kEntranceX * Covered(kArrival - time, kSlowing) / Covered(kArrival, kSlowing);
  Posture posture = Walking(kEntranceX - x, Smoothstep(kArrival + .05f, kArrival - .35f, time));
  posture.travel += vec3(x, 0, kBeforeChair);
  posture.heading = 90 * Smoothstep(1.55f, .95f, time);
  posture.head.y -= .42f * posture.heading * Smoothstep(.2f, .7f, time);
  posture.gaze.x = posture.heading / 130;
  posture.smile = .8f;
  posture.grin = .45f;
  return Sitting(posture, Smoothstep(1.3f, kWalkInSeconds, time));
}

Posture WalkOut(float time, bool happy) {
  // Brisk enough to be past the place where the next client appears before she does.
  constexpr float kSetOff = .45f, kSpeed = 1.35f;
  const float x = std::min(Covered(time - kSetOff, .3f) * kSpeed, kPastTheDoorX);
  Posture posture = Walking(x, Smoothstep(kSetOff, kSetOff + .4f, time));
  posture.travel += vec3(x, 0, mix(kBeforeChair, kDoorZ, Smoothstep(kSetOff, 1.7f, time)));
  posture.heading = -90 * Smoothstep(.3f, .95f, time);
  if (happy) {
    const float wave = std::sin(time * 13);
    Posture waving = posture;
    waving.arms[1] = {
        {.2f, -.13f, .15f + .02f * wave}, {.1f, 1, .35f + .4f * wave}, {1, 0, -.5f}, {.3f, -1, .5f}, {}, 5};
    waving.chest.y -= .3f * posture.heading;
    waving.head.y -= .4f * posture.heading;
    waving.gaze.x = posture.heading / 120;
    posture = Blend(posture, waving, Smoothstep(.2f, .7f, time) * Smoothstep(2.6f, 2, time));
    posture.smile = 1;
    posture.grin = .8f;
    posture.squint = .5f;
  } else {
    posture.chest.x -= 12;
    posture.head.x -= 16;
    posture.smile = 0;
    posture.frown = posture.browsSad = 1;
    posture.shut = {.35f, .35f};
  }
  return Sitting(posture, Smoothstep(.62f, 0, time));
}

}  // namespace art
