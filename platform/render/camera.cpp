/*
 * Turns an object's place and a lens into pictures, and converts points and rays between world and
 * screen. GetView, WorldToScreenPoint and ScreenToWorldPoint all take their scale from HalfExtent,
 * so that drawing and picking agree. For a picture, Gather has the running drawables on the
 * camera's layers fill a DrawList, and Draw clears and draws it into whichever frame buffer is
 * bound. DrawAll does this by depth, textures before the screen.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/fingerprint.h"
#include "platform/render/gl.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"

namespace {

/// Keeps a point in the camera's own plane from a division by zero.
constexpr float kLeastDistance = 1e-6f;

}  // namespace

void Camera::Describe(Fields& fields) {
  fields.Add("fieldOfView", fieldOfView);
  fields.Add("orthographic", orthographic);
  fields.Add("orthographicSize", orthographicSize);
  fields.Add("nearClip", nearClip);
  fields.Add("farClip", farClip);
  fields.Add("depth", depth);
  fields.Add("cullingMask", cullingMask);
  fields.Add("clear", clear);
  fields.Add("background", background);
  fields.Add("targetTexture", targetTexture);
}

Camera* Camera::Main() {
  for (Camera* camera : RunningList<Camera>::All()) {
    if (camera->Owner().tag == "MainCamera") return camera;
  }
  return nullptr;
}

Vec2 Camera::PixelSize() const { return targetTexture ? Vec2(targetTexture->Size()) : Screen::Size(); }

// On the screen the scale comes from the width: lensPixels is the height that a 9:16 picture of
// this width would have. A screen of 900 by 2000 pixels gives 1600, so an orthographicSize of 5
// yields half extents of 2.8125 and 6.25. A texture goes by its own height instead, whatever its
// shape.
Vec2 Camera::HalfExtent(float distance) const {
  const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  const Vec2 size = PixelSize();
  const float lensPixels = targetTexture ? size.y : size.x * Screen::kDefaultSize.y / Screen::kDefaultSize.x;
  return size * (height / lensPixels);
}

View Camera::GetView() const {
  const Vec2 half = HalfExtent(nearClip);
  const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  const Vec3 position = Owner().Position();
  const Quat rotation = Owner().Rotation();
  // A point is moved first and turned after, the reverse of how the object was placed.
  const Mat4 toCamera = glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
  return {project(-half.x, half.x, -half.y, half.y, nearClip, farClip) * toCamera, position, rotation, PixelSize()};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 local = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
  // A point behind the camera keeps its negative z, and in perspective its x and y come out
  // mirrored; tell it by z.
  const Vec2 half = HalfExtent(std::abs(local.z) < kLeastDistance ? kLeastDistance : local.z);
  return {(Vec2(local) / half + 1.0f) / 2.0f * PixelSize(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 local = (Vec2(screen) / PixelSize() * 2.0f - 1.0f) * HalfExtent(screen.z);
  return Owner().Position() + Owner().Rotation() * Vec3(local, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::Render() const {
  if (!targetTexture) return;
  DrawList list = Gather();
  targetTexture->Draw([&] { Draw(list); });
}

void Camera::RenderChanged() const {
  if (!targetTexture) return;
  DrawList list = Gather();
  Fingerprint print;
  // The id keeps two cameras that share a texture from passing for each other.
  print.Add(InstanceId()).Add(clear).Add(background);
  if (!list.AddTo(print)) return targetTexture->Draw([&] { Draw(list); });
  targetTexture->DrawChanged(std::move(print), [&] { Draw(list); });
}

void Camera::DrawAll(const FrameBuffer& screen) {
  // A copy, so that sorting and erasing leave the running list as it is. Cameras of equal depth
  // keep that list's order.
  std::vector<Camera*> cameras = RunningList<Camera>::All();
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  for (const Camera* camera : cameras) camera->RenderChanged();
  screen.Bind();
  std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });
  // Unless the first camera clears colour itself, the picture starts from black and not from what
  // the buffer held.
  if (cameras.empty() || cameras.front()->clear != Clear::Color) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : cameras) {
    DrawList list = camera->Gather();
    camera->Draw(list);
  }
}

DrawList Camera::Gather() const {
  DrawList list(GetView());
  for (Drawable* drawable : RunningList<Drawable>::All()) {
    if (cullingMask.Contains(drawable->Owner().layer)) RunGuarded(drawable, [&] { drawable->Submit(list); });
  }
  return list;
}

void Camera::Draw(DrawList& list) const {
  glClearColor(background.r, background.g, background.b, background.a);
  if (clear != Clear::Nothing) {
    glClear(GL_DEPTH_BUFFER_BIT | (clear == Clear::Color ? GL_COLOR_BUFFER_BIT : 0));
  }
  drawCalls_ = list.Draw();
}
