#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"

/// The side from which an image fills. `Clockwise` goes round from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

/// Fills its object's rectangle with a sprite, a texture or, given neither, a plain shape. A sprite that has a border
/// is sliced. Lengths are canvas units.
class Image : public CanvasItem {
 public:
  void Describe(Fields& fields) override;

  /// The part of the object's rectangle that the picture takes.
  Rect PictureRect() const;
  /// The sprite or texture, as sharp as that many pixels to a unit need; null for a plain shape.
  const Texture* PictureAt(float pixelsPerUnit) const;

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Texture> texture;  ///< Shown when there is no sprite; may be a render texture.
  Color color = kWhite;
  Color shade = kWhite;  ///< Multiplies the colour more and more toward the bottom.
  float radius = 0;      ///< Of the corners; any large number makes a pill or a disc.
  float softness = 0;    ///< The width of a blurred edge.
  bool preserveAspect = true;
  /// How much shows, from 0 to 1. A plain shape gets shorter and keeps its round end; a picture is cut.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
  bool blocksPointer = false;

 protected:
  void Paint(CanvasPainter& painter) const override;

 private:
  void OnStart() override;
  bool IsSliced() const { return sprite && sprite->border != Vec4(0); }
};

/// A line around its object's rectangle, which follows the corners of an image there.
class Outline : public CanvasItem {
 public:
  void Describe(Fields& fields) override;

  Color color = kWhite;
  float width = 8;
  float gap = 0;  ///< From the rectangle's edge to the line; negative for a line within it.

 private:
  void Paint(CanvasPainter& painter) const override;
};

/// The shape of its object's image again, behind it: a soft shadow or, with no blur, the side of a raised button.
/// Several are drawn in their order.
class Shadow : public CanvasItem {
 public:
  void Describe(Fields& fields) override;

  Color color = kBlack.WithAlpha(0.2f);
  bool tinted = false;  ///< The image's colour multiplies `color`.
  Vec2 offset{0, -10};
  float blur = 30;
  float spread = 0;  ///< How much larger than the image it is on every side.

 private:
  void PaintBehind(CanvasPainter& painter) const override;
};
