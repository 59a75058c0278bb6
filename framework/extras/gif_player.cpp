/*
 * Steps an image through a list of sprites in a routine. `Play` stops the running routine, shows
 * the first sprite and starts a new one, so two never advance the same index. Each step waits,
 * moves the index and then updates the image.
 */
#include "framework/extras/gif_player.h"

#include "framework/core/collections.h"
#include "platform/ui/image.h"

void GifSpriteData::Describe(Fields& fields) {
  fields.Require("sprite", sprite);
  fields.Add("numberOfFrames", numberOfFrames);
}

void GifCreationData::SetUp(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  gifSpritesData.clear();
  for (const auto& sprite : sprites) gifSpritesData.push_back({sprite});
}

void GIFPlayer::Describe(Fields& fields) {
  KZ_UISystem_UIElement::Describe(fields);
  fields.Add("sprites", sprites);
  fields.Add("changeInterval", changeInterval);
  fields.Add("waitTime", waitTime);
  fields.Add("isPingPong", isPingPong);
}

void GIFPlayer::OnEnable() {
  KZ_UISystem_UIElement::OnEnable();
  Play();
}

void GIFPlayer::Init() {
  currentSprite = 0;
  SetImage();
}

void GIFPlayer::Play() {
  Stop();
  Init();
  // The times are copied here, so changing the fields takes effect at the next `Play`.
  StartRoutine(Playback(changeInterval, waitTime));
}

Routine GIFPlayer::Playback(float interval, float pause) {
  while (true) {
    // To and fro, three sprites show 0, then 1, 2, 1, a pause, then 0, 1, 2 and a pause.
    for (size_t step = 0; step < sprites.size(); ++step) {
      co_await Wait::Seconds(interval);
      SetCurrentIndex();
      SetImage();
    }
    co_await Wait::Seconds(pause);
  }
}

void GIFPlayer::SetCurrentIndex() {
  DecideDirection();
  IncrementIndex();
}

void GIFPlayer::DecideDirection() {
  if (isPingPong && currentSprite + 1 == std::ssize(sprites)) _isGoingUp = false;
  // Tested last so that it wins when a single sprite is both first and last; the index then climbs
  // and never goes below zero. It also resets the direction after `Init`.
  if (currentSprite == 0) _isGoingUp = true;
}

void GIFPlayer::SetImage() {
  auto* image = Owner().GetComponent<Image>();
  // Played round and round, the index is never set back: with three sprites, index 3 wraps to
  // sprite 0 here.
  if (image && !sprites.empty()) image->sprite = KZ_Utility_CollectionHelper::GetModularItem(sprites, currentSprite);
}

void GIFPlayer::SetUpWithCreationData(const GifCreationData& data) {
  sprites.clear();
  // A sprite held for 3 frames is entered three times. Negative counts become 0, as `insert` would
  // take them for huge unsigned ones.
  for (const GifSpriteData& entry : data.gifSpritesData)
    sprites.insert(sprites.end(), std::max(0, entry.numberOfFrames), entry.sprite);
}
