/*
 * Makes the instruments and noises that clips are mixed from, each a Voice that gives a sample for
 * a time. Pitched instruments add up decaying sines inside Held, most of the struck ones through a
 * table of partials given to Struck. Swish and Tick shape filtered noise, and Blip is a gliding
 * sine. The noises and Blip carry state from sample to sample, so their waves must be run from the
 * start, in order and at kSampleRate.
 */
#include "art/sounds/voices.h"

#include "art/kit/maths.h"

namespace art {
namespace {

/// In doubles, because a float's phase grows rough within a second.
float Sine(double hertz, double time, float shift = 0) { return std::sin(kTau * hertz * time + shift); }

float Decay(float time, float seconds) { return std::exp(-time / seconds); }

// Equal shares give equal musical intervals, not equal steps in hertz: halfway from 380 to 900 is
// about 585 and not 640. Both ends must be above zero.
float Glide(float from, float to, float share) { return from * std::pow(to / from, share); }

/// Lets `wave` sound for `seconds` and then damps it over `release`.
Voice Held(float seconds, float release, auto wave) {
  // The edges are given high to low, so the factor falls from 1 at `seconds` to 0 at the voice's
  // end.
  return {seconds + release, [=](float time) { return wave(time) * Smoothstep(seconds + release, seconds, time); }};
}

/// White noise through a state-variable band-pass filter, under `envelope(share of the length)`.
Voice FilteredNoise(NoiseBand band, float seconds, auto envelope) {
  return {seconds, [=, random = Random(band.seed), first = 0.0f, second = 0.0f, soft = 0.0f](float time) mutable {
            const float share = time / seconds;
            // The filter's coefficient for the band's centre at this moment. The centre must stay
            // below half the sample rate, where the tangent runs off to infinity.
            const float gain = std::tan(kPi * Glide(band.fromHertz, band.toHertz, share) / kSampleRate);
            // `first` and `second` are the filter's two integrators. This line needs both as the
            // last sample left them, so they are updated after it.
            const float passed =
                (first + gain * (random.Range(-1, 1) - second)) / (1 + gain * (gain + 1 / band.sharpness));
            first = 2 * passed - first;
            second += 2 * gain * passed;
            // The band's upper skirt would be heard as harsh hiss.
            soft = mix(soft, passed, Saturate(2 * gain));
            // The filter peaks at `sharpness` over a width of frequency / sharpness, so the power
            // it passes grows with frequency times sharpness. Dividing by the root of that keeps
            // bands about equally loud wherever they lie and while they glide.
            return envelope(share) * soft / std::sqrt(gain * band.sharpness);
          }};
}

struct Partial {
  float ratio;  ///< To the note's frequency.
  float gain;
  float ringSeconds;  ///< To fall by 1/e.
};

/// A struck body whose overtones die away at their own rates, with a few milliseconds of a high tone for the click
/// of the strike.
template <size_t kCount>
Voice Struck(float hertz, float seconds, const std::array<Partial, kCount>& partials) {
  constexpr float kStrikeSeconds = 0.004f, kStrikeHertz = 7000;
  float longest = 0;
  for (const Partial& partial : partials) longest = std::max(longest, partial.ringSeconds);
  // Five times the longest ring leaves under 1% of that partial, so the damping is hardly heard
  // when `seconds` is 0. The table is captured by value because the voice outlives this call.
  return Held(seconds, 5 * longest, [=](float time) {
    float sum = 0;
    for (const Partial& partial : partials) {
      sum += partial.gain * Sine(hertz * partial.ratio, time) * Decay(time, partial.ringSeconds);
    }
    return sum + 0.3f * Sine(kStrikeHertz, time) * Decay(time, kStrikeSeconds);
  });
}

}  // namespace

float Pitch(std::string_view note) {
  // A letter's place is its semitone above C, with the gaps standing for the black keys: C is 0, E
  // 4, F 5 and B 11.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  const int fromC4 = static_cast<int>(kSemitones.find(note[0])) + accidental + 12 * (note.back() - '4');
  // A4 is nine semitones above C4, hence the 9. "Bb4" gives 11 - 1 + 0 = 10, one semitone above
  // A4, or 466 Hz.
  return 440 * std::exp2((fromC4 - 9) / 12.0f);
}

Voice ElectricPiano(float hertz, float seconds) {
  return Held(seconds, 0.3f, [=](float time) {
    // Shifts the phase of the same note's sine below. The depth falls from 1.25 towards 0.35, so
    // the tone starts bright and mellows as it rings.
    const float bark = (0.35f + 0.9f * Decay(time, 0.25f)) * Sine(hertz, time);
    const float tine = 0.06f * Sine(hertz * 7, time) * Decay(time, 0.05f);
    return (Sine(hertz, time, bark) + tine) * Decay(time, 1.3f) * (1 + 0.08f * Sine(4.5, time));
  });
}

Voice Chime(float hertz, float seconds) {
  return Held(seconds, 0.5f, [=](float time) {
    // Longer notes also ring longer: 0.42 s for a held 0.5 s. The top partial, at 4.01 and not 4,
    // drifts against the others and gives a slight shimmer.
    const float ring = 0.12f + seconds * 0.6f;
    return Sine(hertz, time) * Decay(time, ring) + 0.22f * Sine(hertz * 2, time) * Decay(time, ring / 2) +
           0.1f * Sine(hertz * 4.01, time) * Decay(time, ring / 6);
  });
}

Voice Marimba(float hertz, float seconds) {
  return Held(seconds, 0.25f, [=](float time) {
    // The overtone two octaves up is gone within a few hundredths of a second, which leaves a
    // knock and then a nearly pure tone.
    return Sine(hertz, time) * Decay(time, 0.07f + seconds * 0.4f) + 0.35f * Sine(hertz * 4, time) * Decay(time, 0.03f);
  });
}

Voice Bass(float hertz, float seconds) {
  // The overtones carry the note on a phone's speaker.
  return Held(seconds, 0.08f, [=](float time) {
    const float overtones = 0.5f * Sine(hertz * 2, time) + 0.22f * Sine(hertz * 3, time);
    return (Sine(hertz, time) + overtones * Decay(time, 0.5f)) * Decay(time, 0.9f) * Smoothstep(0, 0.012f, time);
  });
}

Voice Strings(float hertz, float seconds) {
  return Held(seconds, 0.7f, [=](float time) {
    float sum = 0;
    // Three players slightly out of tune: at 440 Hz they sound 438.7, 440 and 441.8 Hz, and their
    // slow beating makes the sound wide.
    for (const double detune : {0.997, 1.0, 1.004}) {
      sum += Sine(hertz * detune, time) + 0.25f * Sine(2 * hertz * detune, time);
    }
    return sum / 3 * Smoothstep(0, 0.7f, time);
  });
}

Voice WoodBlock(float hertz, float seconds) {
  return Struck(hertz, seconds, std::array<Partial, 3>{{{1, 1, 0.04f}, {2.9f, 0.35f, 0.015f}, {5.1f, 0.12f, 0.007f}}});
}

Voice MusicBox(float hertz, float seconds) {
  return Struck(hertz, seconds, std::array<Partial, 3>{{{1, 1, 0.3f}, {3, 0.2f, 0.08f}, {5.8f, 0.1f, 0.03f}}});
}

Voice Glass(float hertz, float seconds) {
  return Struck(hertz, seconds, std::array<Partial, 3>{{{1, 1, 0.1f}, {2.32f, 0.45f, 0.05f}, {4.25f, 0.2f, 0.025f}}});
}

Voice HandBell(float hertz, float seconds) {
  // The partial at 2.4 is a minor third above the octave, a mark of bells.
  return Struck(hertz, seconds,
                std::array<Partial, 4>{{{1, 1, 0.35f}, {2, 0.45f, 0.25f}, {2.4f, 0.3f, 0.15f}, {3, 0.2f, 0.1f}}});
}

Voice Kalimba(float hertz, float seconds) {
  return Struck(hertz, seconds, std::array<Partial, 2>{{{1, 1, 0.22f}, {5.9f, 0.3f, 0.02f}}});
}

Voice Coin(float hertz, float seconds) {
  // These ratios are close to those of a freely ringing metal bar. They are not whole numbers, so
  // the sound is metallic.
  return Struck(
      hertz, seconds,
      std::array<Partial, 4>{{{1, 1, 0.12f}, {2.76f, 0.6f, 0.08f}, {5.4f, 0.4f, 0.04f}, {8.93f, 0.2f, 0.02f}}});
}

Voice Blip(float fromHertz, float toHertz, float seconds) {
  return {seconds, [=, phase = 0.0f](float time) mutable {
            const float share = time / seconds;
            // Adding up the phase keeps the wave unbroken while its frequency moves. The root puts
            // most of the glide early: a quarter of the way through, half of it is done.
            phase += kTau * Glide(fromHertz, toHertz, std::sqrt(share)) / kSampleRate;
            return std::sin(phase) * (1 - share) * (1 - share);
          }};
}

Voice Swish(NoiseBand band, float seconds) {
  // The hump swells and fades like a stroke, and the extra ease over the first fifth softens its
  // start.
  return FilteredNoise(band, seconds, [](float share) { return std::sin(kPi * share) * Smoothstep(0, 0.2f, share); });
}

Voice Tick(NoiseBand band, float seconds) {
  // Loudest at once and down to 1/e after a fifth of its length, so a longer tick also dies away
  // more slowly.
  return FilteredNoise(band, seconds, [](float share) { return Decay(share, 0.2f); });
}

}  // namespace art
