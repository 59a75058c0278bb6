#pragma once

#include <optional>

#include "platform/base/rect.h"
#include "platform/render/drawable.h"

class CanvasPainter;

/// How a canvas reaches the pixels of its target.
struct CanvasView {
  Mat4 worldToClip;
  Vec2 targetSize;

  Vec2 ToPixel(const Mat4& localToWorld, Vec2 point) const;
  Rect PixelBounds(const Mat4& localToWorld, const Rect& rect) const;
  /// The point of an object's own plane under a pixel; none when the plane is flattened, edge on or behind the eye.
  std::optional<Vec2> PixelToPlane(const Mat4& localToWorld, Vec2 pixel) const;
};

/// What an object on a canvas passes on to all below it.
struct CanvasStyle {
  Color tint = kWhite;
  Mat4 warp{1};  ///< Moves the picture, in world space, and not the objects.
};

/// A component that takes part in drawing a canvas. Objects are drawn in hierarchy order, each over those before it.
class CanvasItem : public Component {
 private:
  friend class CanvasPainter;

  /// Changes the look of its own object and of all below it.
  virtual void Affect(CanvasStyle&) const {}
  /// Comes before the `Paint` of every item on the same object.
  virtual void PaintBehind(CanvasPainter&) const {}
  virtual void Paint(CanvasPainter&) const {}
};

/// The root of a tree of rectangles. A canvas below another only changes the sort order of its part of the tree.
class Canvas : public Drawable {
 public:
  enum class Space {
    Screen,  ///< Fills the screen, over all else. It is 1080 units wide, and world positions on it are screen pixels.
    World,   ///< Lies where its object does, to be read looking along its +z, and is pressed through the main camera.
  };
  static constexpr Vec2 kReferenceSize{1080, 1920};

  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;

  /// Screen pixels to a unit of a screen canvas.
  static float ScreenScale();
  /// The running canvases: those in the world, then those on the screen, each by sort order.
  static std::vector<Canvas*> BackToFront();
  /// How the player sees this canvas; none when nothing shows it.
  std::optional<CanvasView> View() const;

  // Phases of a frame.
  static void LayOutAll();
  static void DrawOnScreen();

  Space space = Space::Screen;
  int sortOrder = 0;  ///< Higher is in front. Among equals, the one enabled last is.

 private:
  friend class RectTransform;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  const Canvas& Root() const;
  bool IsOnScreen() const { return Root().space == Space::Screen; }
  void FitToScreen();
};

/// Fades, or closes to the pointer, its object and all below it.
class CanvasGroup : public CanvasItem {
 public:
  void Describe(Fields& fields) override;

  float alpha = 1;
  bool interactable = true;   ///< When off, presses are stopped and not answered.
  bool blocksPointer = true;  ///< When off, presses pass through.

 private:
  void Affect(CanvasStyle& style) const override { style.tint.a *= Clamp01(alpha); }
};

/// What lies below its object shows, and can be pressed, only within the object's rectangle. An image on the object
/// gives the mask its rounded corners or its sprite's shape. Masks further up cut by their boxes alone.
class Mask : public Component {};
