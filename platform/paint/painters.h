#pragma once

#include <optional>

#include "platform/paint/paintable_texture.h"

/// Does not stamp a colour: it moves the texels within `radius` toward `texture` times `color`, so that rubbing reveals
/// a finished picture. A `HitNearby` on the same object makes it paint.
class SpherePainter : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Paints along a line in the world, and along its image in each running `PaintMirror`, as if for `seconds`.
  void PaintAlong(Vec3 from, Vec3 to, float seconds) const;

  Ref<PaintableTexture> target;
  /// Without a target it paints every running paintable texture of this group, and without either, nothing.
  std::optional<int> group;
  std::shared_ptr<Texture> texture;
  Color color = kWhite;
  bool keepAlpha = false;  ///< Only recolours.
  float radius = 0.1f;     ///< Scaled with the object.
  float hardness = 3;      ///< 1 fades evenly toward the rim; 30 hardly fades at all.
  float opacity = 1;       ///< The share of the way that the middle goes in a sixtieth of a second.

 private:
  virtual void Shape(Stroke&) const {}
};

/// A painter whose reach is cut to the alpha of a picture in its object's x-y plane.
class DecalPainter : public SpherePainter {
 public:
  void Describe(Fields& fields) override;

  std::shared_ptr<Texture> stamp;

 private:
  void Shape(Stroke& stroke) const override;
};

/// In each frame, has the running painters of its object paint along the way it has come since the last.
class HitNearby : public Component {
 public:
  void Describe(Fields& fields) override { fields.Add("longestStroke", longestStroke); }

  /// The painting phase of a frame.
  static void PaintAll();

  float longestStroke = 0.05f;  ///< Metres in one frame. Anything longer is a jump, which paints only where it lands.

 private:
  void OnEnable() override;
  void OnDisable() override { RunningList<HitNearby>::Remove(*this); }
  void Hit();

  std::optional<Vec3> last_;
};

/// While it runs, all painting is repeated on the other side of its object's y-z plane.
class PaintMirror : public Component {
 private:
  void OnEnable() override { RunningList<PaintMirror>::Add(*this); }
  void OnDisable() override { RunningList<PaintMirror>::Remove(*this); }
};
