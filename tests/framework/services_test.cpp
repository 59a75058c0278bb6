/*
 * Drives the ads, analytics, audio, haptics and camera services through their events and
 * singletons, then checks callbacks, log lines, audio sources, taps and the view. Time is game
 * time, moved on by a Player or a Stage, so a wait of two seconds steps the game rather than
 * sleeping; only the test that mixes on an open device also sleeps. The ads tests hand named
 * callbacks to the service, and these append to one shared list whose order is the order in which
 * they ran. The audio tests look at the sources in the scene, or open a device to hear whether a
 * clip gets a channel.
 */
#include <chrono>
#include <thread>

#include "framework/events/events.h"
#include "framework/services/ads.h"
#include "framework/services/analytics.h"
#include "framework/services/audio.h"
#include "framework/services/cameras.h"
#include "framework/services/vibration.h"
#include "game/levels/missions.h"
#include "platform/audio/audio_source.h"
#include "platform/cameras/virtual_camera.h"
#include "platform/publisher/publisher.h"
#include "tests/support/player.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The loader scene's managers, and no core.
const PlayerStart kManagersOnly = {.alone = "Nowhere"};

// Shared by the callbacks of the ads tests. Those tests compare the whole list, so it has to be
// empty when one of them begins.
std::vector<std::string> heard;

// The action keeps the pointer and not a copy of the text, so the text must outlive it, as a
// string literal does. The entry is added when the action runs, not when it is made.
Action Note(const char* text) {
  return [text] { heard.push_back(text); };
}

// "Shelf" and 7 come back in the log as the location and the lastMissionID that the tests look
// for. The three notes tell apart the reward, the moment before the video and the failure.
void AskForVideo() {
  KZ_Events_Ads_ShowAndLoadRewardedVideoEvent::Send(Note("reward"), "Shelf", 7, Note("before"), Note("failed"));
}

AudioSource& Music(const Stage& stage) { return stage.Get<AudioSource>("SoundHolder"); }

// Two requests in a row both run their "before" callback, but they lead to one reward and one
// watched line in the log. A second press on an impatient player's part must not pay twice.
TEST(Ads, AWatchedVideoPaysOnceAndPausesTheMusicMeanwhile) {
  Player player(kManagersOnly);
  KZ_Audio_Manager::Instance().PlayBackgroundSound(Sound::Background, true);
  // Longer than the fade of about one second that the cross-fade test measures, so the music has
  // settled before the video interrupts it.
  player.Wait(2);
  EXPECT_TRUE(KZ_Ads_Manager::IsRewardedAdsReady);
  AskForVideo();
  AskForVideo();
  player.Wait(1);
  player.Shot("video");
  // Checked while the video is still open; the same source must play again once the video has been
  // watched and three seconds have passed.
  EXPECT_FALSE(Music(player).IsPlaying());
  player.WatchVideo();
  player.Wait(3);
  EXPECT_THAT(heard, ElementsAre("before", "before", "reward"));
  EXPECT_EQ(LogCount("KZ:Sdk:Ads:QN: rvWatched :: location : Shelf lastMissionID : 7 "), 1);
  EXPECT_TRUE(Music(player).IsPlaying());
}

// Closing the video takes the failure path: the "before" callback has run by then, the reward does
// not follow, and nothing is logged as watched.
TEST(Ads, AVideoClosedEarlyFails) {
  Player player(kManagersOnly);
  AskForVideo();
  player.CloseVideo();
  player.Wait(3);
  EXPECT_THAT(heard, ElementsAre("before", "failed"));
  EXPECT_EQ(LogCount("rvWatched"), 0);
}

// The failure runs within the request itself, as no time passes between asking and checking. The
// "before" callback is left out, since no video interrupts anything, yet the click is still
// logged, with adReady 0.
TEST(Ads, WithNoVideoReadyOnlyTheFailureRuns) {
  Player player({.alone = "Nowhere", .publisher = [](auto& settings) { settings.rewardedReady = false; }});
  AskForVideo();
  EXPECT_THAT(heard, ElementsAre("failed"));
  EXPECT_FALSE(KZ_Ads_Manager::IsRewardedAdsReady);
  EXPECT_EQ(LogCount("KZ:Sdk:Ads:QN: rvClicked :: location : Shelf adReady : 0 lastMissionID : 7 "), 1);
}

// The callback is what lets the game go on, so it must wait for the ad to end: not yet run after
// one second, run exactly once after three.
TEST(Ads, AReadyInterstitialHoldsTheGameUntilItIsOver) {
  Player player({.alone = "Nowhere", .publisher = [](auto& settings) { settings.interstitialReady = true; }});
  KZ_Events_Ads_LoadAndShowInterstitial::Send("EndLevel", Note("go on"));
  player.Wait(1);
  EXPECT_TRUE(heard.empty());
  player.Wait(2);
  EXPECT_THAT(heard, ElementsAre("go on"));
}

