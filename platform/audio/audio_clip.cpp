/*
 * Loads a WAV file only to measure it, and keeps its path, from which `AudioDevice` loads the
 * samples to play.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>

std::shared_ptr<AudioClip> AudioClip::Read(const std::string& path) {
  auto clip = std::make_shared<AudioClip>();
  clip->file_ = Assets::File(path + ".wav");
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(clip->file_.c_str(), &format, &samples, &bytes)) throw DataError(path + ".wav: " + SDL_GetError());
  SDL_FreeWAV(samples);
  // Bytes divided by bytes a second: 16-bit stereo at 44100 Hz takes 2 * 2 * 44100 = 176400, so
  // 352800 bytes last 2 seconds.
  clip->length_ = static_cast<float>(bytes) / (SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels * format.freq);
  return clip;
}
