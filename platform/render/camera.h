#pragma once

#include "platform/render/drawable.h"
#include "platform/scene/layer_mask.h"

class FrameBuffer;
class RenderTexture;

/// Draws what lies along its object's +z, onto the screen or into a texture. Its lens is set for a screen of 9:16;
/// a taller one shows more above and below, and as much from side to side.
class Camera : public Component {
 public:
  enum class Clear { Color, Depth, Nothing };

  void Describe(Fields& fields) override;

  /// The first running camera whose object has the tag "MainCamera"; null when there is none.
  static Camera* Main();
  /// Draws all running cameras, those with a target texture first, and leaves `screen` as the current frame buffer.
  static void DrawAll(const FrameBuffer& screen);

  /// Of the target texture, or else of the screen.
  Vec2 PixelSize() const;
  View GetView() const;
  // A screen point is x and y in pixels, and z in metres in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// From the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  /// Draws into the target texture now, running or not. Call it before reading the texture back: a frame may go
  /// undrawn.
  void Render() const;
  /// Of this camera's last picture.
  int DrawCalls() const { return drawCalls_; }

  float fieldOfView = 60;  ///< Degrees from bottom to top.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height that is seen.
  float nearClip = 0.02f;
  float farClip = 50;
  int depth = 0;  ///< A higher one draws later.
  LayerMask cullingMask;
  Clear clear = Clear::Color;
  Color background = kBlack;
  std::shared_ptr<RenderTexture> targetTexture;

 private:
  void OnEnable() override { RunningList<Camera>::Add(*this); }
  void OnDisable() override { RunningList<Camera>::Remove(*this); }
  /// Half the width and height that are seen `distance` in front of the camera.
  Vec2 HalfExtent(float distance) const;
  /// What the camera sees, ready to draw.
  DrawList Gather() const;
  void Draw(DrawList& list) const;
  /// Draws into the target texture, unless the picture there would come out the same.
  void RenderChanged() const;

  mutable int drawCalls_ = 0;
};