TEST(Analytics, DesignEventsCarryTheMissionNumbers) {
  Player player(kManagersOnly);
  SdkHelper::AnalyticsData.regularMission.missionID = 12;
  KZ_Events_Analytics_SetDesignEvent::Send(DesignEventType::MiniLevelStarted, "BrushingState", 3.5f);
  EXPECT_THAT(LogLines().back(), HasSubstr("miniLevelStarted :: missionID : 12 miniMissionName : BrushingState "
                                           "miniMissionID : 4 missionStartedType : new CustomerID : 1 "));
  // Taken before the accuracy event, so that the comparison below proves that this event reaches
  // the log without adding a publisher report.
  const int reports = LogCount("Publisher:");
  KZ_Events_Analytics_SetDesignEvent::Send(DesignEventType::PaintAccuracy, "Paint", 87.5f);
  EXPECT_EQ(LogCount("Event PaintAccuracy:Paint:Accuracy 87.5"), 1);
  EXPECT_EQ(LogCount("Publisher:"), reports);
}

// Asking for Sound::None leaves the "background" clip in place, which gives the full volume to
// measure the fade against. The old clip is kept while it fades out, and the source changes clips
// only after that.
TEST(Audio, MusicCrossFadesAndEverySoundIsInTheTable) {
  Player player(kManagersOnly);
  auto& audio = KZ_Audio_Manager::Instance();
  audio.PlayBackgroundSound(Sound::None, true);
  player.Wait(2);
  const float fullVolume = Music(player).volume;
  audio.PlayBackgroundSound(Sound::BackgroundChooseBattle, true);
  player.Wait(0.5f);
  // Asking again for the music that is already on its way must not restart the fade. Half a second
  // in, the volume is at one half; 0.6 seconds later, 1.1 in all, the new clip is there. A
  // restarted fade would still be holding the old clip.
  audio.PlayBackgroundSound(Sound::BackgroundChooseBattle, true);
  EXPECT_NEAR(Music(player).volume, fullVolume / 2, 0.01);
  EXPECT_EQ(Music(player).clip->Name(), "background");
  player.Wait(0.6f);
  EXPECT_EQ(Music(player).clip->Name(), "background_choose_battle");

  KZ_Audio_Manager::SetIsMute(true);
  // Sound::None ends the enumeration, so its number is the bound of the loop over the real sounds.
  // The mute is set first, which means that sources started afterwards must take it over: they
  // play on, but silently.
  for (int sound = 0; sound < static_cast<int>(Sound::None); ++sound) audio.PlaySound(static_cast<Sound>(sound));
  for (const AudioSource* source : Scene::FindComponents<AudioSource>())
    EXPECT_TRUE(source->mute && source->IsPlaying());
  // The expected error is announced before the call that raises it.
  ExpectError("Sound None not found!");
  audio.PlaySound(Sound::None);
}

// The same clips are played with a driver that works and with one that does not exist. A refused
// clip shows as a negative channel, and the missing device is logged once, however many clips are
// tried.
TEST(Audio, EveryClipPlaysOnADeviceAndWithoutOneTheGameSaysSoOnce) {
  const Stage stage;
  for (const auto& [driver, isHeard] : {std::pair("dummy", true), std::pair("absent", false)}) {
    // SDL reads this variable when audio is opened, so it has to be set before the device is made.
    // The device ends with the pass of the loop, and the next pass opens a new one with the other
    // driver.
    setenv("SDL_AUDIODRIVER", driver, /*overwrite=*/1);
    const AudioDevice device;
    for (const SoundAudioClip& entry : KZ_Audio_Manager::Instance().audioDatas->soundAudioClips) {
      ASSERT_FALSE(entry.clips.empty()) << EnumName(entry.sound);
      for (const auto& clip : entry.clips) {
        EXPECT_EQ(AudioDevice::Play(*clip, false, 1, 0).channel >= 0, isHeard) << clip->Name();
      }
    }
    EXPECT_EQ(LogCount("There is no sound device"), isHeard ? 0 : 1);
  }
}

/// Plays `seconds` of the game at a quarter of real time, so that the device's thread mixes all the while.
void PlayWhileMixing(Player& player, float seconds) {
  // Divides the sleep: a frame of 0.02 seconds sleeps for 0.005, so two seconds of the game take
  // at least half a second of real time.
  constexpr int kSlowerThanRealTime = 4;
  for (float played = 0; played < seconds; played += player.FrameSeconds()) {
    player.Step();
    std::this_thread::sleep_for(std::chrono::duration<float>(player.FrameSeconds() / kSlowerThanRealTime));
  }
}

