/*
 * Gives active child rectangles their slots in a row, a column, a grid or a strip that can be
 * dragged. Row and grid measure first, then hand out slot centres in the rectangle's local space,
 * where y points up. The strip keeps an offset and a speed between frames: a drag changes both,
 * the update lets them run on once the finger is off, and arranging turns the offset into the
 * content's slot.
 */
#include "platform/ui/layouts.h"

#include "platform/base/clock.h"

namespace {

// Per second.
constexpr float kGlideDecay = 4;
constexpr float kSpringRate = 14;
constexpr float kSpeedFollowRate = 20;
/// How much of the finger's way the content follows beyond an end.
constexpr float kOverdragShare = 0.35f;

std::vector<RectTransform*> ActiveChildren(const RectTransform& rect) {
  std::vector<RectTransform*> children = SceneObject::ComponentsOf<RectTransform>(rect.Owner().Children());
  std::erase_if(children, [](const RectTransform* child) { return !child->Owner().IsActive(); });
  return children;
}

// The share left after this frame of something that fades at `rate`; being exponential, it adds up
// alike at any frame rate.
float Decay(float rate) { return std::exp(-rate * Clock::UnscaledDelta()); }

}  // namespace

void RowLayout::Describe(Fields& fields) {
  fields.Add("vertical", vertical);
  fields.Add("spacing", spacing);
  fields.Add("padding", padding);
  fields.Add("align", align);
  fields.Add("fit", fit);
}

void RowLayout::Arrange(RectTransform& rect) {
  const int axis = vertical ? 1 : 0;
  const std::vector<RectTransform*> children = ActiveChildren(rect);
  // Each child brings a spacing, so one is taken off beforehand: three children of 100 with
  // spacing 10 and padding 20 make 40 - 10 + 330 = 360.
  float length = 2 * padding - (children.empty() ? 0 : spacing);
  for (const RectTransform* child : children) length += child->Size()[axis] + spacing;
  // Must come before the local rectangle is read, so that no room is left over for `align` to
  // share out.
  if (fit) rect.size[axis] = length;

  const Rect area = rect.LocalRect();
  float along = (area.Size()[axis] - length) * align + padding;
  for (RectTransform* child : children) {
    const float extent = child->Size()[axis];
    Vec2 centre = area.Center();
    centre[axis] = vertical ? area.max.y - along - extent / 2 : area.min.x + along + extent / 2;
    child->SetSlot(centre);
    along += extent + spacing;
  }
}

void GridLayout::Describe(Fields& fields) {
  fields.Add("columns", columns);
  fields.Add("cell", cell);
  fields.Add("spacing", spacing);
}

void GridLayout::Arrange(RectTransform& rect) {
  const std::vector<RectTransform*> children = ActiveChildren(rect);
  const int count = static_cast<int>(children.size());
  const int across = std::max(1, std::min(columns, count));
  // Half the last column and row index. Five children in three columns give (1, 0.5), so the fifth
  // lies in the middle column, half a step below the centre.
  const Vec2 middle = Vec2(across - 1, (count - 1) / across) / 2.0f;
  const Vec2 step = (cell + spacing) * Vec2(1, -1);
  for (int i = 0; i < count; ++i) {
    children[i]->SetSlot(rect.LocalRect().Center() + (Vec2(i % across, i / across) - middle) * step);
  }
}

void ScrollRow::Describe(Fields& fields) { fields.Require("content", content); }

float ScrollRow::Range() const {
  return std::max(0.0f, content->Size().x - Owner().RequireComponent<RectTransform>().Size().x);
}

void ScrollRow::Arrange(RectTransform& rect) {
  // The content's own layout decides how wide it is.
  if (auto* layout = content->Owner().GetComponent<Layout>()) layout->Arrange(*content);
  // At offset 0 the left ends meet: content 1000 wide in a window of 400 has a range of 600, and
  // its centre lies 300 to the right.
  content->SetSlot(rect.LocalRect().Center() + Vec2(Range() / 2 - offset_, 0));
}

void ScrollRow::CenterOn(const SceneObject& item) {
  auto& rect = Owner().RequireComponent<RectTransform>();
  // Brings the positions summed below up to date; the second call applies the new offset.
  rect.LayOut();
  float x = -content->LocalRect().Center().x;
  for (const SceneObject* at = &item; at && at != &content->Owner(); at = at->Parent()) x += at->LocalPosition().x;
  offset_ = std::clamp(x + Range() / 2, 0.0f, Range());
  speed_ = 0;
  rect.LayOut();
}

void ScrollRow::OnDrag(const PointerEvent& event) {
  dragging_ = true;
  const auto& rect = Owner().RequireComponent<RectTransform>();
  const std::optional<Vec2> from = rect.ScreenToLocal(event.position - event.delta);
  const std::optional<Vec2> to = rect.ScreenToLocal(event.position);
  if (!from || !to || Clock::UnscaledDelta() == 0) return;
  const float step = (from->x - to->x) * (offset_ < 0 || offset_ > Range() ? kOverdragShare : 1);
  offset_ += step;
  speed_ = Lerp(step / Clock::UnscaledDelta(), speed_, Decay(kSpeedFollowRate));
}

void ScrollRow::OnUpdate() {
  if (dragging_) return;
  offset_ += speed_ * Clock::UnscaledDelta();
  const float inside = std::clamp(offset_, 0.0f, Range());
  speed_ *= Decay(inside == offset_ ? kGlideDecay : 2 * kSpringRate);
  // Between the ends `inside` equals the offset, and this changes nothing.
  offset_ = Lerp(inside, offset_, Decay(kSpringRate));
}

void ScrollRow::OnDisable() {
  // A disabled component is not told of the drag's end, and a flag left set would stop every later
  // update.
  dragging_ = false;
  speed_ = 0;
}
