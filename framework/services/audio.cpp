/*
 * Plays the game's sounds from a table that maps each `Sound` to its clips and volume. The table
 * is copied into a dictionary at start-up, and every play request looks its entry up there first.
 * One-shots, the loop and the music each have a shared source, created on first use, while a sound
 * with a position gets a short-lived object of its own. The mute flag and the shared sources are
 * static, so muting needs no instance.
 */
#include "framework/services/audio.h"

#include <set>

#include "framework/core/collections.h"
#include "framework/core/debug_log.h"
#include "platform/audio/audio_source.h"
#include "platform/publisher/publisher.h"

namespace {

using Manager = KZ_Audio_Manager;

constexpr int kMusicPriority = 0;
constexpr int kLoopPriority = 1;
constexpr int kOneShotPriority = 10;
// The volume of a newly made music source, from which the first cross-fade sinks to 0 before the
// music rises.
constexpr float kFirstMusicVolume = 0.05f;
// Used for each half of the cross-fade, so a change of music takes 2 seconds in all.
constexpr float kMusicFadeSeconds = 1;

void LogPlayed(Sound sound) { DebugHelper::Log("green", EnumName(sound) + " sound played!"); }

}  // namespace

void SoundAudioClip::Describe(Fields& fields) {
  fields.Require("sound", sound);
  fields.Add("clips", clips);
  fields.Add("volume", volume);
}

void AudioData::OnLoaded(const DataNode& source) {
  std::set<Sound> seen;
  for (const SoundAudioClip& entry : soundAudioClips) {
    // `insert` gives false for a sound already seen. Without this check the later entry would
    // silently replace the earlier one in the manager's dictionary.
    if (!seen.insert(entry.sound).second) source.Fail("the sound " + EnumName(entry.sound) + " is listed twice");
  }
}

void Manager::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("audioDatas", audioDatas);
}

void Manager::UseThisInsteadOfAwake() {
  SubscribeEvents();
  // A table set in the data wins; the asset is loaded only when there is none.
  if (!audioDatas) audioDatas = Assets::Load<const AudioData>("AudioData");
  for (const SoundAudioClip& entry : audioDatas->soundAudioClips) soundTimerDictionary[entry.sound] = entry;
  // `Channel` adds its sources to this object, so it has to exist before the first sound is
  // played.
  holder = SceneObject::Create("SoundHolder", &Owner());
}

void Manager::SubscribeEvents() { Publisher::Current().PauseMusic.Connect(this, &Manager::Ostrel_PauseGameMusicEvent); }

void Manager::UnsubscribeEvents() { Publisher::Current().PauseMusic.Disconnect(this); }

// `priority`, `loop` and `volume` matter only on the call that creates the source; later calls
// return it as it is.
AudioSource& Manager::Channel(Ref<AudioSource>& channel, int priority, bool loop, float volume) {
  if (!channel) {
    channel = holder->AddComponent<AudioSource>();
    channel->priority = priority;
    channel->loop = loop;
    channel->volume = volume;
    // `SetIsMute` reaches only sources that exist already, so a new one has to take over the flag
    // here.
    channel->mute = isMute;
  }
  return *channel;
}

// The pointer leads into the dictionary, which is filled once at start-up; it must not outlive the
// manager.
const SoundAudioClip* Manager::GetAudioClip(Sound sound) const {
  if (soundTimerDictionary.contains(sound)) return &soundTimerDictionary.at(sound);
  Log::Error("Sound {} not found!", EnumName(sound));
  return nullptr;
}

std::shared_ptr<const AudioClip> Manager::GetClip(const SoundAudioClip& entry) {
  return entry.clips.empty() ? nullptr : KZ_Utility_CollectionHelper::GetRandomItem(entry.clips);
}

void Manager::PlaySound(Sound sound) {
  const SoundAudioClip* entry = GetAudioClip(sound);
  if (!entry) return;
  AudioSource& source = Channel(oneShotAudioSource, kOneShotPriority, false);
  source.volume = entry->volume;
  source.PlayOneShot(GetClip(*entry));
  LogPlayed(sound);
}

