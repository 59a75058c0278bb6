/*
 * Loads animation clips and answers questions about time in them. On loading, the tracks of a
 * model's animation and then the hand-written ones are gathered in one list, and a length that was
 * not given is worked out from it. Hand-written values stay raw nodes until a BoundClip knows
 * their type. Wrap and EventsBetween turn a player's running time into a place in the clip and the
 * events passed.
 */
#include "platform/animation/clip.h"

#include <fmt/core.h>

#include "platform/render/model.h"

namespace {

using Track = AnimationClip::Track;

/// The values are read when the clip meets an object, which tells their type.
void ReadKeyTimes(Track& track) {
  for (const DataNode& key : track.written.Items()) {
    const std::vector<DataNode>& parts = key.Items();
    if (parts.size() != 2 && parts.size() != 3) key.Fail("expected [time, value] or [time, value, ease]");
    const float time = ReadValue<float>(parts.front());
    // Equal times are allowed and make a jump, since sampling at that time starts from the later
    // key.
    if (!track.keys.empty() && time < track.keys.back().time) key.Fail("keys must be in rising time");
    track.keys.push_back({time, {}, parts.size() == 3 ? ReadValue<Ease>(parts.back()) : track.ease});
  }
  if (track.keys.empty()) track.written.Fail("a track needs a key");
}

std::string PropertyOf(const Model::Channel& channel) {
  constexpr std::array kTransformProperties{"position", "rotation", "scale"};
  // The kind is the index here, so position, rotation and scale must be 0, 1 and 2 in the enum.
  return channel.kind == Model::Channel::Kind::Shape ? fmt::format("shape.{}", channel.shape)
                                                     : kTransformProperties[static_cast<int>(channel.kind)];
}

}  // namespace

void Track::Describe(Fields& fields) {
  fields.Add("object", object);
  fields.Require("property", property);
  fields.Add("ease", ease);
  fields.Require("keys", written);
}

void AnimationClip::Event::Describe(Fields& fields) {
  fields.Require("time", time);
  fields.Require("name", name);
}

void AnimationClip::Describe(Fields& fields) {
  fields.Add("model", model_);
  fields.Add("length", length);
  fields.Add("loop", loop);
  fields.Add("tracks", tracks_);
  fields.Add("events", events_);
}

void AnimationClip::OnLoaded(const DataNode& source) {
  if (!model_.empty()) AddModelTracks(source.Require("model"));
  // Written tracks come after the model's, so where both drive one property the written one wins.
  for (const Track& track : tracks_) ReadKeyTimes(allTracks_.emplace_back(track));
  if (length > 0) return;
  for (const Track& track : allTracks_) length = std::max(length, track.keys.back().time);
  // A last key at 0.5 and an event at 0.8 give a length of 0.8, so that the event is still
  // reached.
  for (const Event& event : events_) length = std::max(length, event.time);
}

void AnimationClip::AddModelTracks(const DataNode& path) {
  // "models/door#Open" splits at 11 into the path "models/door" and the animation "Open".
  const size_t mark = model_.find('#');
  const auto model = Assets::FromField<Model>(path.WithText(model_.substr(0, mark)));
  const auto animation = model->animations.find(model_.substr(mark + 1));
  if (animation == model->animations.end()) path.Fail(fmt::format("there is no animation '{}'", model_));
  for (const Model::Channel& channel : animation->second) {
    Track& track = allTracks_.emplace_back(channel.node, PropertyOf(channel));
    for (size_t i = 0; i < channel.times.size(); ++i) track.keys.push_back({channel.times[i], channel.values[i]});
    track.tangents = channel.tangents;
  }
}

float AnimationClip::Wrap(float time) const {
  // Looping with length 2, time 5 becomes 1 and -0.5 becomes 1.5; exactly 2 is the start again.
  // Without a loop, 5 stays at 2.
  return loop && length > 0 ? time - length * std::floor(time / length) : std::clamp(time, 0.0f, length);
}

std::vector<std::string> AnimationClip::EventsBetween(float from, float to) const {
  std::vector<std::string> names;
  for (const Event& event : events_) {
    // The laps that bring the event to `from` or later. With length 2, an event at 0.5 and `from`
    // 3.9, ceil(1.7) = 2 laps give 4.5.
    const float laps = loop && length > 0 ? std::max(0.0f, std::ceil((from - event.time) / length)) : 0;
    const float next = event.time + laps * length;
    // `to` is left out, so an event on the border of two frames is reported in the second alone.
    if (next >= from && next < to) names.push_back(event.name);
  }
  return names;
}
