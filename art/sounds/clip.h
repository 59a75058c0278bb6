#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace art {

inline constexpr int kSampleRate = 44100;

/// How loud sounds are made, in LUFS of their files. The game plays every effect at 0.8 and the music at 0.35 (the
/// audio table in assets/data), so that at those volumes the music sits 6 LU under the effects.
inline constexpr float kEffectLoudness = -21;
inline constexpr float kMusicLoudness = kEffectLoudness - 6 + 7.2f;

/// A short sound as a function of the seconds since it began.
struct Voice {
  float seconds;
  std::function<float(float time)> wave;  ///< Called once for each sample, in order, so it may keep state.
};

/// Mono sound that voices are mixed into. What runs past the end of a loop comes round to its start, echoes included,
/// so a loop has no seam.
class Clip {
 public:
  static Clip Once(float seconds) { return {seconds, false}; }
  static Clip Loop(float seconds) { return {seconds, true}; }

  /// Mixes `voice` in from `start` seconds, with its two ends eased so that it cannot click.
  Clip& Add(float start, Voice voice, float gain = 1);
  /// Adds the echoes of a small bright room.
  Clip& Reverb(float amount, float decaySeconds = 0.8f);
  /// Sets the level so that the clip, as written, measures `lufs` (see art/kit/loudness.h). Throws when the loudest
  /// sample would then come near full scale: such a sound has too little body for its loudness.
  Clip& Loudness(float lufs);

  /// Writes 16-bit PCM. A clip that plays once is faded out at its end. A loop's file begins where the loop rises
  /// through zero, so that one heard once, as the game also plays some, starts and stops without a click.
  void WriteWav(const std::filesystem::path& path) const;

 private:
  Clip(float seconds, bool loops);
  /// The samples as they are written.
  std::vector<float> Written() const;

  std::vector<float> samples_;
  bool loops_;
};

}  // namespace art