void Manager::PlaySound(Sound sound, Vec3 position) {
  const SoundAudioClip* entry = GetAudioClip(sound);
  if (!entry) return;
  SceneObject& object = SceneObject::Create("Sound");
  object.SetPosition(position);
  auto& source = object.AddComponent<AudioSource>();
  source.clip = GetClip(*entry);
  source.volume = entry->volume;
  source.mute = isMute;
  source.spatialBlend = 1;
  source.Play();
  // The object removes itself when its clip has run: after 1.5 seconds for a clip of that length,
  // or with no delay when there is no clip. The wait does not follow the game's time scale.
  Tween::Delay(&object, source.clip ? source.clip->Length() : 0, {&object, &SceneObject::Destroy}).SetUnscaled();
  LogPlayed(sound);
}

void Manager::PlaySoundLoop(Sound sound, bool startStop) {
  const SoundAudioClip* entry = GetAudioClip(sound);
  if (!entry) return;
  // There is only one loop source, so starting a loop replaces the one before.
  AudioSource& source = Channel(loopAudioSource, kLoopPriority, true);
  source.clip = GetClip(*entry);
  source.volume = entry->volume;
  startStop ? source.Play() : source.Stop();
  DebugHelper::Log(startStop ? "green" : "red",
                   EnumName(sound) + (startStop ? " sound loop started!" : " sound loop paused!"));
}

void Manager::PlayBackgroundSound(Sound sound, bool startStop) {
  // `None` asks for the default music. As it is replaced here, the first request always differs
  // from the initial `backgroundSound` and starts a cross-fade.
  if (sound == Sound::None) sound = Sound::Background;
  const SoundAudioClip* entry = GetAudioClip(sound);
  if (!entry) return;
  AudioSource& source = Channel(backgroundAudioSource, kMusicPriority, true, kFirstMusicVolume);
  if (!startStop) {
    source.Pause();
    return DebugHelper::Log("red", EnumName(sound) + " sound paused!");
  }
  if (sound != backgroundSound) CrossFadeTo(*entry);
  LogPlayed(sound);
}

// Expects the music source to exist already; `PlayBackgroundSound` creates it before calling.
void Manager::CrossFadeTo(const SoundAudioClip& entry) {
  AudioSource& source = *backgroundAudioSource;
  // Set at once, not when the clip changes, so that repeating the request during the fade does not
  // start it again.
  backgroundSound = entry.sound;
  // Two fades running together would both drive the volume of the same source.
  crossFade_.Kill();
  // The clip is changed at volume 0, between the two halves. The callback runs a second later, so
  // it holds its own copy of `entry`.
  crossFade_ = Sequence(this)
                   .Append(TweenTo(&source, source.volume, 0, kMusicFadeSeconds).SetEase(Ease::Linear))
                   .AppendCallback([entry] {
                     backgroundAudioSource->clip = GetClip(entry);
                     backgroundAudioSource->Play();
                   })
                   .Append(TweenTo(&source, source.volume, entry.volume, kMusicFadeSeconds).SetEase(Ease::Linear));
}

// A source that has not been used yet is null and is passed over.
void Manager::Reset() {
  if (backgroundAudioSource) backgroundAudioSource->Pause();
  if (oneShotAudioSource) oneShotAudioSource->Stop();
  if (loopAudioSource) loopAudioSource->Stop();
}

// The flag is kept as well as applied, for sources that are made later.
void Manager::SetIsMute(bool mute) {
  isMute = mute;
  for (const Ref<AudioSource>& source : {oneShotAudioSource, loopAudioSource, backgroundAudioSource}) {
    if (source) source->mute = mute;
  }
}

// Pausing silences all three channels, but resuming restarts only the music; a loop that was
// stopped has to be started again through `PlaySoundLoop`.
void Manager::Ostrel_PauseGameMusicEvent(bool pauseMusic) {
  DebugHelper::Log("orange", fmt::format("Ostrel_PauseGameMusicEvent -> pauseMusic = {}", TrueOrFalse(pauseMusic)));
  if (pauseMusic) return Reset();
  if (backgroundAudioSource) backgroundAudioSource->Play();
}
