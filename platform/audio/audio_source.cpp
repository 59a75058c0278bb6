/*
 * Keeps a list of what is sounding, with the seconds each entry has left. `Begin` adds an entry,
 * and `OnLateUpdate` counts it down, renews its volume and drops it at the end. The device is told
 * what to do but never asked whether a voice still plays.
 */
#include "platform/audio/audio_source.h"

#include <limits>

#include "platform/base/clock.h"
#include "platform/render/camera.h"

void AudioSource::Describe(Fields& fields) {
  fields.Add("clip", clip);
  fields.Add("volume", volume);
  fields.Add("loop", loop);
  fields.Add("mute", mute);
  fields.Add("priority", priority);
  fields.Add("spatialBlend", spatialBlend);
  fields.Add("maxDistance", maxDistance);
}

// `Play` removes the old main sound before it begins another, so there is one at most. The pointer
// leads into `sounding_` and is void once that list changes.
AudioSource::Sounding* AudioSource::MainSound() {
  const auto found = std::ranges::find(sounding_, false, &Sounding::isOneShot);
  return found == sounding_.end() ? nullptr : &*found;
}

void AudioSource::Play() {
  // If `clip` was changed during the pause, the old sound is stopped and the new one starts from
  // its beginning.
  if (Sounding* main = MainSound(); main && main->paused && main->clip == clip) {
    main->paused = false;
    return AudioDevice::SetPaused(main->voice, false);
  } else if (main) {
    AudioDevice::Stop(main->voice);
    sounding_.erase(sounding_.begin() + (main - sounding_.data()));
  }
  Begin(clip, false);
}

void AudioSource::Pause() {
  if (Sounding* main = MainSound()) {
    main->paused = true;
    AudioDevice::SetPaused(main->voice, true);
  }
}

void AudioSource::Stop() {
  for (const Sounding& sound : std::exchange(sounding_, {})) AudioDevice::Stop(sound.voice);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& shot) { Begin(shot, true); }

bool AudioSource::IsPlaying() const { return std::ranges::count(sounding_, false, &Sounding::paused) > 0; }

void AudioSource::Begin(const std::shared_ptr<const AudioClip>& sound, bool isOneShot) {
  if (!sound || !IsActiveAndEnabled()) return;
  const bool repeats = loop && !isOneShot;
  // Infinity less any frame is still infinity, so a loop never runs out and lasts until it is
  // stopped or replaced.
  const float seconds = repeats ? std::numeric_limits<float>::infinity() : sound->Length();
  sounding_.push_back({sound, AudioDevice::Play(*sound, repeats, Loudness(), priority), seconds, isOneShot});
}

float AudioSource::Loudness() const {
  const Camera* listener = spatialBlend > 0 ? Camera::Main() : nullptr;
  const float distance = listener ? glm::distance(listener->Owner().Position(), Owner().Position()) : 0;
  // With volume 0.8, blend 0.5 and a distance of 50 out of 100, this is 0.8 * (1 - 0.5 * 0.5) =
  // 0.6. Without a main camera the distance counts as 0, which leaves the full volume.
  return mute ? 0 : volume * (1 - spatialBlend * InverseLerp(0, maxDistance, distance));
}

void AudioSource::OnLateUpdate() {
  for (Sounding& sound : sounding_) {
    // Unscaled time, because a changed `timeScale` does not change how fast the device plays.
    if (!sound.paused) sound.secondsLeft -= Clock::UnscaledDelta();
    AudioDevice::SetVolume(sound.voice, Loudness());
  }
  std::erase_if(sounding_, [](const Sounding& sound) { return sound.secondsLeft <= 0; });
}
