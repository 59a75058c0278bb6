#pragma once

#include "platform/data/curve.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"

/// Throws out small pictures that face the camera. Below a canvas it draws on that, and its lengths are canvas units.
/// Each pair of numbers is a range to draw from; one number does for both ends.
class ParticleSystem : public Renderer {
 public:
  enum class Shape {
    Sphere,  ///< From within `radius`, outward.
    Circle,  ///< The same in the x-y plane.
    Cone,    ///< From within `radius`, at most `spread` degrees off +y.
    Box,     ///< The same from within `box`.
    Mesh,    ///< From the surface of `shapeMesh`, along its normals.
  };

  void Describe(Fields& fields) override;
  void Submit(DrawList& list) override;
  void SubmitAsIs(DrawList& list) override;

  // These three reach the systems below this one too.
  /// Starts emitting from the beginning, with the burst. A looping system that is emitting just goes on.
  void Play();
  /// Ends the emitting; the particles live out their lives.
  void Stop();
  void Clear();

  bool IsEmitting() const { return playing_; }
  int ParticleCount() const { return particles_.size(); }

  bool playOnEnable = false;
  bool loop = false;
  float duration = 1;           ///< Seconds of emitting, or from one burst to the next when it loops.
  int burst = 0;                ///< Particles at the start.
  float rate = 0;               ///< Particles a second.
  bool emissionEnabled = true;  ///< When off, time passes and nothing is emitted.
  bool worldSpace = true;       ///< Particles are left behind when the object moves.
  bool unscaledTime = false;

  Shape shape = Shape::Sphere;
  float radius = 0;
  float spread = 25;
  Vec3 box{1};
  std::shared_ptr<Mesh> shapeMesh;

  std::vector<std::shared_ptr<Sprite>> sprites;  ///< Each particle takes one; plain squares if there are none.
  std::vector<Color> colors;                     ///< Likewise; white if there are none.
  Vec2 lifetime{1};
  Vec2 speed{0};
  Vec2 size{1};  ///< The width.
  Vec2 rotation{0};
  Vec2 spin{0};     ///< Degrees a second.
  Vec2 flutter{0};  ///< Turns a second about its own width, as of falling paper.
  Vec3 gravity{0};
  float drag = 0;  ///< The rate at which speed is lost, a second.
  Curve sizeOverLife;
  Gradient colorOverLife;

 private:
  friend class CanvasParticles;

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float scale;  ///< Of the object, for a particle that has left its space.
    float age = 0;
    float lifetime;
    float size;
    float rotation;
    float spin;
    float flutter;
    Color color;
    std::shared_ptr<Sprite> sprite;
  };

  /// How one particle looks now, in the world.
  struct Picture {
    Mat4 matrix;  ///< Of a square of side 1.
    Color color;
    const Texture* texture;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  const Materials& DefaultMaterials() const override { return DefaultSpriteMaterials(); }

  void EmitFor(float seconds);
  void Emit();
  /// A point of the shape and the way to leave it.
  Ray StartingPoint();
  Ray PointOnMesh();
  float Scale() const { return std::abs(Owner().Scale().x); }
  std::vector<Picture> Pictures(Quat facing, float pixelsPerWorldUnit) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool onCanvas_ = false;
  bool burstDue_ = false;
  float time_ = 0;
  float owed_ = 0;
  std::shared_ptr<Mesh> measuredMesh_;
  std::vector<float> areaSums_;  ///< Of its triangles up to each.
};

/// Draws its object's particle system on a canvas. The system adds it.
class CanvasParticles : public CanvasItem {
 private:
  void Paint(CanvasPainter& painter) const override;
};
