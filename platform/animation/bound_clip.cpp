/*
 * Binds a clip's tracks to the properties of one object tree and samples them into poses. The
 * constructor resolves each track once. Sample then wraps the time, asks each bound track for its
 * value and returns pairs of property and value, which Drive or Overlay hands on to the
 * properties.
 */
#include "platform/animation/bound_clip.h"

#include <fmt/core.h>

#include "platform/scene/scene_object.h"

const Vec4* AnimatedPose::Find(const AnimatedProperty* property) const {
  const auto found = std::ranges::find(entries, property, &Entry::property);
  return found == entries.end() ? nullptr : &found->value;
}

void AnimatedPose::Drive() const {
  for (const auto& [property, value] : entries) property->Drive(value);
}

void AnimatedPose::Overlay(float weight) const {
  for (const auto& [property, value] : entries) property->Overlay(value, weight);
}

BoundClip::BoundClip(std::shared_ptr<const AnimationClip> clip, SceneObject& root) : clip_(std::move(clip)) {
  // Each track is guarded by itself, so one that fails to bind does not keep the others out.
  for (const AnimationClip::Track& source : clip_->Tracks()) RunGuarded(&root, [&] { Bind(source, root); });
}

void BoundClip::Bind(const AnimationClip::Track& source, SceneObject& root) {
  SceneObject* object = source.object.empty() ? &root : root.Find(source.object);
  if (!object && source.object == root.name) object = &root;
  Track track{&source, object ? AnimatedProperty::Of(*object, source.property) : nullptr};
  if (!track.property) {
    // Null written keys mark a model's track.
    if (source.written.IsNull()) return;
    source.written.Fail(fmt::format("there is no '{}' of '{}' to animate", source.property, source.object));
  }
  for (const DataNode& key : source.written.Items()) track.written.push_back(track.property->ReadKey(key.Items()[1]));
  tracks_.push_back(std::move(track));
}

Vec4 BoundClip::Track::At(float time) const {
  const auto& keys = source->keys;
  // The first key later than `time`. With keys at 0, 0.5 and 1, time 0.5 gives after = 2, so from
  // = 1 and to = 2. Before the first key or past the last, from and to are the same key.
  const size_t after = std::ranges::upper_bound(keys, time, {}, &AnimationClip::Track::Key::time) - keys.begin();
  const size_t from = after == 0 ? 0 : after - 1;
  const size_t to = std::min(after, keys.size() - 1);
  if (const auto& tangents = source->tangents; !tangents.empty() && from != to) {
    // The cubic Hermite spline through the two keys, whose tangents are scaled to the time between them.
    const float span = keys[to].time - keys[from].time;
    const float s = InverseLerp(keys[from].time, keys[to].time, time);
    const float s2 = s * s;
    const float s3 = s2 * s;
    return property->Normalized((2 * s3 - 3 * s2 + 1) * keys[from].value +
                                span * (s3 - 2 * s2 + s) * tangents[from][1] + (3 * s2 - 2 * s3) * keys[to].value +
                                span * (s3 - s2) * tangents[to][0]);
  }
  const float share = property->Glides() ? Eased(keys[to].ease, InverseLerp(keys[from].time, keys[to].time, time)) : 0;
  // Hand-written rotations are mixed as Euler angles, so 0 to 360 degrees is a full turn; as
  // quaternions the two ends would be one orientation.
  return written.empty() ? property->Mix(keys[from].value, keys[to].value, share)
                         : property->FromKey(glm::mix(written[from], written[to], share));
}

AnimatedPose BoundClip::Sample(float time) const {
  AnimatedPose pose;
  time = clip_->Wrap(time);
  // The pose holds plain pointers, which this clip's tracks keep alive.
  for (const Track& track : tracks_) pose.entries.push_back({track.property.get(), track.At(time)});
  return pose;
}
