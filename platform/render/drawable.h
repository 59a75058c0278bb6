#pragma once

#include <functional>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

class Fingerprint;
class Material;
class Mesh;
class Texture;

/// How a camera sees the world in one picture.
struct View {
  Mat4 viewProjection;
  Vec3 position;
  Quat rotation;
  Vec2 size;  ///< Of the picture, in pixels.

  /// False only if nothing in `bounds`, which are in the world, can be in the picture.
  bool Sees(const Bounds& bounds) const;
  /// How many pixels a metre at `point` covers.
  float PixelsPerMetre(Vec3 point) const;
};

/// One part of a mesh to draw. What it points to must last until its list is drawn.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  const Texture* picture = nullptr;  ///< In place of the material's main texture.
  Mat4 matrix{1};
  Color tint = kWhite;
  int sortingOrder = 0;  ///< Added to the material's order.
};

/// What one camera draws: first all that is opaque, the nearest first, then all that is blended, by order and the
/// farthest first. Items that differ only in matrix and tint are drawn in one call, unless something must come between.
class DrawList {
 public:
  /// A list that is not culled takes every item, in view or not.
  explicit DrawList(const View& view, bool culled = true) : view_(view), culled_(culled) {}

  const View& GetView() const { return view_; }
  /// Passes over an item that is out of view.
  void Add(const DrawItem& item);
  /// Has `draw` called among the blended items, with the depth test on and depth writing and culling off.
  void AddCustom(Vec3 position, int sortingOrder, std::function<void(const View&)> draw);

  /// Draws into the current frame buffer, and leaves blending, culling and the depth test off. Returns the number of
  /// draw calls.
  int Draw();
  /// Adds all that `Draw` would draw with, and returns true, unless the list holds a custom item, which cannot tell.
  bool AddTo(Fingerprint& print) const;

 private:
  struct Entry {
    DrawItem item;
    float distance;
    bool mirrored = false;
    std::function<void(const View&)> custom;

    auto Batch() const { return std::tuple(item.mesh, item.subMesh, item.material, item.picture, mirrored); }
  };

  float DistanceTo(Vec3 point) const { return glm::dot(point - view_.position, view_.rotation * kForward); }
  std::vector<const Entry*> InDrawingOrder() const;
  void DrawBatch(std::span<const Entry* const> batch) const;

  View view_;
  bool culled_;
  std::vector<Entry> opaque_;
  std::vector<Entry> blended_;
};

/// Something that the cameras which see its object's layer draw.
class Drawable : public Component {
 public:
  /// Must change nothing in the game.
  virtual void Submit(DrawList& list) = 0;

 protected:
  void OnEnable() override { RunningList<Drawable>::Add(*this); }
  void OnDisable() override { RunningList<Drawable>::Remove(*this); }
};
