/*
 * Turns time into postures and lists them as named performances with their lengths. Loops and held
 * poses pass a fixed posture through Alive, which adds breath, sway and blinks; reactions blend
 * from one posture to the next. The postures made here depend on nothing but their arguments, so
 * they can be sampled at any time and in any order. Clips meant to follow one another share a
 * posture where they join, so changing such a posture affects both sides of the join.
 */
#include "art/client/acting.h"

#include "art/anatomy/shaping.h"

namespace art {
namespace {

constexpr float kIdleSeconds = 8;
constexpr float kPoseSeconds = 8;
constexpr float kLidSeconds = .4f;
constexpr float kReactionSeconds = 3;
/// The finishing camera takes a quarter of a second to draw back.
constexpr float kLidsOpenAt = .25f;
constexpr float kLidsFlyOpenSeconds = .12f;

constexpr Grip kOpenHand{};
constexpr Grip kSoftHand{.1f, .2f, .25f, .28f, .25f};
constexpr Grip kFist{.9f, 1, 1, 1, 1};
constexpr Grip kVictory{1, 0, 0, 1, 1};
constexpr Grip kThumbUp{-.55f, 1, 1, 1, 1};

// These arms serve either side: kOnHip is the second arm in kSexy and the first in kTiktoker.
// Their numbers must not be tied to one side.
constexpr Arm kOnHip{{.118f, -.44f, .02f}, {-.45f, -.45f, -1}, {-1, -.3f, .4f}, {.7f, 0, .7f}};
constexpr Arm kUnderCheek{{.032f, -.138f, -.07f}, {.62f, .8f, .05f},          {-.7f, .55f, .45f},
                          {.25f, -1, -.2f},       {0, .12f, .16f, .2f, .16f}, 6};
constexpr Arm kClasped{
    {.024f, -.275f, -.125f}, {-.14f, 1, -.2f}, {-1, -.1f, 0}, {.4f, -1, .2f}, {0, .04f, .04f, .04f, .04f}, 7};
constexpr Arm kCheering{{.105f, -.19f, -.125f}, {.05f, 1, -.1f}, {-.7f, 0, -.7f}, {.1f, -1, 0}, kFist, 8};

/// Adds breath, a slow sway of the head and blinks, all of which repeat after `period` and are nil at its start.
Posture Alive(Posture posture, float time, float period, float sway = 1) {
  // All the waves below make a whole number of turns in a period, or the loop would jump at its
  // end. There are two breaths, 4 seconds each over 8 seconds, and each starts from 0.
  const float turn = kTau * time / period, breath = .5f - .5f * std::cos(2 * turn);
  posture.chest.x += 1.1f * breath;
  for (Arm& arm : posture.arms) arm.shrug += 1.4f * breath;
  // Sines rather than cosines, so the sway is 0 at the start and the loop can be entered from the
  // unmoved posture.
  const vec3 drift = vec3(std::sin(3 * turn) * .6f, std::sin(turn) * 3, std::sin(2 * turn) * 2) * sway;
  posture.head += drift - vec3(1.1f * breath, 0, 0);
  posture.gaze.x += drift.y / 30;
  for (const float share : {.3f, .8f}) {
    // Blinks fall at 30% and 80% of the period, rounded to a tenth of a second: 2.4 and 6.4 for 8
    // seconds.
    const float since = time - std::round(share * period * 10) / 10;
    // The lid closes over the .1 s before that moment, is fully shut for about .03 s, and is open
    // again at .2 s.
    const float blink = Smoothstep(-.1f, 0, since) * Smoothstep(.2f, .034f, since);
    // Mixes toward shut instead of adding, so a lid at .3 closes the rest of the way and one
    // already at 1 stays there.
    for (float& shut : posture.shut) shut = mix(shut, 1.f, blink);
  }
  return posture;
}

Posture Idle(float time) {
  Posture posture = Alive({}, time, kIdleSeconds);
  // Rises from 0 to 1 at 4 seconds and back, level at both ends, so the smile loops as smoothly as
  // the rest.
  const float warmth = Sq(std::sin(kPi * time / kIdleSeconds));
  // Added to the smile that the posture already has, while squint and brows are set outright.
  posture.smile += .4f * warmth;
  posture.squint = .3f * warmth;
  posture.browsUp = .2f * warmth;
  return posture;
}

// Alive adds nothing at time 0, so the loops built on this begin exactly here, which is also where
// IdleToWin and ChooseBattleHappy start.
constexpr Posture kPleased{.smile = .7f, .grin = .25f, .squint = .25f, .browsUp = .2f};

Posture Posing(float time) { return Alive(kPleased, time, kIdleSeconds, .5f); }

/// She gasps at the mirror, then beams and cheers.
Posture Delight(const Posture& from, float time) {
  const Posture gasp{.chest = {2, 0, 0}, .arms = {kUnderCheek, kUnderCheek}, .smile = .3f, .jaw = .7f, .browsUp = 1};
  // About 1.4 beats a second, fading from 2.2 seconds so that the cheer is at rest when the clip
  // ends at 3.
  const float beat = std::sin(time * 9) * Smoothstep(kReactionSeconds, 2.2f, time);
  Posture cheer{.chest = {2, 0, 2.5f * beat},
                .head = {3, 0, 6 - 4 * beat},
                .arms = {kCheering, kCheering},
                .smile = 1,
                .grin = 1,
                .squint = .8f,
                .browsUp = .6f};
  // Opposite signs make the fists pump in turn, by 2.5 cm each way.
  cheer.arms[0].wrist.y += .025f * beat;
  cheer.arms[1].wrist.y -= .025f * beat;
  // The eyes squeeze shut by 1.3 seconds and are open again at 2. It starts at 1.1, while the
  // blend into the cheer is still under way.
  cheer.shut.fill(Smoothstep(1.1f, 1.3f, time) * Smoothstep(2, 1.8f, time));
  Posture gasping = Blend(from, gasp, Smoothstep(0, .5f, time));
  // Her eyes fly open at the sight, once the camera has drawn back from the close-up: lashes that rise slowly are
  // seen end on, as if gone, for several frames.
  const float opening = Smoothstep(kLidsOpenAt, kLidsOpenAt + kLidsFlyOpenSeconds, time);
  // Replaces the lids that Blend has just set, which would take the whole half second of the gasp.
  // They stay as they were in `from` until .25 s and reach the gasp's at .37 s.
  for (size_t eye = 0; eye < gasping.shut.size(); ++eye)
    gasping.shut[eye] = mix(from.shut[eye], gasp.shut[eye], opening);
  // The gasp is complete at .5 s and holds until .95 s, when the cheer takes over within .4 s.
  return Blend(gasping, cheer, Smoothstep(.95f, 1.35f, time));
}

Posture Dismay(float time) {
  Posture sad{.chest = {-5, 0, 0},
              .head = {-8, 0, -4},
              .shut = {.3f, .3f},
              .gaze = {0, -.6f},
              .smile = 0,
              .frown = 1,
              .browsSad = 1};
  // Shakes the head about once a second, strongest at 1.3 seconds and dying away on both sides of
  // it.
  sad.head.y = 11 * std::sin(time * 6.5f) * Bell(time - 1.3f, .7f);
  for (Arm& arm : sad.arms) arm.shrug = -5;
  // Starts from the default posture, not from kPleased as a happy reaction may.
  return Blend({}, sad, Smoothstep(0, .6f, time));
}

// Designated initialisers must keep the order in which Posture declares its members; those left
// out take their defaults.
constexpr Posture kKiss{
    .chest = {-4, 0, 0},
    .head = {8, -7, -6},
    .arms = {Arm{}, Arm{{.062f, -.165f, -.13f}, {-.9f, .5f, -.55f}, {.25f, 1, .5f}, {.35f, -1, -.2f}, kSoftHand, 5}},
    .shut = {1, 1},
    .smile = 0,
    .pucker = 1,
    .browsUp = .7f};

// With the lids at .3, the blinks of Alive run from there to shut and back, so the half-closed
// look survives them.
constexpr Posture kSexy{
    .chest = {2, -12, 5},
    .head = {-6, 26, 4},
    .arms =
        {Arm{{.012f, -.205f, -.115f}, {-.55f, 1, 0}, {-.2f, 0, 1}, {.3f, -1, -.1f}, {.6f, .05f, .75f, .85f, .9f}, 12},
         kOnHip},
    .shut = {.3f, .3f},
    .gaze = {.6f, .3f},
    .smile = 0,
    .grin = .2f,
    .smirk = .8f,
    .leftBrowUp = .8f};

constexpr Arm kAntler{{.118f, -.105f, -.085f}, {.2f, 1, 0}, {0, 0, -1}, {.15f, -1, -.3f}, kOpenHand, 8};
constexpr Posture kWeird{.head = {0, 0, -9},
                         .arms = {kAntler, kAntler},
                         .crossEyed = 1,
                         .smile = .35f,
                         .jaw = .5f,
                         .browsUp = .4f,
                         .leftBrowUp = 1,
                         .tongue = 1};

constexpr Posture kBigSmile{.chest = {3, 0, 0},
                            .head = {5, 0, 5},
                            .arms = {kClasped, kClasped},
                            .gaze = {0, -.4f},
                            .smile = 1,
                            .grin = 1,
                            .jaw = .25f,
                            .squint = 1,
                            .browsUp = .8f};

// One eye is held shut for the wink. A blink leaves it at 1 and closes the other eye for a moment.
constexpr Posture kTiktoker{
    .chest = {0, 0, 4},
    .head = {0, -5, -10},
    .arms = {kOnHip, Arm{{.128f, -.135f, -.115f}, {-.22f, 1, 0}, {0, 0, -1}, {.2f, -1, 0}, kVictory, 8}},
    .shut = {1, 0},
    .gaze = {-.15f, 0},
    .smile = .7f,
    .grin = .7f,
    .smirk = .4f,
    .browsUp = .3f};

// Shares kUnderCheek with the gasp in Delight, so moving that arm changes both.
constexpr Posture kCute{.chest = {0, 0, 3},
                        .head = {-4, 0, -9},
                        .arms = {kUnderCheek, kUnderCheek},
                        .gaze = {0, .4f},
                        .smile = .85f,
                        .pucker = .2f,
                        .browsUp = .5f,
                        .browsSad = .4f};

constexpr Arm kThumbsUp{{.115f, -.245f, -.125f}, {-.55f, .35f, -1}, {-1, 0, .55f}, {.2f, -1, .3f}, kThumbUp, 13};
constexpr Posture kFakeSmile{.chest = {4, 0, 0},
                             .head = {-6, -10, 0},
                             .arms = {kThumbsUp, kThumbsUp},
                             .gaze = {-1, 0},
                             .smile = .75f,
                             .grin = .75f,
                             .frown = .45f,
                             .squint = .7f,
                             .browsSad = 1};

// The lambda copies the pose, so it may outlive the argument. At .4 of the full sway the widest
// turn of the head is 1.2 instead of 3.
Performance Hold(const char* name, const Posture& pose) {
  return {name, kPoseSeconds, [=](float time) { return Alive(pose, time, kPoseSeconds, .4f); }};
}

// Sets both lids alike and leaves the rest at its default. Lids(1) is where CloseEye ends and
// where OpenEye and Win begin.
Posture Lids(float shut) { return {.shut = {shut, shut}}; }

}  // namespace

std::vector<Performance> Performances() {
  const auto still = [](float) { return Posture(); };
  // A looping entry's length must equal the period its function gives to Alive, or the loop will
  // jump. Several entries share a function: a change to Delight reaches Win, IdleToWin and
  // ChooseBattleHappy, one to Dismay reaches Lose and ChooseBattleSad, and one to Posing reaches
  // IdlePose and IdleForPoseLevel.
  return {{"WalkIn", kWalkInSeconds, WalkIn},
          {"WalkOutHappy", kWalkOutSeconds, [](float time) { return WalkOut(time, true); }},
          {"WalkOutSad", kWalkOutSeconds, [](float time) { return WalkOut(time, false); }},
          {"Stand", kIdleSeconds, [](float time) { return Alive(Standing(), time, kIdleSeconds); }},
          {"Stroll", kStrollSeconds, Stroll},
          {"Greeting", kGreetingSeconds, Greeting},
          {"Win", kReactionSeconds, [](float time) { return Delight(Lids(1), time); }},
          {"IdleToWin", kReactionSeconds, [](float time) { return Delight(kPleased, time); }},
          {"Lose", kReactionSeconds, Dismay},
          // It moves the whole body, so that the lids come to rest exactly where the tools expect them.
          {"CloseEye", kLidSeconds, [](float time) { return Lids(Smoothstep(0, kLidSeconds, time)); }},
          {"OpenEye", kLidSeconds, [](float time) { return Lids(Smoothstep(kLidSeconds, 0, time)); }, Reach::Lids},
          {"DefaultBlendShapes", .1f, still, Reach::Face},
          {"DefaultPose", .1f, still},
          {"Idle", kIdleSeconds, Idle},
          {"IdlePose", kIdleSeconds, Posing},
          {"IdleForPoseLevel", kIdleSeconds, Posing},
          {"ChooseBattleIdle", kIdleSeconds, [](float time) { return Alive(kPleased, time, kIdleSeconds, 1.6f); }},
          {"ChooseBattleHappy", kReactionSeconds, [](float time) { return Delight(kPleased, time); }},
          {"ChooseBattleSad", kReactionSeconds, Dismay},
          Hold("Kiss", kKiss),
          Hold("Sexy", kSexy),
          Hold("Weird", kWeird),
          Hold("BigSmile", kBigSmile),
          Hold("Tiktoker", kTiktoker),
          Hold("Cute", kCute),
          Hold("FakeSmile", kFakeSmile)};
}

}  // namespace art
