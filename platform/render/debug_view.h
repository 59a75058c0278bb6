#pragma once

#include "platform/render/drawable.h"

/// Lines in the world that show a developer what has no picture of its own.
class Gizmos {
 public:
  struct Segment {
    Vec3 from;
    Vec3 to;
    Color color;
  };

  void Line(Vec3 from, Vec3 to, Color color) { segments.push_back({from, to, color}); }
  void WireSphere(Vec3 center, float radius, Color color);

  std::vector<Segment> segments;
};

/// For a component that has something to show in the debug view, which asks those on active objects.
class IGizmoSource {
 public:
  virtual void OnDrawGizmos(Gizmos&) const {}
  /// Only while its object, or one above it, has a `DebugSelection`.
  virtual void OnDrawGizmosSelected(Gizmos&) const {}

 protected:
  ~IGizmoSource() = default;
};

class DebugSelection : public Component {};

/// Draws all gizmos and debug lines over the world, for as long as it runs.
class DebugView : public Drawable {
 public:
  /// Shows for `seconds`, and at least in this frame. Costs nothing while no view runs.
  static void DrawLine(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);

  /// All that it would draw now. It visits every object.
  Gizmos Collect() const;
  void Submit(DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct TimedLine {
    Gizmos::Segment segment;
    double until;
  };

  void OnLateUpdate() override;

  std::vector<TimedLine> lines_;
  std::shared_ptr<Mesh> ribbons_;
  std::shared_ptr<const Material> material_;
};
