#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

#include "art/kit/loudness.h"
#include "framework/services/audio.h"
#include "game/battle/time_bar.h"
#include "game/types.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/scene_file.h"
#include "platform/storage/files.h"
#include "tests/support/test.h"

namespace {

constexpr int kSampleRate = 44100;

/// The clips that the game plays round and round: the music, and the tools' sounds while they move.
const std::set<std::string> kLoops{
    "sounds/background",       "sounds/background_choose_battle", "sounds/eyeliner",
    "sounds/lipstick",         "sounds/makeup_eyeshadow",         "sounds/makeup_glitters",
    "sounds/mascara_or_brush", "sounds/cleaning_spray",           "sounds/lash_lifting_glue_spreading"};

std::vector<float> Samples(const std::string& clip) {
  constexpr size_t kHeaderSize = 44;
  const std::string bytes = ReadFile(Assets::File(clip + ".wav")).substr(kHeaderSize);
  std::vector<int16_t> pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), bytes.size());
  std::vector<float> samples;
  for (const int16_t sample : pcm) samples.push_back(sample / 32768.0f);
  return samples;
}

std::vector<float> Sine(float hertz, float amplitude, float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * kSampleRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = amplitude * std::sin(2 * std::numbers::pi * hertz * i / kSampleRate);
  }
  return samples;
}

TEST(Sounds, LoudnessReadsAsBroadcastersMeasureIt) {
  // A sine of 1 kHz at -20 dBFS reads -23 LUFS; the weighting lowers the deep bass and lifts the highs.
  EXPECT_NEAR(art::IntegratedLoudness(Sine(1000, 0.1f, 2), kSampleRate, false), -23.0, 0.1);
  EXPECT_NEAR(art::IntegratedLoudness(Sine(1000, 0.1f, 2), kSampleRate, true), -23.0, 0.1);
  EXPECT_LT(art::IntegratedLoudness(Sine(40, 0.1f, 2), kSampleRate, false), -25);
  EXPECT_NEAR(art::IntegratedLoudness(Sine(8000, 0.1f, 2), kSampleRate, false), -19.7, 0.2);
  // The silence after a sound is gated out (unweighed it would read -30), and a sound shorter than a block is measured
  // over one.
  std::vector<float> thenSilence = Sine(1000, 0.1f, 2);
  thenSilence.resize(10 * kSampleRate);
  EXPECT_NEAR(art::IntegratedLoudness(thenSilence, kSampleRate, false), -23.0, 0.5);
  EXPECT_NEAR(art::IntegratedLoudness(Sine(1000, 0.1f, 0.1f), kSampleRate, false), -29.0, 0.2);
}

TEST(Sounds, EffectsAreEquallyLoudAtTheVolumeTheyPlayAtAndTheMusicQuieter) {
  RegisterGameTypes();
  std::vector<float> effects, music;
  // The battle's countdown plays its own two.
  Stage stage;
  stage.Load("[]").MakeActive();
  const auto& countdown = *Ref(Assets::Load<const Prefab>("screens/battle/gameplay")
                                   ->Instantiate()
                                   .GetComponentInChildren<TimeBarWarning>(Inactive::Include));
  for (const auto& clip : {countdown.tick, countdown.timeUp}) {
    effects.push_back(art::IntegratedLoudness(Samples(clip->ResourcePath()), kSampleRate, false) +
                      20 * std::log10(countdown.volume));
  }
  for (const SoundAudioClip& entry : Assets::Load<const AudioData>("AudioData")->soundAudioClips) {
    for (const auto& clip : entry.clips) {
      const std::string& path = clip->ResourcePath();
      const float full = art::IntegratedLoudness(Samples(path), kSampleRate, kLoops.contains(path));
      // The volume scales the samples, and the channels play at it.
      const float heard = full + 20 * std::log10(entry.volume);
      const bool isMusic = entry.sound == Sound::Background || entry.sound == Sound::BackgroundChooseBattle;
      (isMusic ? music : effects).push_back(heard);
      RecordProperty(path, std::to_string(heard));
    }
  }
  ASSERT_EQ(music.size(), 2);
  ASSERT_GT(effects.size(), 20);
  const auto [quietest, loudest] = std::ranges::minmax(effects);
  EXPECT_LE(loudest - quietest, 2) << "LUFS, from the quietest effect to the loudest";
  std::ranges::nth_element(effects, effects.begin() + effects.size() / 2);
  for (const float tune : music) EXPECT_NEAR(effects[effects.size() / 2] - tune, 6, 1) << "LU under the effects";
}

TEST(Sounds, EveryLoopGoesOnThroughItsJoin) {
  // Windows of 50 ms: the one across the join must be no quieter than the quietest of those that lie within the loop.
  constexpr size_t kWindow = kSampleRate / 20;
  for (const std::string& loop : kLoops) {
    SCOPED_TRACE(loop);
    const std::vector<float> samples = Samples(loop);
    const auto decibels = [&](size_t first) {
      double sum = 0;
      for (size_t i = first; i < first + kWindow; ++i) sum += std::pow(samples[i % samples.size()], 2);
      return 10 * std::log10(sum / kWindow);
    };
    double quietest = 0;
    for (size_t first = kWindow / 2; first + 1.5 * kWindow <= samples.size(); first += kWindow / 4) {
      quietest = std::min(quietest, decibels(first));
    }
    EXPECT_GT(decibels(samples.size() - kWindow / 2), quietest - 1) << "dB at the join";
  }
}

}  // namespace
