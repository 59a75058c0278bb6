#pragma once

#include "framework/core/singleton.h"
#include "framework/events/event_listener.h"
#include "platform/tween/tween.h"

class AudioClip;
class AudioSource;

enum class Sound {
  Background,
  GeneralButton,
  CameraFlash,
  Eyeliner,
  OneByOneAddToLashes,
  OneByOneDipInGlue,
  MascaraOrBrush,
  RemoveExtension,
  Lipstick,
  MakeupEyeshadow,
  MakeupGlitters,
  UiDotsBar,
  UiEndLevelScreenUnlockBar,
  UiEndLevelScreenHartsBar,
  LashLiftingGlueAdding,
  LashLiftingGlueSpreading,
  LashLiftingStickOn,
  LashLiftingStickOff,
  SuccessConfetti,
  FeedbackHarts,
  FeedbackText,
  UnlockItem,
  CleaningSpray,
  Coins,
  CleaningBubbleBlow,
  BackgroundChooseBattle,
  None,
};

struct SoundAudioClip {
  void Describe(Fields& fields);

  Sound sound = Sound::None;
  std::vector<std::shared_ptr<const AudioClip>> clips;  ///< One is picked at random each time.
  float volume = 1;
};

/// The table of sounds. Each may be listed once.
class AudioData : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("soundAudioClips", soundAudioClips); }

  std::vector<SoundAudioClip> soundAudioClips;

 private:
  void OnLoaded(const DataNode& source) override;
};

/// Plays every sound of the game, on three shared channels: one-shots, one loop, and the music.
/// A sound that the table lacks is an error in the log, and changes no channel.
class KZ_Audio_Manager : public KZ_Patterns_SingletonMono<KZ_Audio_Manager>, public KZ_EventSystem_IEventSubscriber {
 public:
  void Describe(Fields& fields) override;

  void PlaySound(Sound sound);
  void PlaySound(Sound sound, Vec3 position);
  void PlaySoundLoop(Sound sound, bool startStop);
  /// Cross-fades to other music, or pauses it. Asking for the music that is on does nothing.
  void PlayBackgroundSound(Sound sound, bool startStop);
  /// Pauses the music and stops the rest.
  void Reset();

  /// Lasts until the game ends; it is not saved.
  static bool IsMute() { return isMute; }
  static void SetIsMute(bool mute);

  static bool CanPlaySound(Sound) { return true; }
  /// Null, with an error in the log, when the table lacks the sound.
  const SoundAudioClip* GetAudioClip(Sound sound) const;
  /// Null for an entry without clips.
  static std::shared_ptr<const AudioClip> GetClip(const SoundAudioClip& entry);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  std::shared_ptr<const AudioData> audioDatas;

 private:
  void UseThisInsteadOfAwake() override;
  void OnDestroy() override { UnsubscribeEvents(); }
  void Ostrel_PauseGameMusicEvent(bool pauseMusic);
  /// The source in `channel`, made on first use.
  AudioSource& Channel(Ref<AudioSource>& channel, int priority, bool loop, float volume = 1);
  void CrossFadeTo(const SoundAudioClip& entry);

  static inline bool isMute = false;
  static inline Ref<AudioSource> oneShotAudioSource;
  static inline Ref<AudioSource> loopAudioSource;
  static inline Ref<AudioSource> backgroundAudioSource;

  std::map<Sound, SoundAudioClip> soundTimerDictionary;
  Ref<SceneObject> holder;
  Sound backgroundSound = Sound::None;  ///< The music that is on, or that the running cross-fade leads to.
  Tween crossFade_;
};
