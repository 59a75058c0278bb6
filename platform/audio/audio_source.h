#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/component.h"

/// Plays one clip at a time, and any number of one-shots over it. It keeps time by the game's clock, and so behaves the
/// same with and without a sound device. Changes to `volume` and `mute` reach what is already playing.
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Starts `clip` from its beginning, or goes on with it if it was paused.
  void Play();
  void Pause();
  /// Ends the one-shots too.
  void Stop();
  void PlayOneShot(const std::shared_ptr<const AudioClip>& shot);
  /// Whether `clip` or a one-shot is sounding.
  bool IsPlaying() const;

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  int priority = 128;  ///< The lower, the more it matters when there are too many sounds.
  /// How far, from 0 to 1, the volume falls off in a straight line with the distance from the main camera.
  float spatialBlend = 0;
  float maxDistance = 100;  ///< Where that line reaches silence.

 private:
  struct Sounding {
    std::shared_ptr<const AudioClip> clip;
    Voice voice;
    float secondsLeft;
    bool isOneShot;
    bool paused = false;
  };

  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }
  void Begin(const std::shared_ptr<const AudioClip>& sound, bool isOneShot);
  Sounding* MainSound();
  float Loudness() const;

  std::vector<Sounding> sounding_;
};