// Most of the value lies in getting through the loops while another thread mixes; the checks at
// the end only confirm the state that the last requests ask for.
TEST(Audio, OnAnOpenDeviceEverySoundCanComeAndGoWhileTheDeviceMixes) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  Player player(kManagersOnly);
  const AudioDevice device;
  auto& audio = KZ_Audio_Manager::Instance();
  // As the game asks: music that changes again before its fade is over, every sound at once on too few channels,
  // sounds whose objects end before or after them, a loop switched on and off, and the pauses around a video.
  for (const float pause : {0.1f, 0.6f, 1.1f, 2.2f}) {
    // Background comes second, so it is the last music asked for in each round and the one
    // expected at the end. With a pause of 0.1 the music changes long before its fade is over;
    // with 2.2 the fade can finish.
    for (const Sound music : {Sound::BackgroundChooseBattle, Sound::Background}) {
      audio.PlayBackgroundSound(music, true);
      for (int sound = 0; sound < static_cast<int>(Sound::None); ++sound) {
        audio.PlaySound(static_cast<Sound>(sound));
        audio.PlaySound(static_cast<Sound>(sound), Vec3(0, 0, sound));
      }
      audio.PlaySoundLoop(Sound::CleaningSpray, pause > 1);
      // Muted for the pauses 0.1 and 0.6, audible for 1.1 and 2.2. The last round therefore leaves
      // the sound on, which the final check of the mute relies on.
      KZ_Audio_Manager::SetIsMute(pause < 1);
      PlayWhileMixing(player, pause / 2);
      Publisher::Current().PauseMusic.Emit(true);
      PlayWhileMixing(player, pause / 2);
      Publisher::Current().PauseMusic.Emit(false);
    }
  }
  // Gives the last fade time to end, so that the clip checked is the new one and not the one
  // fading out.
  PlayWhileMixing(player, 2.5f);
  EXPECT_EQ(Music(player).clip->Name(), "background");
  EXPECT_TRUE(Music(player).IsPlaying());
  EXPECT_FALSE(Music(player).mute);
}

TEST(Haptics, TapsComeOnTimeAndNotAtAllWhenSwitchedOff) {
  Stage stage;
  int taps = 0;
  Haptics::Requested.Connect([&](const HapticPattern&) { ++taps; });
  Vibration& vibration = Vibration::Instance();
  // The second request does not replace the first. Three taps in one second fit the interval of
  // 0.4, at 0, 0.4 and 0.8; an interval of 0.1 would give about ten.
  vibration.PlayCyclicVibration(0.4f);
  vibration.PlayCyclicVibration(0.1f);
  stage.RunFor(1);
  vibration.StopCyclicVibration();
  EXPECT_EQ(std::exchange(taps, 0), 3);

  // The second request comes at 0.55 seconds, inside the one second of the first, and must add no
  // tap: one is counted over the whole 1.1 seconds.
  for (int request = 0; request < 2; ++request) {
    vibration.PlayByTime(1);
    stage.RunFor(0.55f);
  }
  EXPECT_EQ(std::exchange(taps, 0), 1);

  // The switch is changed first and Apply called after it; from then on even a direct heavy tap
  // must not reach the signal.
  vibration.isHapticsActive = false;
  Vibration::Apply();
  vibration.Heavy();
  stage.RunFor(2);
  EXPECT_EQ(taps, 0);
}

// Home stands at the origin and Away at x 4, so the eye's x tells how far a blend has come.
// Choosing a camera enables it and disables the other one.
TEST(Cameras, TheViewBlendsAndACameraChosenAgainStaysOn) {
  Stage stage;
  stage.Load(R"(
    - {name: Eye, components: {Camera: {}, CameraBrain: {defaultBlendTime: 2}}}
    - {name: Home, components: {VirtualCamera: {priority: 11}, KZ_CameraSystem_CameraController: {}}}
    - name: Away
      position: [4, 0, 0]
      components:
        VirtualCamera: {}
        KZ_CameraSystem_CameraController: {useString: true, cameraCodeAsString: Finish})");
  const SceneObject& eye = stage.Find("Eye");
  stage.Step();
  // A blend of one second, given with the event: after half of it the eye is halfway between 0 and
  // 4, at 2.
  KZ_Events_Camera_CameraChangeEvent::Send("Finish", 1);
  stage.RunFor(0.5f);
  EXPECT_NEAR(eye.Position().x, 2, 0.01);

  // Without a time of its own the change takes the brain's default of two seconds. It starts from
  // where the eye is now, in the middle of the first blend: from 2 it reaches 1 after one second
  // and 0 after two.
  KZ_Events_Camera_CameraChangeEvent::Send(CameraCode::Main);
  stage.RunFor(1);
  EXPECT_NEAR(eye.Position().x, 1, 0.01);
  stage.RunFor(1.1f);
  EXPECT_EQ(eye.Position().x, 0);
  EXPECT_TRUE(stage.Get<VirtualCamera>("Home").IsEnabled());
  EXPECT_FALSE(stage.Get<VirtualCamera>("Away").IsEnabled());
}

}  // namespace
