/*
 * Samples each performance at a steady rate and writes the postures down as animation tracks, one
 * for each node that moves. A Recorder does all its work in its constructor: it records every
 * step, then thins out keys that interpolation can restore. How many nodes get tracks depends on
 * the performance's reach.
 */
#include "art/client/clips.h"

#include <fmt/core.h>

#include "art/anatomy/lash_line.h"
#include "art/client/acting.h"
#include "art/client/brows.h"

namespace art {
namespace {

constexpr float kKeysPerSecond = 30;

// Each is 1 for the largest error that a dropped key may leave.
float Error(vec3 from, vec3 to, float t, vec3 actual) { return glm::distance(mix(from, to, t), actual) / 4e-5f; }

// Opposite quaternions are the same turn but would count as far apart here, so the keys must keep
// their signs consistent, as KeyPose sees to.
float Error(quat from, quat to, float t, quat actual) { return glm::length(glm::slerp(from, to, t) - actual) / 4e-4f; }

float Error(const std::vector<float>& from, const std::vector<float>& to, float t, const std::vector<float>& actual) {
  float error = 0;
  for (size_t i = 0; i < actual.size(); ++i) error = std::max(error, std::abs(mix(from[i], to[i], t) - actual[i]));
  return error / 3e-3f;
}

/// Drops the keys that their neighbours imply.
template <typename T>
void Thin(std::vector<Key<T>>& keys) {
  if (keys.empty()) return;
  std::vector<Key<T>> kept{keys.front()};
  // Stretches the span from the last kept key until some key inside it is off by more than 1, then
  // keeps the key before the end. Weights 0, 1, 2, 3, 3 leave the first, fourth and fifth. The
  // share of the span is counted in keys, so they have to be evenly spaced.
  for (size_t from = 0, to = 2; to < keys.size(); ++to) {
    for (size_t i = from + 1; i < to; ++i) {
      if (Error(keys[from].value, keys[to].value, float(i - from) / (to - from), keys[i].value) <= 1) continue;
      from = to - 1;
      kept.push_back(keys[from]);
      break;
    }
  }
  kept.push_back(keys.back());
  keys = std::move(kept);
}

std::vector<int> DrivenShapes(Reach reach) {
  std::vector<int> driven;
  // Stops before RoundJaw, so no clip drives the shapes from there on.
  for (int i = 0; i < static_cast<int>(Shape::RoundJaw); ++i) {
    const Shape shape = static_cast<Shape>(i);
    const bool lid = shape == Shape::BlinkLeft || shape == Shape::BlinkRight || shape == Shape::HalfBlinkLeft ||
                     shape == Shape::HalfBlinkRight;
    const bool games = shape <= Shape::LastTug || shape == Shape::LidPull;
    // Lids drives just the four blink shapes, Face all of them, and Everything all but the tugs
    // and LidPull.
    if (reach == Reach::Lids ? lid : reach == Reach::Face || !games) driven.push_back(i);
  }
  return driven;
}

class Recorder {
 public:
  explicit Recorder(const Performance& performance) : reach_(performance.reach), clip_{performance.name} {
    // A clip of .8 seconds gets 24 steps and so 25 keys, the last exactly at its end.
    const int steps = static_cast<int>(std::round(performance.seconds * kKeysPerSecond));
    for (int step = 0; step <= steps; ++step) {
      time_ = performance.seconds * step / steps;
      Record(performance.posture(time_));
    }
    // The face's weights are keyed in full; this list tells which of them the clip drives.
    TrackOf("Face").shapes = DrivenShapes(reach_);
    for (Track& track : clip_.tracks) {
      Thin(track.positions);
      Thin(track.rotations);
      Thin(track.weights);
    }
  }

  const Animation& Clip() const { return clip_; }

 private:
  Track& TrackOf(const std::string& node) {
    const auto found = std::ranges::find(clip_.tracks, node, &Track::node);
    // Adding a track may move the others, so a reference must not be held while another node is
    // looked up.
    return found != clip_.tracks.end() ? *found : clip_.tracks.emplace_back(Track{node});
  }

  void KeyPose(const std::string& node, Pose pose, bool moves) {
    Track& track = TrackOf(node);
    // Of the two quaternions for a turn, takes the one nearer the previous key.
    if (!track.rotations.empty() && glm::dot(track.rotations.back().value, pose.rotation) < 0) pose.rotation *= -1;
    track.rotations.push_back({time_, pose.rotation});
    if (moves) track.positions.push_back({time_, pose.position});
  }

  void KeyWeights(const std::string& node, std::vector<float> weights) {
    TrackOf(node).weights.push_back({time_, std::move(weights)});
  }

  void Record(const Posture& posture) {
    const std::vector<float> face = FaceWeights(posture);
    KeyWeights("Face", face);
    for (const Side side : kSides) {
      const float open = 1 - posture.shut[static_cast<int>(side)];
      for (int bone = 0; bone < kLashBones; ++bone)
        KeyPose(NaturalLashName(side, bone), LashBonePose(side, bone, open), true);
    }
    // Each reach adds to the one before: face weights and lashes first, then brows, tongue and
    // eyes, then the bones.
    if (reach_ == Reach::Lids) return;

    std::vector<float> brows;
    // In the order in which BrowsMesh adds its morphs, since weights are matched by position.
    for (const Shape shape : kBrowShapes) brows.push_back(face[static_cast<int>(shape)]);
    KeyWeights("Brows", brows);
    KeyWeights("Mouth", {posture.tongue});
    for (const Side side : kSides) {
      // Crossing the eyes shifts each gaze toward the nose.
      const vec2 gaze = posture.gaze - vec2(Outward(side) * posture.crossEyed, 0);
      // A weight goes one way only, so each axis takes two: a gaze of (-.3, .2) becomes 0, .3, .2,
      // 0.
      KeyWeights(NameOf(side) + std::string("Eyeball"),
                 {Saturate(gaze.x), Saturate(-gaze.x), Saturate(gaze.y), Saturate(-gaze.y)});
    }
    if (reach_ == Reach::Face) return;

    const std::vector<Pose> poses = BonePoses(posture);
    // Only the hips carry a position; the other bones just turn.
    for (int i = 0; i < std::ssize(poses); ++i) KeyPose(Skeleton()[i].name, poses[i], i == BoneOf(Trunk::Hips));
  }

  Reach reach_;
  Animation clip_;
  float time_ = 0;
};

}  // namespace

std::vector<Animation> Clips() {
  std::vector<Animation> clips;
  for (const Performance& performance : Performances()) clips.push_back(Recorder(performance).Clip());
  return clips;
}

std::string NaturalLashName(Side side, int bone) { return fmt::format("{}NaturalLash{}", NameOf(side), bone); }

Pose LashBonePose(Side side, int bone, float open) {
  Pose pose = LashFrameAt(side, LashBoneAlong(bone), open);
  // The frame is placed in the model's space, so the head bone's start is taken off to put it
  // under that bone.
  pose.position -= Skeleton()[BoneOf(Trunk::Head)].start;
  return pose;
}

}  // namespace art
