/*
 * Records the object's position in late updates and, on submission, builds a new ribbon mesh from
 * those points, turned toward the view. Points are added in order of time, so expired ones leave
 * from the front. `ribbon_` keeps the mesh alive because the draw list receives only a raw
 * pointer.
 */
#include "platform/particles/trail_renderer.h"

#include "platform/base/clock.h"
#include "platform/render/mesh.h"

void TrailRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("lifetime", lifetime);
  fields.Add("width", width);
  fields.Add("color", color);
}

void TrailRenderer::OnLateUpdate() {
  while (!points_.empty() && Clock::Now() - points_.front().time > lifetime) points_.pop_front();
  const Vec3 position = Owner().Position();
  // An object at rest adds no points, so its trail runs out instead of gaining stretches without a
  // direction.
  if (points_.empty() || points_.back().position != position) points_.push_back({position, Clock::Now()});
}

void TrailRenderer::Submit(DrawList& list) {
  if (points_.size() < 2) return;
  const Vec3 forward = list.GetView().rotation * kForward;
  MeshData data;
  for (uint32_t i = 0; i < points_.size(); ++i) {
    const float life = InverseLerp(lifetime, 0, Clock::Now() - points_[i].time);
    // Runs from the previous point to the next; at either end the point itself stands in for the
    // missing neighbour.
    const Vec3 along = points_[std::min<size_t>(i + 1, points_.size() - 1)].position - points_[i ? i - 1 : 0].position;
    const Vec3 across = Normalized(glm::cross(along, forward)) * (width * life);
    for (const float side : {0.0f, 1.0f}) {
      data.positions.push_back(points_[i].position + across * (side - 0.5f));
      data.normals.push_back(-forward);
      data.uvs.emplace_back(life, side);
      data.colors.push_back(ToPixel(color.WithAlpha(color.a * life)));
    }
    // Joins this pair of vertices to the one before: for point 1 the triangles are 0, 2, 1 and 1,
    // 2, 3.
    if (i > 0) data.indices.insert(data.indices.end(), {2 * i - 2, 2 * i, 2 * i - 1, 2 * i - 1, 2 * i, 2 * i + 1});
  }
  ribbon_ = std::make_shared<Mesh>(std::move(data));
  list.Add({.mesh = ribbon_.get(), .material = SharedMaterial().get(), .sortingOrder = sortingOrder});
}
