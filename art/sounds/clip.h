#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace art {

inline constexpr int kSampleRate = 44100;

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
  /// Sets the level so that the loudest sample is `peak`, where 1 is full scale.
  Clip& Level(float peak);

  /// Writes 16-bit PCM. A clip that plays once is faded out at its end.
  void WriteWav(const std::filesystem::path& path) const;

 private:
  Clip(float seconds, bool loops);

  std::vector<float> samples_;
  bool loops_;
};

}  // namespace art
