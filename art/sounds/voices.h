#pragma once

#include <string_view>

#include "art/sounds/clip.h"

namespace art {

/// The frequency of a note such as "A4", "F#5" or "Bb2".
float Pitch(std::string_view note);

// Instruments. `seconds` is how long the note is held; it rings on a little after that.

Voice ElectricPiano(float hertz, float seconds);
Voice Chime(float hertz, float seconds);
Voice Marimba(float hertz, float seconds);
Voice Bass(float hertz, float seconds);
Voice Strings(float hertz, float seconds);

// Struck instruments, each known by its overtones. They ring for their own time, however long the note is held.

Voice WoodBlock(float hertz, float seconds);  ///< A soft, hollow knock.
Voice MusicBox(float hertz, float seconds);
Voice Glass(float hertz, float seconds);  ///< A glass tapped with a spoon.
Voice HandBell(float hertz, float seconds);
Voice Kalimba(float hertz, float seconds);
Voice Coin(float hertz, float seconds);  ///< A small metal disc: bright and inharmonic.

/// A tone that slides from one frequency to another as it dies away: a drop, a pop or a soft drum.
Voice Blip(float fromHertz, float toHertz, float seconds);

struct NoiseBand {
  float fromHertz;
  float toHertz;
  float sharpness = 1;  ///< About 1 is a breath, 10 nearly a whistle.
  int seed = 0;
};

/// Noise that swells and fades, like the stroke of a brush.
Voice Swish(NoiseBand band, float seconds);
/// Noise that starts at once and dies away, like a click or a shaker.
Voice Tick(NoiseBand band, float seconds);

}  // namespace art
