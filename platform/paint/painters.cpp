/*
 * Turns the movement of objects into strokes and hands them to the paintable textures. PaintAll
 * runs once per frame and calls Hit on each running HitNearby, which passes the way from its last
 * place to the painters beside it; PaintAlong adds the mirrored strokes and applies them all to
 * each matching texture.
 */
#include "platform/paint/painters.h"

#include "platform/base/clock.h"

namespace {

/// Opacity is given for a frame at this rate, and paints as fast at any other.
constexpr float kOpacityRate = 60;

}  // namespace

void SpherePainter::Describe(Fields& fields) {
  fields.Add("target", target);
  fields.Add("group", group);
  fields.Add("texture", texture);
  fields.Add("color", color);
  fields.Add("keepAlpha", keepAlpha);
  fields.Add("radius", radius);
  fields.Add("hardness", hardness);
  fields.Add("opacity", opacity);
}

void SpherePainter::PaintAlong(Vec3 from, Vec3 to, float seconds) const {
  // Equal times leave equal shares unpainted: at opacity 0.5 a sixtieth of a second gives 0.5, and
  // a thirtieth gives 1 - 0.25 = 0.75, the same as two sixtieths.
  const float strength = 1 - std::pow(1 - Clamp01(opacity), seconds * kOpacityRate);
  std::vector strokes{Stroke(from, to, radius * std::abs(Owner().Scale().x), hardness, strength)};
  // Comes before the mirrors, so that their strokes are made from one that already has its stamp.
  Shape(strokes.front());
  for (const PaintMirror* mirror : RunningList<PaintMirror>::All()) {
    strokes.push_back(strokes.front().Mirrored(mirror->Owner().Position(), mirror->Owner().Right()));
  }
  for (PaintableTexture* paintable : RunningList<PaintableTexture>::All()) {
    if (target ? paintable != target.Get() : paintable->group != group) continue;
    for (const Stroke& stroke : strokes) paintable->Apply(stroke, {texture, color, keepAlpha});
  }
}

void DecalPainter::Describe(Fields& fields) {
  SpherePainter::Describe(fields);
  fields.Add("stamp", stamp);
}

void DecalPainter::Shape(Stroke& stroke) const {
  if (stamp) stroke.UseStamp(stamp->Pixels(), Owner().Right(), Owner().Up());
}

void HitNearby::PaintAll() { RunningList<HitNearby>::ForEach(std::mem_fn(&HitNearby::Hit)); }

void HitNearby::OnEnable() {
  RunningList<HitNearby>::Add(*this);
  // Forgets the old place, so that no line is drawn from where it was disabled.
  last_.reset();
}

void HitNearby::Hit() {
  const Vec3 to = Owner().Position();
  const Vec3 from = last_ && glm::distance(*last_, to) <= longestStroke ? *last_ : to;
  last_ = to;
  for (const SpherePainter* painter : Owner().GetComponents<SpherePainter>()) {
    if (painter->IsActiveAndEnabled()) painter->PaintAlong(from, to, Clock::Delta());
  }
}
