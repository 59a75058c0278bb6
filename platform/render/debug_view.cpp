/*
 * Gathers line segments from gizmo sources and from calls to DrawLine, and draws them as thin
 * ribbons that face the camera. A running view is in two lists: as a Drawable, so that cameras
 * call Submit, and as a DebugView, so that DrawLine finds it. Submit builds the ribbons anew for
 * each camera, since their shape depends on the view.
 */
#include "platform/render/debug_view.h"

#include "platform/base/clock.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene.h"

void Gizmos::WireSphere(Vec3 center, float radius, Color color) {
  constexpr int kSides = 24;
  // Each circle turns a spoke about an axis at right angles to it, in steps of 15 degrees;
  // corner(24) meets corner(0) again.
  for (const auto& [axis, spoke] : {std::pair(kRight, kUp), {kUp, kForward}, {kForward, kRight}}) {
    const auto corner = [&](int side) { return center + AngleAxis(360.0f * side / kSides, axis) * spoke * radius; };
    for (int side = 0; side < kSides; ++side) Line(corner(side), corner(side + 1), color);
  }
}

void DebugView::DrawLine(Vec3 from, Vec3 to, Color color, float seconds) {
  for (DebugView* view : RunningList<DebugView>::All())
    view->lines_.push_back({{from, to, color}, Clock::Now() + seconds});
}

void DebugView::OnEnable() {
  Drawable::OnEnable();
  RunningList<DebugView>::Add(*this);
}

void DebugView::OnDisable() {
  Drawable::OnDisable();
  RunningList<DebugView>::Remove(*this);
  lines_.clear();
}

void DebugView::OnLateUpdate() {
  // Strictly less, so that a line of 0 seconds stays while the clock still shows the time it was
  // added.
  std::erase_if(lines_, [](const TimedLine& line) { return line.until < Clock::Now(); });
}

Gizmos DebugView::Collect() const {
  Gizmos gizmos;
  for (const TimedLine& line : lines_) gizmos.segments.push_back(line.segment);
  for (const SceneObject* object : Scene::AllObjects()) {
    for (const IGizmoSource* source : object->GetComponents<IGizmoSource>()) {
      source->OnDrawGizmos(gizmos);
      if (object->GetComponentInParent<DebugSelection>()) source->OnDrawGizmosSelected(gizmos);
    }
  }
  return gizmos;
}

void DebugView::Submit(DrawList& list) {
  constexpr float kPixelsWide = 2;
  const View& view = list.GetView();
  MeshData data;
  for (const auto& [from, to, color] : Collect().segments) {
    const Vec3 across = Normalized(glm::cross(Normalized(to - from), view.rotation * kForward)) * (kPixelsWide / 2);
    const uint32_t first = data.positions.size();
    for (const Vec3 end : {from, to}) {
      // One pixel to each side, which is 0.01 m at 100 pixels per metre. Each end is scaled on its
      // own, so the ribbon does not thin out with distance.
      for (const float side : {-1.0f, 1.0f}) data.positions.push_back(end + across * side / view.PixelsPerMetre(end));
    }
    data.colors.resize(data.positions.size(), ToPixel(color));
    data.indices.insert(data.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
  }
  if (data.indices.empty()) return;
  if (!material_) material_ = Assets::Load<const Material>("materials/overlay");
  // The list keeps a bare pointer, so this member must own the mesh until the list is drawn. The
  // next Submit replaces it: draw one list before gathering another.
  ribbons_ = std::make_shared<Mesh>(std::move(data));
  list.Add({.mesh = ribbons_.get(), .material = material_.get()});
}
