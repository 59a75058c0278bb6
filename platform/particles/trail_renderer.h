#pragma once

#include <deque>

#include "platform/render/renderer.h"

/// Draws a ribbon along the way its object has come, which narrows and fades toward its tail.
class TrailRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;

  /// Forgets the way so far.
  void Clear() { points_.clear(); }
  int PointCount() const { return points_.size(); }

  float lifetime = 0.3f;  ///< Seconds.
  float width = 0.1f;
  Color color = kWhite;

 private:
  struct Point {
    Vec3 position;
    double time;
  };

  void OnLateUpdate() override;
  const Materials& DefaultMaterials() const override { return DefaultSpriteMaterials(); }

  std::deque<Point> points_;  ///< The oldest first.
  std::shared_ptr<Mesh> ribbon_;
};
