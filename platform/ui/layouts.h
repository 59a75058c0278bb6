#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

// Layouts place the active rectangles below them, in order, and leave their sizes alone. A child's `at` counts from
// the place it is given.

/// One row, or one column from the top.
class RowLayout : public Layout {
 public:
  void Describe(Fields& fields) override;
  void Arrange(RectTransform& rect) override;

  bool vertical = false;
  float spacing = 0;
  float padding = 0;   ///< At both ends.
  float align = 0.5f;  ///< Where a row that is shorter than the rectangle lies: 0 at the start, 1 at the end.
  bool fit = false;    ///< The rectangle takes the row's length.
};

/// Rows of equal cells, centred as a whole.
class GridLayout : public Layout {
 public:
  void Describe(Fields& fields) override;
  void Arrange(RectTransform& rect) override;

  int columns = 3;
  Vec2 cell{200};
  Vec2 spacing{0};
};

/// A window on a wider `content`, its child, which the player drags sideways. It glides on after a flick and springs
/// back from beyond its ends. Content that fits is centred and stays put. Add a `Mask` to hide what sticks out.
class ScrollRow : public Layout, public IDragHandler {
 public:
  void Describe(Fields& fields) override;
  void Arrange(RectTransform& rect) override;

  /// Scrolls at once so that `item`, a descendant of the content, is as near the middle as it can be.
  void CenterOn(const SceneObject& item);

  Ref<RectTransform> content;

 private:
  void OnUpdate() override;
  void OnDisable() override;
  bool WantsDrag() const override { return Range() > 0; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }

  float Range() const;

  float offset_ = 0;  ///< From 0 at the left end to `Range()` at the right.
  float speed_ = 0;
  bool dragging_ = false;
};
