#pragma once

#include <cstdint>

class AudioClip;

/// A clip that is being played on a channel of the device. The default is none.
struct Voice {
  int channel = -1;
  uint64_t serial = 0;
};

/// The loudspeaker, while an instance lives. Without one, or on a machine that has none, every operation does nothing.
/// Game code uses `AudioSource`.
class AudioDevice {
 public:
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

  /// When all channels are busy, takes that of the least important voice, unless it matters more than this one.
  /// The lower the priority number, the more a voice matters.
  static Voice Play(const AudioClip& clip, bool loop, float volume, int priority);
  static void SetVolume(Voice voice, float volume);
  static void SetPaused(Voice voice, bool paused);
  static void Stop(Voice voice);
};
