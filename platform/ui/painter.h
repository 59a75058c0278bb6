#pragma once

#include <span>

#include "platform/render/bitmap.h"
#include "platform/ui/canvas.h"

class Texture;

/// A corner of a triangle, in the space of the object being painted.
struct CanvasVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// Gathers the triangles of a canvas's items, and draws each run that shares a texture and a mask in one call.
class CanvasPainter {
 public:
  /// Paints `root` and all below it, other canvases aside.
  CanvasPainter(const CanvasView& view, const SceneObject& root);
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;
  ~CanvasPainter();
  /// Blends them into the current frame buffer, and leaves the depth settings to the caller.
  void Draw() const;
  /// Draws a speck with each shader, depth setting and kind of texture that painting uses into the current frame
  /// buffer, so that the graphics context has compiled them all before a screen first shows. Without a GPU a first
  /// masked draw can take longer than a frame. No font, picture or texture of the game is read or changed.
  static void PrepareForDrawing(const CanvasView& view);

  // For items. Each object starts in its own space, with no texture, inside its mask.

  /// Screen pixels to a unit of the current space.
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  /// Makes positions count in another space than the object's.
  void UseSpace(const Mat4& localToWorld);
  void UseNoTexture();
  void UseTexture(const Texture& texture);
  /// The texture's alpha rises from 0 to 1 over `range` units across an edge, which is moved out by `thickening`.
  void UseDistanceField(const Texture& texture, float range, float thickening);
  /// What follows shows outside the nearest mask instead of inside.
  void InvertMask() { outsideMask_ = true; }

  /// Three corners each.
  void Triangles(std::span<const CanvasVertex> corners);
  /// `uv.min` belongs to `rect.min`.
  void Quad(const Rect& rect, const Rect& uv, Color color);

 private:
  struct Vertex {
    Vec4 clip;
    Vec4 uvAndEdge;
    Vec2 inMask;
    Pixel color;
  };
  struct Clip {
    Mat4 worldToMask;  ///< To units from the mask's centre.
    Vec2 halfSize;
    float radius;
    float pixelsPerUnit;
    const Texture* shape;
    Rect box;       ///< In pixels, as cut by the masks further up.
    Rect outerBox;  ///< What those leave.
  };
  struct Batch {
    const Texture* texture;
    int clip;
    bool outsideMask;
    int vertexCount = 0;
  };
  static constexpr int kNoClip = -1;

  explicit CanvasPainter(const CanvasView& view);

  void PaintObject(const SceneObject& object, CanvasStyle style, int clip);
  int AddClip(const SceneObject& object, int outer);
  Batch& CurrentBatch();

  /// The room of the last painter's vertices. A screen has tens of thousands, which would otherwise be gathered in
  /// ever larger lists in every frame.
  static inline std::vector<Vertex> spareVertices_;

  CanvasView view_;
  std::vector<Vertex> vertices_;
  std::vector<Clip> clips_;
  std::vector<Batch> batches_;

  CanvasStyle style_;
  Mat4 localToWorld_{1};
  float pixelsPerUnit_ = 0;
  const Texture* texture_ = nullptr;
  Vec2 edge_{0};  ///< Coverage is the texture's alpha times x, plus y.
  int clip_ = kNoClip;
  bool outsideMask_ = false;
};
