/*
 * Builds the game's short sounds from the instruments in voices.h, as lists of named clips. Small
 * grain functions turn a random number into a voice, Scatter strews such grains over a stretch of
 * time, Run plays notes in a row, and Rubbing makes the to and fro of a tool. These helpers take
 * or return whole clips, so they nest. Every entry ends with Loudness, after any reverb, so gains
 * inside a recipe set the balance between its parts and not the final level.
 */
#include "art/sounds/effects.h"

#include "art/kit/maths.h"
#include "art/sounds/voices.h"

namespace art {
namespace {

constexpr float kEffect = kEffectLoudness;

/// Mixes in `count` voices at uneven times within `seconds` from `start`. `grain` is given a number in [0, 1) to vary
/// by.
Clip Scatter(Clip clip, float start, float seconds, int count, float gain, const std::function<Voice(float)>& grain) {
  // Seeded by the count, so a recipe sounds the same on every run, and a new count changes the
  // whole pattern.
  Random random(count);
  for (int i = 0; i < count; ++i) {
    // Each voice has its own slot and starts within the first 80% of it, so starts stay in order
    // and never coincide. With 5 voices over 0.9 s from 0.1 s, the slots are 0.18 s long and the
    // third voice starts between 0.46 and 0.604 s.
    const float time = start + seconds * (i + random.Range(0, 0.8f)) / count;
    const float loudness = gain * random.Range(0.4f, 1);
    clip.Add(time, grain(random.Range()), loudness);
  }
  return clip;
}

// `gap` runs from start to start whatever `held` is, so notes may ring over each other: a gap of
// 0.07 s gives a tune, one of 0.012 s a rolled chord.
Clip Run(Clip clip, float start, float gap, Voice (*instrument)(float, float), float held,
         std::initializer_list<const char*> notes) {
  for (const char* note : notes) {
    clip.Add(start, instrument(Pitch(note), held));
    start += gap;
  }
  return clip;
}

/// A loop of two overlapping strokes, there and back.
Clip Rubbing(NoiseBand band, float strokeSeconds) {
  // The way back sweeps the band in reverse, with another seed so that its noise is not a copy of
  // the first stroke's.
  const NoiseBand back{band.toHertz, band.fromHertz, band.sharpness, band.seed + 1};
  // Strokes last 15% longer than their spacing. At 0.5 s the loop is 1 s long, and the second
  // stroke runs to 1.075 s, so its tail comes round under the start of the first.
  return Clip::Loop(2 * strokeSeconds)
      .Add(0, Swish(band, strokeSeconds * 1.15f))
      .Add(strokeSeconds, Swish(back, strokeSeconds * 1.15f), 0.75f);
}

Voice Twinkle(float which) {
  constexpr std::array kNotes{"F6", "G6", "A6", "C7", "D7", "F7", "G7"};
  // `which` must stay below 1 to keep the index in range: 0.5 * 7 is 3.5, so it picks C7.
  return Chime(Pitch(kNotes[static_cast<size_t>(which * kNotes.size())]), 0.02f);
}

// Size 0 rises from 1100 to 2400 Hz in 0.03 s, and size 1 from 450 to 1000 Hz in 0.06 s: bigger
// bubbles are lower and slower.
Voice Bubble(float size) {
  return Blip(mix(1100.0f, 450.0f, size), mix(2400.0f, 1000.0f, size), mix(0.03f, 0.06f, size));
}
Voice Squelch(float size) { return Blip(mix(420.0f, 200.0f, size), mix(800.0f, 380.0f, size), 0.07f); }
Voice Bristle(float pitch) {
  // The pitch is the noise's seed too, so grains differ in more than their band. The band ends at
  // 3000 Hz, so it climbs for pitches below 0.2 and falls above.
  return Tick({mix(2500.0f, 5000.0f, pitch), 3000, 3, static_cast<int>(pitch * 1000)}, 0.02f);
}
// The band is the same for all grains and only the noise differs. In the spray 24 of them start
// within 1.5 s, so about eight overlap at a time and blend into a steady hiss.
Voice Hiss(float seed) { return Swish({4800, 5200, 1.2f, static_cast<int>(seed * 1000)}, 0.5f); }
Voice Clink(float pitch) { return Coin(mix(2300.0f, 3300.0f, pitch), 0.01f); }

Clip Peeling() {
  // The blip marks the strip coming free, so it waits until the bristles' 0.33 s are over.
  Clip clip = Clip::Once(0.55f).Add(0, Swish({900, 3200, 2}, 0.36f), 0.6f).Add(0.34f, Blip(380, 900, 0.09f));
  return Scatter(clip, 0, 0.33f, 30, 0.6f, Bristle);
}

Clip Confetti() {
  // Gains above 1 do no harm here, since samples are floats and the level is set afterwards; they
  // make the pop outweigh the notes.
  Clip clip = Clip::Once(1.9f).Add(0, Blip(420, 110, 0.14f), 2.5f).Add(0, Tick({2200, 900}, 0.25f), 1.6f);
  clip = Run(clip, 0.08f, 0.09f, Marimba, 0.15f, {"C5", "F5", "A5"});
  clip = Run(clip, 0.38f, 0.012f, Chime, 0.5f, {"F5", "A5", "C6"});
  return Scatter(clip, 0.45f, 0.8f, 12, 0.25f, Twinkle);
}

Clip Unlocking() {
  Clip clip = Clip::Once(1.9f).Add(0, Swish({600, 5000, 2}, 0.5f), 0.5f);
  // Seven notes 0.06 s apart begin their last at 0.36 s, which leaves a short breath before the
  // bells at 0.48 s.
  clip = Run(clip, 0, 0.06f, Chime, 0.08f, {"F4", "A4", "C5", "G5", "A5", "C6", "D6"});
  return Run(clip, 0.48f, 0.02f, HandBell, 0.6f, {"C6", "F6"});
}

/// The shutter opens and closes, and the flash whines as it charges again.
Clip Shutter() {
  // The two clicks are 0.085 s apart, each with a low thump under it. The last band is so narrow,
  // at sharpness 9, that its noise is heard almost as a rising tone.
  return Clip::Once(0.6f)
      .Add(0, Tick({3200, 2200, 2}, 0.05f))
      .Add(0, Blip(320, 180, 0.06f), 0.5f)
      .Add(0.085f, Tick({1900, 1300, 2}, 0.09f))
      .Add(0.09f, Blip(240, 150, 0.07f), 0.4f)
      .Add(0.12f, Swish({2600, 6200, 9}, 0.4f), 0.6f);
}

}  // namespace

std::vector<NamedClip> ToolSounds() {
  const auto once = Clip::Once;
  // Names become file names, so they must match what the game loads.
  return {
      {"eyeliner", Rubbing({2600, 3400, 4}, 0.5f).Loudness(kEffect)},
      {"lipstick", Scatter(Rubbing({500, 950, 2.5f}, 0.55f), 0.1f, 0.9f, 5, 0.15f, Squelch).Loudness(kEffect)},
      {"makeup_eyeshadow", Rubbing({1200, 2100, 0.8f}, 0.33f).Loudness(kEffect)},
      {"makeup_glitters",
       Scatter(Rubbing({5000, 6500, 2}, 0.8f), 0, 1.6f, 15, 1.4f, Twinkle).Reverb(0.5f).Loudness(kEffect)},
      // Also played once, for a stroke that has done its work.
      {"mascara_or_brush", Scatter(Rubbing({1700, 3800, 1.4f}, 0.36f), 0, 0.72f, 28, 0.7f, Bristle).Loudness(kEffect)},
      {"cleaning_spray", Scatter(Clip::Loop(1.5f), 0, 1.5f, 24, 1, Hiss).Loudness(kEffect)},
      {"cleaning_bubble_blow", Scatter(once(0.42f), 0, 0.3f, 7, 1, Bubble).Reverb(0.2f, 0.3f).Loudness(kEffect)},
      {"remove_extension",
       once(0.2f).Add(0, Tick({2400, 4200, 3}, 0.04f), 0.5f).Add(0.012f, Blip(480, 1250, 0.11f)).Loudness(kEffect)},
      {"one_by_one_dip_in_glue",
       once(0.3f).Add(0, Blip(520, 210, 0.1f)).Add(0.11f, Blip(280, 820, 0.13f)).Loudness(kEffect)},
      {"one_by_one_add_to_lashes",
       Run(once(0.6f).Add(0, Blip(700, 420, 0.04f)), 0.03f, 0.06f, Chime, 0.02f, {"D6", "A6"}).Loudness(kEffect)},
      {"lash_lifting_glue_adding",
       Scatter(once(0.7f).Add(0, Swish({380, 900, 5}, 0.65f)), 0.1f, 0.48f, 9, 0.7f, Squelch).Loudness(kEffect)},
      // Also the extension tweezers' as they lay a strip along the lid.
      {"lash_lifting_glue_spreading",
       Scatter(Rubbing({750, 1400, 5}, 0.45f), 0, 0.85f, 11, 0.6f, Squelch).Loudness(kEffect)},
      {"lash_lifting_stick_on",
       once(0.22f).Add(0, Blip(380, 170, 0.14f)).Add(0, Tick({1300, 700, 1.5f}, 0.09f), 0.6f).Loudness(kEffect)},
      {"lash_lifting_stick_off", Peeling().Loudness(kEffect)},
  };
}

std::vector<NamedClip> InterfaceSounds() {
  const auto once = Clip::Once;
  // A `held` of 0 still sounds, because instruments ring on after it. Where the clip is shorter
  // than that ring, as for the unlock bar's 0.12 s against the glass's 0.5 s, the clip's own fade
  // ends the note.
  return {
      {"general_button",
       once(0.16f).Add(0, WoodBlock(Pitch("D5"), 0)).Add(0, Tick({2600, 1800, 2}, 0.012f), 0.3f).Loudness(kEffect)},
      {"camera_flash", Shutter().Reverb(0.2f, 0.3f).Loudness(kEffect)},
      {"ui_dots_bar", Run(once(0.5f), 0, 0.08f, MusicBox, 0.05f, {"C6", "F6"}).Reverb(0.3f).Loudness(kEffect)},
      // Played many times in quick succession while the bar fills.
      {"ui_end_level_screen_unlock_bar", once(0.12f).Add(0, Glass(Pitch("E6"), 0)).Loudness(kEffect)},
      {"ui_end_level_screen_harts_bar",
       Run(once(0.8f).Add(0, Blip(300, 700, 0.1f)), 0.04f, 0.015f, HandBell, 0.15f, {"A5", "F6"})
           .Reverb(0.4f)
           .Loudness(kEffect)},
      {"feedback_harts", Run(once(0.6f).Add(0, Blip(520, 880, 0.14f)).Add(0.11f, Blip(700, 1400, 0.2f), 0.6f), 0.02f,
                             0.11f, Kalimba, 0, {"D6", "A6"})
                             .Reverb(0.5f)
                             .Loudness(kEffect)},
      {"feedback_text",
       Run(once(1.0f), 0, 0.07f, ElectricPiano, 0.25f, {"F5", "A5", "C6", "G6"}).Reverb(0.5f).Loudness(kEffect)},
      {"coins", Run(Scatter(once(0.8f), 0, 0.35f, 6, 0.7f, Clink), 0, 0.07f, Coin, 0, {"G6", "C7"}).Loudness(kEffect)},
      {"success_confetti", Confetti().Reverb(0.5f, 1.2f).Loudness(kEffect)},
      {"unlock_item", Unlocking().Reverb(0.6f, 1.2f).Loudness(kEffect)},
      // A battle's last seconds: a dry knock, one a second, that stands out of the music.
      {"battle_tick",
       once(0.12f).Add(0, Marimba(Pitch("E6"), 0.01f)).Add(0, Blip(1900, 1500, 0.02f), 0.4f).Loudness(kEffect)},
      // Its time is up and the next category comes: a falling pair of notes.
      {"battle_time_up", Run(once(0.7f), 0, 0.16f, Marimba, 0.2f, {"G5", "C5"}).Reverb(0.3f).Loudness(kEffect)},
  };
}

}  // namespace art
