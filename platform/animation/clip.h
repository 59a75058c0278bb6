#pragma once

#include "platform/data/asset.h"
#include "platform/tween/ease.h"

/// Values in time for an object and those below it:
///
///     type: AnimationClip
///     model: models/door#Open      # begin with the tracks of a model's animation
///     loop: true
///     tracks:
///       - {object: Hand, property: position, ease: InOutSine, keys: [[0, [0, 0, 0]], [0.5, [90, 0, 0], OutBack]]}
///       - {property: CanvasGroup.alpha, keys: [[0, 0], [0.2, 1]]}
///     events: [{time: 0.5, name: Opened}]
///
/// A property is `position`, `rotation` (Euler angles, so a whole turn can be keyed), `scale`, `active`,
/// `shape.<name>`, `<Component>.enabled` or `<Component>.<field>`; ".x", ".y", ".z" or ".a" after a vector or colour
/// keys that part alone. A key's own ease shapes the way to it. What is not made of numbers jumps from key to key.
class AnimationClip : public DataAsset {
 public:
  struct Track {
    struct Key {
      float time;
      Vec4 value;
      Ease ease = Ease::Linear;
    };

    void Describe(Fields& fields);

    std::string object;  ///< A path for `SceneObject::Find`; empty for the animated object itself.
    std::string property;
    Ease ease = Ease::Linear;
    DataNode written;  ///< The keys as the file has them; nothing for a model's track.
    std::vector<Key> keys;
    /// Of a model's cubic spline, each key's in- and out-tangent, in change a second; then the keys' eases are unused.
    std::vector<std::array<Vec4, 2>> tangents;
  };

  struct Event {
    void Describe(Fields& fields);

    float time = 0;
    std::string name;
  };

  void Describe(Fields& fields) override;

  const std::vector<Track>& Tracks() const { return allTracks_; }
  /// Where in the clip a player is that has run for `time`.
  float Wrap(float time) const;
  /// The events that a player passes on its way from `from` up to `to`, round the loop if there is one.
  std::vector<std::string> EventsBetween(float from, float to) const;

  float length = 0;  ///< Seconds. Left at 0, it becomes the time of the last key or event.
  bool loop = false;

 private:
  void OnLoaded(const DataNode& source) override;
  void AddModelTracks(const DataNode& path);

  std::string model_;
  std::vector<Track> tracks_;
  std::vector<Event> events_;
  std::vector<Track> allTracks_;
};
