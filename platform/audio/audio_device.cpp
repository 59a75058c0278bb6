/*
 * Plays clips on the channels of SDL_mixer, and keeps a record beside each channel of the voice
 * that took it last. `Play` gives out a `Voice` with a fresh serial number, and the other
 * operations act only while that number matches the record, so a handle to a displaced sound
 * cannot disturb its successor.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kStereo = 2;

struct Channel {
  uint64_t serial = 0;
  int priority = 0;
  // Shared with the clip, so that the samples stay alive if the clip goes while they sound.
  std::shared_ptr<Mix_Chunk> samples;
};

bool isOpen = false;
std::array<Channel, 24> channels;
uint64_t voicesStarted = 0;

// The channel is tested before it is used as an index, because a default voice has -1.
bool IsLive(Voice voice) { return isOpen && voice.channel >= 0 && channels[voice.channel].serial == voice.serial; }

int FindChannel(int priority) {
  if (const int idle = Mix_GroupAvailable(-1); idle >= 0) return idle;
  // The highest number matters least, and a tie goes to the newcomer: if all channels have 128, a
  // new 128 takes the first of them, while a new 200 gets -1.
  const auto least = std::ranges::max_element(channels, {}, &Channel::priority);
  return least->priority >= priority ? static_cast<int>(least - channels.begin()) : -1;
}

}  // namespace

AudioDevice::AudioDevice() {
  isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
  if (isOpen) {
    Mix_AllocateChannels(channels.size());
  } else {
    Log::Info("There is no sound device, so the game is silent ({}).", SDL_GetError());
  }
}

AudioDevice::~AudioDevice() {
  // The mixer closes before the records let go of the samples it may be reading.
  if (std::exchange(isOpen, false)) Mix_CloseAudio();
  channels = {};
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice AudioDevice::Play(const AudioClip& clip, bool loop, float volume, int priority) {
  if (!isOpen) return {};
  if (!clip.samples_) clip.samples_.reset(Mix_LoadWAV(clip.file_.c_str()), Mix_FreeChunk);
  const Voice voice{FindChannel(priority), ++voicesStarted};
  if (voice.channel < 0 || !clip.samples_) return {};
  Mix_HaltChannel(voice.channel);
  // The record comes before `SetVolume`, which ignores a voice that is not live, and the volume
  // before the sound, which would otherwise start at the channel's old one.
  channels[voice.channel] = {voice.serial, priority, clip.samples_};
  SetVolume(voice, volume);
  Mix_PlayChannel(voice.channel, clip.samples_.get(), loop ? -1 : 0);
  return voice;
}

void AudioDevice::SetVolume(Voice voice, float volume) {
  if (IsLive(voice)) Mix_Volume(voice.channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void AudioDevice::SetPaused(Voice voice, bool paused) {
  if (IsLive(voice)) paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
}

void AudioDevice::Stop(Voice voice) {
  constexpr int kFadeMilliseconds = 40;  // A sound that is cut off clicks.
  if (!IsLive(voice)) return;
  // A paused channel does not advance its fade and would stay occupied, so it is halted at once.
  if (Mix_Paused(voice.channel) || Mix_FadeOutChannel(voice.channel, kFadeMilliseconds) == 0) {
    Mix_HaltChannel(voice.channel);
  }
}
