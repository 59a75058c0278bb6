/*
 * Turns anchors, offsets, sizes and margins into local positions of objects. `LayOut` walks down
 * the hierarchy, and `Place` reconciles `at` with the object's own position, whichever of the two
 * was changed. Sizes and anchor points are worked out from the parents on demand and not stored.
 * The screen queries go through the nearest canvas's view and lay nothing out, so they reflect the
 * last placement.
 */
#include "platform/ui/rect_transform.h"

#include <fmt/core.h>

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace {

// "center" relies on the default corners of `Anchor`, both (0.5, 0.5).
const std::map<std::string, Anchor, std::less<>> kNamedAnchors = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

// Passes through objects without a rectangle, so that rectangles below them are laid out too.
void LayOutObject(SceneObject& object, Inactive inactive) {
  if (auto* rect = object.GetComponent<RectTransform>()) return rect->LayOut(inactive);
  for (SceneObject* child : object.Children()) {
    if (child->IsActive() || inactive == Inactive::Include) LayOutObject(*child, inactive);
  }
}

std::optional<CanvasView> ViewOf(const SceneObject& object) {
  const Canvas* canvas = object.GetComponentInParent<Canvas>();
  return canvas ? canvas->View() : std::nullopt;
}

}  // namespace

void Codec<Anchor>::Read(Anchor& anchor, const DataNode& node, const Linker&) {
  if (node.IsScalar()) {
    const auto named = kNamedAnchors.find(node.Text());
    if (named == kNamedAnchors.end()) node.Fail(fmt::format("there is no anchor '{}'", node.Text()));
    anchor = named->second;
  } else if (node.Items().size() == 2) {
    anchor.min = anchor.max = ReadValue<Vec2>(node);
  } else {
    const auto corners = ReadValue<Vec4>(node);
    anchor = {{corners.x, corners.y}, {corners.z, corners.w}};
  }
}

void RectTransform::Describe(Fields& fields) {
  fields.Add("anchor", anchor);
  fields.Add("at", at);
  fields.Add("size", size);
  fields.Add("margin", margin);
  fields.Add("pivot", pivot);
  fields.Add("placed", placed_);  // So that a copy, which brings its local position along, does not seem moved.
}

Vec2 RectTransform::AnchoredPosition() {
  Place();
  return at;
}

// The first `Place` absorbs a move made through the object. Otherwise the second would add that
// move to `position`.
void RectTransform::SetAnchoredPosition(Vec2 position) {
  Place();
  at = position;
  Place();
}

RectTransform* RectTransform::Parent() const {
  return Owner().Parent() ? Owner().Parent()->GetComponent<RectTransform>() : nullptr;
}

// Decides each axis by itself. In a parent 400 wide, an anchor from 0 to 1 with margins of 10 and
// 20 gives 370, while an axis whose corners agree keeps `size`. Margins wider than the parent give
// 0.
Vec2 RectTransform::Size() const {
  const RectTransform* parent = anchor.min == anchor.max ? nullptr : Parent();
  if (!parent) return size;
  const Vec2 stretched = parent->Size() * (anchor.max - anchor.min) - Vec2(margin.x + margin.z, margin.y + margin.w);
  return glm::mix(glm::max(stretched, 0.0f), size, glm::equal(anchor.min, anchor.max));
}

Rect RectTransform::LocalRect() const {
  const Vec2 extent = Size();
  return {-pivot * extent, (1.0f - pivot) * extent};
}

Vec2 RectTransform::AnchorPoint() const {
  // A slot fixes the centre, but the origin is the pivot. With the pivot at the left end of a
  // width of 100 the centre is at x = 50, so a slot at 200 puts the origin at 150.
  if (slot_) return *slot_ - LocalRect().Center();
  const RectTransform* parent = Parent();
  if (!parent) return Vec2(0);
  const Rect outer = parent->LocalRect();
  const Rect inner{outer.At(anchor.min) + Vec2(margin.x, margin.y), outer.At(anchor.max) - Vec2(margin.z, margin.w)};
  return glm::mix(inner.At(pivot), outer.At(anchor.min), glm::equal(anchor.min, anchor.max));
}

void RectTransform::Place() {
  const Vec3 local = Owner().LocalPosition();
  // An empty `placedIn_` does not count as a change of parent, so a first placement adds the
  // object's own position to `at`.
  const bool changedParent = placedIn_.GetHandle() != Handle() && placedIn_.Get() != Owner().Parent();
  if (changedParent) slot_.reset();
  const Vec2 anchorPoint = AnchorPoint();
  // With the anchor point at 20 and `at` 10, `placed_` is 30. An object since moved to 42 gets
  // `at` 22 and stays at 42. If only the anchor point moves, `at` holds and the object follows.
  if (Vec2(local) != placed_) at = changedParent ? Vec2(local) - anchorPoint : at + Vec2(local) - placed_;
  placed_ = anchorPoint + at;
  placedIn_ = Owner().Parent();
  Owner().SetLocalPosition(Vec3(placed_, local.z));
}

void RectTransform::SetSlot(Vec2 centre) {
  // Must come before the new slot is stored: after a change of parent, the next `Place` would
  // otherwise drop it.
  Place();
  slot_ = centre;
}

void RectTransform::LayOut(Inactive inactive) {
  if (auto* canvas = Owner().GetComponent<Canvas>()) canvas->FitToScreen();
  Place();
  // Layouts run before the children are laid out, so the slots they set take effect in the same
  // pass.
  for (Layout* layout : Owner().GetComponents<Layout>()) {
    if (layout->IsEnabled()) layout->Arrange(*this);
  }
  for (SceneObject* child : Owner().Children()) {
    if (child->IsActive() || inactive == Inactive::Include) LayOutObject(*child, inactive);
  }
}

Rect RectTransform::ScreenRect() const {
  const std::optional<CanvasView> view = ViewOf(Owner());
  return view ? view->PixelBounds(Owner().WorldMatrix(), LocalRect()) : Rect();
}

bool RectTransform::IsFullyOnScreen() const {
  const Rect screen{Vec2(0), Vec2(Screen::Size())};
  const Rect own = ScreenRect();
  // A rectangle on no canvas has an empty box and counts as off screen.
  return !own.IsEmpty() && screen.Contains(own.min) && screen.Contains(own.max);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 pixel) const {
  const std::optional<CanvasView> view = ViewOf(Owner());
  return view ? view->PixelToPlane(Owner().WorldMatrix(), pixel) : std::nullopt;
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds) {
  // Both functions hold `rect` by reference, so it must outlive their use.
  const auto get = [&rect] { return rect.AnchoredPosition(); };
  const auto set = [&rect](Vec2 value) { rect.SetAnchoredPosition(value); };
  return TweenValue(&rect, get, set, position, seconds);
}
