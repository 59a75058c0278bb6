/*
 * Collects what one camera draws, puts it in order and turns it into instanced OpenGL calls. Add
 * culls an item against the View and files it as opaque or blended; InDrawingOrder sorts pointers
 * to the entries, and Draw cuts that order into runs of equal Batch() for DrawBatch. AddTo feeds
 * the same entries to a Fingerprint instead. OpenGL's state outlives a batch, so DrawBatch sets
 * blending, culling and depth anew for each one.
 */
#include "platform/render/drawable.h"

#include <glm/gtc/matrix_access.hpp>

#include "platform/render/fingerprint.h"
#include "platform/render/gl.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/shader.h"

namespace {

/// The attributes that follow the mesh's own: three rows of the matrix, then the tint.
using Instance = std::array<Vec4, 4>;
constexpr int kFirstInstanceAttribute = 4;
/// Without a GPU this thread prepares the triangles and others fill them, but only once they are handed over.
constexpr int kTrianglesPerFlush = 6000;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetState(Blend blend, bool twoSided, bool depthTest) {
  Switch(GL_CULL_FACE, !twoSided);
  Switch(GL_DEPTH_TEST, depthTest);
  Switch(GL_BLEND, blend != Blend::Opaque);
  // Blended surfaces leave the depth buffer alone, so that one cannot hide another that is drawn
  // after it.
  glDepthMask(blend == Blend::Opaque);
  glDepthFunc(GL_LEQUAL);
  // Alpha has factors of its own, so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

// The attribute pointers are recorded in the vertex array bound at this time, so the mesh must be
// bound first. A divisor of 1 steps them once per instance, not per vertex.
void UploadInstances(std::span<const Instance> instances) {
  static const GlObject buffer(GlObject::Kind::Buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
  glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
  for (size_t i = 0; i < Instance().size(); ++i) {
    const GLuint attribute = kFirstInstanceAttribute + i;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(i * sizeof(Vec4)));
    glVertexAttribDivisor(attribute, 1);
  }
}

}  // namespace

// Tests the box against six planes made from the matrix's rows, whose inner side is positive.
// `reach` is the most that half the box adds towards that side: a centre 3 outside a plane with
// the normal (1, 0, 0), and a size of 4 along x, give -3 + 2 < 0, which is out. A box beyond a
// corner of the view may still pass.
bool View::Sees(const Bounds& bounds) const {
  const Vec4 w = glm::row(viewProjection, 3);
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4 plane : {w + glm::row(viewProjection, axis), w - glm::row(viewProjection, axis)}) {
      const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size()) / 2;
      if (glm::dot(plane, Vec4(bounds.Center(), 1)) + reach < 0) return false;
    }
  }
  return true;
}

// Projects one metre along the camera's up, as a direction, and divides by the point's own w. An
// orthographic view with a half height of 5 in a picture 1000 pixels high gives 0.2 * 1000 / 2 =
// 100.
float View::PixelsPerMetre(Vec3 point) const {
  const float height = (viewProjection * Vec4(rotation * kUp, 0)).y / (viewProjection * Vec4(point, 1)).w;
  return std::abs(height) * size.y / 2;
}

void DrawList::Add(const DrawItem& item) {
  const Bounds bounds = item.mesh->GetBounds().Transformed(item.matrix);
  if (bounds.Size() == Vec3(0) || (culled_ && !view_.Sees(bounds))) return;
  // A negative determinant turns triangles inside out. It is part of the batch's key, since the
  // front face is set once per batch.
  const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
  const bool opaque = item.material->blend == Blend::Opaque;
  // What is opaque goes by its far side, so that a room comes after all that stands in it.
  const float beyond = opaque ? glm::dot(glm::abs(view_.rotation * kForward), bounds.Size()) / 2 : 0;
  Entry& entry = (opaque ? opaque_ : blended_).emplace_back(item, DistanceTo(bounds.Center()) + beyond, mirrored);
  // Only blended items are sorted by this; opaque ones go by distance and batch.
  entry.item.sortingOrder += item.material->order;
}

void DrawList::AddCustom(Vec3 position, int sortingOrder, std::function<void(const View&)> draw) {
  blended_.push_back({{.sortingOrder = sortingOrder}, DistanceTo(position), false, std::move(draw)});
}

