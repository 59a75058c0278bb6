#pragma once

#include <optional>

#include "platform/base/rect.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

/// Where in its parent a rectangle hangs, from (0, 0) at the lower left to (1, 1). Along an axis on which the two
/// corners differ, the rectangle stretches between them. In data it is [x, y], [x0, y0, x1, y1], or a name:
///
///     top-left     top     top-right       stretch-top       stretch-left      stretch
///     left         center  right           stretch-middle    stretch-center
///     bottom-left  bottom  bottom-right    stretch-bottom    stretch-right
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

template <>
struct Codec<Anchor> {
  static void Read(Anchor& anchor, const DataNode& node, const Linker&);
  static DataNode Write(const Anchor& anchor) { return Codec<Vec4>::Write(Vec4(anchor.min, anchor.max)); }
};

/// The rectangle of an object on a canvas, in canvas units; the `rect` key of a scene file.
///
/// The object's origin is the rectangle's pivot. Moving the object by its own position, as tweens and clips do, is as
/// good as changing `at`: each follows the other.
class RectTransform : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The pivot's offset from the anchor, or from the place that a layout gives it.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(Vec2 position);
  /// What `size`, the anchor and the margins come to.
  Vec2 Size() const;
  /// In the object's own space.
  Rect LocalRect() const;
  /// Null when the parent object has no rectangle.
  RectTransform* Parent() const;

  /// The box around the rectangle, in screen pixels. Empty for one that is on no canvas.
  Rect ScreenRect() const;
  bool IsFullyOnScreen() const;
  /// The point of the object's own plane that lies under a screen pixel; none when the plane is not in view.
  std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;

  /// Brings this rectangle and those below it to their places now. Every frame does so before it is drawn.
  void LayOut(Inactive inactive = Inactive::Skip);
  /// For layouts: hangs the rectangle's centre at a point of the parent's space instead of at its anchor.
  void SetSlot(Vec2 centre);

  Anchor anchor;
  Vec2 at{0};      ///< The anchored position as of the last layout.
  Vec2 size{100};  ///< Not used along an axis that stretches.
  Vec4 margin{0};  ///< Left, bottom, right, top; used along an axis that stretches.
  Vec2 pivot{0.5f};

 private:
  void OnCreate() override { LayOut(Inactive::Include); }

  Vec2 AnchorPoint() const;
  void Place();

  std::optional<Vec2> slot_;
  /// The local position that the last layout left, which tells whether the object has been moved since.
  Vec2 placed_{0};
  Ref<SceneObject> placedIn_;
};

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float seconds);

/// Places the rectangles directly below its object.
class Layout : public Component {
 public:
  virtual void Arrange(RectTransform& rect) = 0;
};
