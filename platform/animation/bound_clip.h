#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/property.h"

/// Values for some properties.
class AnimatedPose {
 public:
  struct Entry {
    AnimatedProperty* property;
    Vec4 value;
  };

  /// Null when the pose says nothing of `property`.
  const Vec4* Find(const AnimatedProperty* property) const;
  /// See `AnimatedProperty`.
  void Drive() const;
  void Overlay(float weight) const;

  std::vector<Entry> entries;
};

/// A clip whose tracks have found their properties on one object tree.
class BoundClip {
 public:
  /// A model's track that finds nothing is left out; one written by hand is logged as an error, too.
  BoundClip(std::shared_ptr<const AnimationClip> clip, SceneObject& root);

  /// The pose of a player that has run for `time`. It always has the same properties in the same order.
  AnimatedPose Sample(float time) const;

 private:
  struct Track {
    const AnimationClip::Track* source;
    std::shared_ptr<AnimatedProperty> property;
    std::vector<Vec4> written;  ///< The values of a track written by hand.

    Vec4 At(float time) const;
  };

  void Bind(const AnimationClip::Track& source, SceneObject& root);

  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Track> tracks_;
};