// The pointers lead into opaque_ and blended_, so nothing may be added while they are in use.
std::vector<const DrawList::Entry*> DrawList::InDrawingOrder() const {
  std::vector<const Entry*> order;
  for (const Entry& entry : opaque_) order.push_back(&entry);
  std::ranges::stable_sort(order, {}, &Entry::distance);
  // The rest of a batch moves up to its nearest item.
  std::map<decltype(Entry().Batch()), int> places;
  // The first entry of a batch settles its place: distances of A 1, B 2 and A 3 give A place 0 and
  // B place 1, and so the order A, A, B.
  for (const Entry* entry : order) places.try_emplace(entry->Batch(), places.size());
  std::ranges::stable_sort(order, {}, [&](const Entry* entry) { return places[entry->Batch()]; });

  for (const Entry& entry : blended_) order.push_back(&entry);
  // Blended items are not regrouped, as that would break the order from far to near; only
  // neighbours can share a call.
  std::ranges::stable_sort(std::span(order).last(blended_.size()), {},
                           [](const Entry* entry) { return std::pair(entry->item.sortingOrder, -entry->distance); });
  return order;
}

int DrawList::Draw() {
  const std::vector<const Entry*> order = InDrawingOrder();
  int calls = 0;
  int unflushed = 0;
  for (auto first = order.begin(); first != order.end(); ++calls) {
    const auto end = std::find_if(first + 1, order.end(), [&](const Entry* entry) {
      // Custom entries all have equal batches, so they must be parted by this test to be called
      // one by one.
      return entry->custom || entry->Batch() != (*first)->Batch();
    });
    RunGuarded(nullptr, [&] { DrawBatch({first, end}); });
    if (const DrawItem& item = (*first)->item; item.mesh) {
      unflushed += item.mesh->Data().subMeshes[item.subMesh].count / 3 * (end - first);
    }
    if (unflushed > kTrianglesPerFlush && !Graphics::IsAccelerated()) {
      glFlush();
      unflushed = 0;
    }
    first = end;
  }
  // This also turns depth writing back on. glClear obeys the depth mask, so after a blended batch
  // the next camera could not clear the depth buffer without it.
  SetState(Blend::Opaque, true, false);
  glBindVertexArray(0);
  return calls;
}

bool DrawList::AddTo(Fingerprint& print) const {
  if (std::ranges::any_of(blended_, [](const Entry& entry) { return entry.custom != nullptr; })) return false;
  print.Add(view_.viewProjection).Add(view_.position);
  Light::AddTo(print);
  for (const std::vector<Entry>* entries : {&opaque_, &blended_}) {
    for (const Entry& entry : *entries) {
      const DrawItem& item = entry.item;
      print.Add(item.mesh->ContentStamp()).Add(item.subMesh).Add(item.matrix).Add(item.tint).Add(item.sortingOrder);
      item.material->AddTo(print, item.picture);
    }
  }
  return true;
}

void DrawList::DrawBatch(std::span<const Entry* const> batch) const {
  if (const auto& custom = batch.front()->custom) {
    SetState(Blend::Alpha, true, true);
    glBindVertexArray(0);
    return custom(view_);
  }
  const DrawItem& item = batch.front()->item;
  const Shader& shader = item.material->Use(item.picture);
  shader.Set("viewProjection", view_.viewProjection);
  shader.Set("eye", view_.position);
  Light::Apply(shader);
  SetState(item.material->blend, item.material->twoSided, item.material->depthTest);
  glFrontFace(batch.front()->mirrored ? GL_CCW : GL_CW);

  std::vector<Instance> instances;
  for (const Entry* entry : batch) {
    // The last row of a matrix that only moves, turns and scales is 0, 0, 0, 1, so three rows are
    // enough.
    const Mat4 rows = glm::transpose(entry->item.matrix);
    instances.push_back({rows[0], rows[1], rows[2], entry->item.tint.ToVec4()});
  }
  item.mesh->Bind();
  UploadInstances(instances);
  const SubMesh part = item.mesh->Data().subMeshes[item.subMesh];
  glDrawElementsInstanced(GL_TRIANGLES, part.count, GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(part.first * sizeof(uint32_t)), instances.size());
}
