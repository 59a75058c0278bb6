#pragma once

#include "framework/ui/element.h"

class Sprite;

struct GifSpriteData {
  void Describe(Fields& fields);

  std::shared_ptr<Sprite> sprite;
  int numberOfFrames = 1;  ///< For how many steps it is held.
};

class GifCreationData : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("gifSpritesData", gifSpritesData); }
  /// One step for each.
  void SetUp(const std::vector<std::shared_ptr<Sprite>>& sprites);

  std::vector<GifSpriteData> gifSpritesData;
};

/// Plays sprites on the image of its object, round and round or to and fro, whenever it is enabled.
class GIFPlayer : public KZ_UISystem_UIElement {
 public:
  void Describe(Fields& fields) override;

  /// Goes back to the first frame.
  void Init();
  /// From the first frame.
  void Play();
  void Stop() { StopAllRoutines(); }
  void SetImage();
  void SetUpWithCreationData(const GifCreationData& data);
  void SetCurrentIndex();

  std::vector<std::shared_ptr<Sprite>> sprites;
  int currentSprite = 0;
  float changeInterval = 0.09f;
  float waitTime = 0.1f;  ///< After as many steps as there are frames.
  bool isPingPong = false;

 private:
  void OnEnable() override;
  void DecideDirection();
  void IncrementIndex() { currentSprite += _isGoingUp ? 1 : -1; }
  Routine Playback(float interval, float pause);

  bool _isGoingUp = true;
};
