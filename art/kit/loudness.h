#pragma once

#include <span>

namespace art {

/// The integrated loudness of a mono signal in LUFS, K-weighted and gated as broadcasters measure it: blocks of 400 ms
/// every 100 ms, none under -70 LUFS and none more than 10 LU under the mean of the rest. A full-scale sine of 1 kHz
/// reads about -3 LUFS. A loop is measured round its join; a sound that plays once and is shorter than a block is
/// measured as one block, with silence after it. Silence reads as minus infinity.
float IntegratedLoudness(std::span<const float> samples, int sampleRate, bool loops);

}  // namespace art
