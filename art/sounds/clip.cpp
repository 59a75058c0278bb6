/*
 * Mixes voices into a buffer of float samples and writes it as a WAV file. Add and Reverb shape
 * the buffer and Loudness then scales it, so Loudness belongs last: anything mixed in later would
 * shift the level again. Loudness and WriteWav both work from Written, which turns a loop or fades
 * a single sound, so what is measured is what lands in the file.
 */
#include "art/sounds/clip.h"

#include <stdexcept>
#include <string>

#include "art/kit/bytes.h"
#include "art/kit/loudness.h"
#include "art/kit/maths.h"

namespace art {
namespace {

constexpr float kAttackSeconds = 0.002f;
constexpr float kReleaseSeconds = 0.015f;
constexpr float kFadeOutShare = 0.15f;

int SampleCount(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

/// A delay that is fed its own output.
class Echo {
 public:
  explicit Echo(int length) : line_(length) {}

  /// Repeats fall by 60 dB in `decaySeconds`, and grow duller as they do.
  float Comb(float input, float decaySeconds) {
    constexpr float kBrightness = 0.6f;
    const float output = line_[at_];
    dulled_ = mix(dulled_, output, kBrightness);
    // The gain for one trip round the line, chosen so that the trips made in `decaySeconds`
    // multiply to 0.001, which is -60 dB. For 1123 samples and 0.8 s it is 0.001 ^ (1123 / 35280),
    // about 0.8.
    Push(input + dulled_ * std::pow(0.001f, line_.size() / (decaySeconds * kSampleRate)));
    return output;
  }

  /// Smears the input in time without colouring it.
  float AllPass(float input) {
    const float delayed = line_[at_];
    const float fed = input + delayed / 2;
    Push(fed);
    return delayed - fed / 2;
  }

 private:
  // Overwrites the oldest sample, so callers must read `line_[at_]` first.
  void Push(float value) {
    line_[at_] = value;
    at_ = (at_ + 1) % line_.size();
  }

  std::vector<float> line_;
  size_t at_ = 0;
  float dulled_ = 0;
};

std::string Chunk(std::string name, const std::string& data) {
  AppendBytes(name, static_cast<uint32_t>(data.size()));
  return name + data;
}

}  // namespace

Clip::Clip(float seconds, bool loops) : samples_(SampleCount(seconds)), loops_(loops) {}

Clip& Clip::Add(float start, Voice voice, float gain) {
  const size_t first = SampleCount(start);
  const size_t count = SampleCount(voice.seconds);
  // A single sound drops what runs past its end. In a loop the whole voice is added, even one
  // longer than the loop, which wraps more than once.
  for (size_t i = 0; i < count && (loops_ || first + i < samples_.size()); ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float ease = Smoothstep(0, kAttackSeconds, time) * Smoothstep(0, kReleaseSeconds, voice.seconds - time);
    samples_[(first + i) % samples_.size()] += gain * ease * voice.wave(time);
  }
  return *this;
}

Clip& Clip::Reverb(float amount, float decaySeconds) {
  // Prime lengths, so that no two echoes line up.
  std::array combs{Echo(1123), Echo(1277), Echo(1409), Echo(1559), Echo(1693), Echo(1831)};
  std::array diffusers{Echo(547), Echo(331), Echo(113)};
  // The loop below overwrites `samples_`, and its second pass must start again from the sound
  // without echoes.
  const std::vector<float> dry = samples_;
  // A loop is heard twice, so that its start has the echoes of its end.
  for (int pass = 0; pass < (loops_ ? 2 : 1); ++pass) {
    for (size_t i = 0; i < dry.size(); ++i) {
      float wet = 0;
      for (Echo& comb : combs) wet += comb.Comb(dry[i], decaySeconds) / combs.size();
      for (Echo& diffuser : diffusers) wet = diffuser.AllPass(wet);
      samples_[i] = dry[i] + amount * wet;
    }
  }
  return *this;
}

Clip& Clip::Loudness(float lufs) {
  constexpr float kHighestPeak = 0.9f;
  const std::vector<float> written = Written();
  // Each 20 dB is a factor of ten: a clip that measures -27 and should reach -21 is multiplied by
  // about 2.
  const float gain = std::pow(10.0f, (lufs - IntegratedLoudness(written, kSampleRate, loops_)) / 20);
  const auto [low, high] = std::ranges::minmax(written);
  if (gain * std::max(-low, high) > kHighestPeak) {
    throw std::runtime_error("a sound would peak at " + std::to_string(gain * std::max(-low, high)));
  }
  for (float& sample : samples_) sample *= gain;
  return *this;
}

std::vector<float> Clip::Written() const {
  std::vector<float> written(samples_.size());
  if (loops_) {
    // Without a rise inside the buffer the search ends at its size, which the remainder turns into
    // 0, so the loop stays as it is.
    size_t rise = 1;
    while (rise < samples_.size() && !(samples_[rise - 1] < 0 && samples_[rise] >= 0)) ++rise;
    std::rotate_copy(samples_.begin(), samples_.begin() + rise % samples_.size(), samples_.end(), written.begin());
  } else {
    for (size_t i = 0; i < samples_.size(); ++i) {
      // The `+ 1` brings the very last sample to exactly zero.
      written[i] = samples_[i] * Smoothstep(0, kFadeOutShare, 1 - (i + 1.0f) / samples_.size());
    }
  }
  return written;
}

void Clip::WriteWav(const std::filesystem::path& path) const {
  struct {
    // The fields are written as they lie in memory, so their order and sizes are the format
    // itself: 16 bytes with no padding.
    uint16_t pcm = 1, channels = 1;
    uint32_t sampleRate = kSampleRate, bytesPerSecond = 2 * kSampleRate;
    uint16_t bytesPerSample = 2, bits = 16;
  } constexpr kFormat;
  std::string format, data;
  AppendBytes(format, kFormat);
  for (const float sample : Written()) AppendBytes(data, static_cast<int16_t>(std::lround(sample * INT16_MAX)));
  WriteFile(path, Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data)));
}

}  // namespace art
