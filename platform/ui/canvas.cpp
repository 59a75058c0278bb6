/*
 * Turns canvas trees into pixels, and pixels back into points on a canvas. The topmost canvas of a
 * tree decides for those below it whether they are on the screen or in the world. World canvases
 * enter the draw list through `Submit` and get their view when that list is drawn; screen canvases
 * are left out there and drawn by `DrawOnScreen`.
 */
#include "platform/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/painter.h"
#include "platform/ui/rect_transform.h"

Vec2 CanvasView::ToPixel(const Mat4& localToWorld, Vec2 point) const {
  const Vec4 clip = worldToClip * (localToWorld * Vec4(point, 0, 1));
  // Dividing by w brings the point to -1 to 1, which is then stretched over the target: 0.5 on a
  // width of 1080 gives (0.5 + 1) / 2 * 1080 = 810.
  return (Vec2(clip) / clip.w + 1.0f) / 2.0f * targetSize;
}

Rect CanvasView::PixelBounds(const Mat4& localToWorld, const Rect& rect) const {
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 pixel = ToPixel(localToWorld, rect.At(corner));
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  }
  return bounds;
}

std::optional<Vec2> CanvasView::PixelToPlane(const Mat4& localToWorld, Vec2 pixel) const {
  const Mat4 toClip = worldToClip * localToWorld;
  // Points of the plane have z 0, and clip depth does not matter to a pixel, so a 3x3 matrix
  // without either is enough and can be inverted. The inverse yields (x, y, 1) / w, so its z is
  // positive only in front of the eye.
  const auto flat = [&](int column) { return Vec3(toClip[column].x, toClip[column].y, toClip[column].w); };
  const glm::mat3 planeToScreen(flat(0), flat(1), flat(3));
  if (glm::determinant(planeToScreen) == 0) return std::nullopt;
  const Vec3 point = glm::inverse(planeToScreen) * Vec3(pixel / targetSize * 2.0f - 1.0f, 1);
  return point.z > 0 ? std::optional(Vec2(point) / point.z) : std::nullopt;
}

void Canvas::Describe(Fields& fields) {
  fields.Add("space", space);
  fields.Add("sortOrder", sortOrder);
}

void Canvas::OnCreate() { Owner().GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() {
  Drawable::OnEnable();
  RunningList<Canvas>::Add(*this);
}

void Canvas::OnDisable() {
  Drawable::OnDisable();
  RunningList<Canvas>::Remove(*this);
}

void Canvas::Submit(DrawList& list) {
  if (IsOnScreen()) return;
  // Nested canvases share the root's position, so their sort order is what tells them apart.
  list.AddCustom(Root().Owner().Position(), sortOrder, [this](const ::View& view) {
    RunGuarded(this, [&] { CanvasPainter({view.viewProjection, view.size}, Owner()).Draw(); });
  });
}

float Canvas::ScreenScale() { return Screen::Size().x / kReferenceSize.x; }

const Canvas& Canvas::Root() const {
  const Canvas* above = Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>() : nullptr;
  return above ? above->Root() : *this;
}

void Canvas::FitToScreen() {
  if (&Root() != this || space != Space::Screen) return;
  auto& rect = Owner().RequireComponent<RectTransform>();
  // On a screen of 1440 by 3200 the scale is 4/3, the size 1080 by 2400 units and the centre at
  // pixel (720, 1600).
  rect.size = Screen::Size() / ScreenScale();
  rect.SetAnchoredPosition(Screen::Size() / 2.0f);
  Owner().SetLocalScale(Vec3(ScreenScale()));
}

std::vector<Canvas*> Canvas::BackToFront() {
  std::vector<Canvas*> canvases = RunningList<Canvas>::All();
  // False sorts before true, which puts world canvases first; the stable sort keeps the running
  // list's order among equals.
  std::ranges::stable_sort(canvases, {},
                           [](const Canvas* canvas) { return std::pair(canvas->IsOnScreen(), canvas->sortOrder); });
  return canvases;
}

std::optional<CanvasView> Canvas::View() const {
  if (!IsOnScreen()) {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->cullingMask.Contains(Owner().layer)) return std::nullopt;
    return CanvasView{camera->GetView().viewProjection, camera->PixelSize()};
  }
  Mat4 pixelsToClip = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
  pixelsToClip[2][2] = 0;  // However far a turn takes a rectangle out of the plane, it is not cut off.
  return CanvasView{pixelsToClip, Screen::Size()};
}

void Canvas::LayOutAll() {
  RunningList<Canvas>::ForEach([](Canvas& canvas) {
    if (&canvas.Root() == &canvas) canvas.Owner().RequireComponent<RectTransform>().LayOut();
  });
}

void Canvas::DrawOnScreen() {
  for (const Canvas* canvas : BackToFront()) {
    // `View` has a value for every canvas on the screen, so it is dereferenced without a check.
    if (canvas->IsOnScreen()) RunGuarded(canvas, [&] { CanvasPainter(*canvas->View(), canvas->Owner()).Draw(); });
  }
}

void CanvasGroup::Describe(Fields& fields) {
  fields.Add("alpha", alpha);
  fields.Add("interactable", interactable);
  fields.Add("blocksPointer", blocksPointer);
}
