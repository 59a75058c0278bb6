/*
 * Emits, ages and draws particles on the CPU. Each late update moves the living ones, erases the
 * expired and then, while playing, emits new ones. `Pictures` turns the list into matrices,
 * colours and textures; `Submit` sends them to the draw list, or below a canvas `CanvasParticles`
 * paints them instead. Positions are stored in the world or in the object's space according to
 * `worldSpace`, which is read at emission and again at drawing, so it should not change while
 * particles live.
 */
#include "platform/particles/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/ui/painter.h"

namespace {

// Counted for each system by itself, not for a whole effect with child systems.
constexpr int kMostParticles = 1000;
constexpr float kFullTurn = 360;

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

template <class T>
T AnyOf(const std::vector<T>& choices, T otherwise) {
  return choices.empty() ? otherwise : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

/// +y, tipped by at most `degrees` to any side.
Vec3 AboutUp(float degrees) {
  const Quat side = AngleAxis(Random::Range(0.0f, kFullTurn), kUp);
  // The square root makes up for outer rings being larger than inner ones; without it the
  // directions would crowd round the middle. A random value of 0.25 tips by half of `degrees`.
  return side * AngleAxis(degrees * std::sqrt(Random::Value()), kForward) * kUp;
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("playOnEnable", playOnEnable);
  fields.Add("loop", loop);
  fields.Add("duration", duration);
  fields.Add("burst", burst);
  fields.Add("rate", rate);
  fields.Add("emissionEnabled", emissionEnabled);
  fields.Add("worldSpace", worldSpace);
  fields.Add("unscaledTime", unscaledTime);
  fields.Add("shape", shape);
  fields.Add("radius", radius);
  fields.Add("spread", spread);
  fields.Add("box", box);
  fields.Add("shapeMesh", shapeMesh);
  fields.Add("sprites", sprites);
  fields.Add("colors", colors);
  fields.Add("lifetime", lifetime);
  fields.Add("speed", speed);
  fields.Add("size", size);
  fields.Add("rotation", rotation);
  fields.Add("spin", spin);
  fields.Add("flutter", flutter);
  fields.Add("gravity", gravity);
  fields.Add("drag", drag);
  fields.Add("sizeOverLife", sizeOverLife);
  fields.Add("colorOverLife", colorOverLife);
}

void ParticleSystem::OnCreate() {
  onCanvas_ = Owner().GetComponentInParent<Canvas>();
  // Decided only here, so moving the object into or out of a canvas later does not change how it
  // is drawn.
  if (onCanvas_) Owner().GetOrAddComponent<CanvasParticles>();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Particles do not survive being switched off, and emitting resumes on enabling only through
  // `playOnEnable`.
  playing_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) {
    // A system that does not loop starts over even in the middle of its run; its living particles
    // stay.
    if (system->playing_ && system->loop) continue;
    system->playing_ = system->burstDue_ = true;
    system->time_ = 0;
  }
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) system->playing_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::OnLateUpdate() {
  const float seconds = unscaledTime ? Clock::UnscaledDelta() : Clock::Delta();
  // Exponential decay makes the loss independent of the frame rate: two steps of 0.01 s keep as
  // much as one of 0.02 s. A drag of 2 keeps about 37% after half a second.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // `gravity` is in the object's units, so a particle that has left for the world needs the
    // scale it was born with.
    particle.velocity = (particle.velocity + gravity * particle.scale * seconds) * kept;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Comes after the ageing, so that new particles are first drawn at age 0 and at their starting
  // point.
  if (playing_) EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
  // Fractions carry over between frames. A rate of 10 at 0.016 s adds 0.16 a frame, so the seventh
  // frame reaches 1.12, emits one and keeps 0.12.
  owed_ += rate * seconds + (std::exchange(burstDue_, false) ? burst : 0);
  for (; owed_ >= 1; --owed_) {
    // The debt is paid off even when nothing may be emitted; otherwise the skipped particles would
    // all burst out once emission is allowed again.
    if (emissionEnabled && ParticleCount() < kMostParticles) Emit();
  }
  time_ += seconds;
  if (time_ < duration) return;
  time_ = 0;
  // `loop` decides both: if set, emitting goes on and the next update owes a new burst; if not,
  // the system stops and owes none.
  playing_ = burstDue_ = loop;
}

void ParticleSystem::Emit() {
  Ray start = StartingPoint();
  // A world-space particle is converted once, at birth. The others stay in the object's space and
  // are converted whenever they are drawn, so they follow the object.
  if (worldSpace) start = {Owner().TransformPoint(start.origin), Owner().Rotation() * start.direction};
  const float scale = worldSpace ? Scale() : 1;
  Particle particle{.position = start.origin,
                    .velocity = start.direction * Within(speed) * scale,
                    .scale = scale,
                    .lifetime = Within(lifetime),
                    .size = Within(size),
                    .rotation = Within(rotation),
                    .spin = Within(spin),
                    .flutter = Within(flutter),
                    .color = AnyOf(colors, kWhite),
                    .sprite = AnyOf(sprites, {})};
  // Beside those of its sprite, so that they are drawn in one call.
  const auto last = std::ranges::find(particles_.rbegin(), particles_.rend(), particle.sprite, &Particle::sprite);
  // `base()` of a reverse iterator is the place just after the particle found. If no particle has
  // this sprite yet, it is the beginning of the list.
  particles_.insert(last.base(), std::move(particle));
}

Ray ParticleSystem::StartingPoint() {
  if (shape == Shape::Mesh && shapeMesh) return PointOnMesh();
  if (shape == Shape::Box)
    return {Vec3{Random::Value(), Random::Value(), Random::Value()} * box - box / 2.0f, AboutUp(spread)};
  Vec3 point = Random::InsideUnitSphere();
  if (shape == Shape::Circle) point.z = 0;
  // The direction is taken from the point before `radius` is applied, so a radius of 0 still
  // throws particles apart. For a circle z is already 0, which keeps them in the plane.
  return {point * radius, shape == Shape::Cone ? AboutUp(spread) : Normalized(point)};
}

Ray ParticleSystem::PointOnMesh() {
  const MeshData& data = shapeMesh->Data();
  const auto corner = [&](size_t triangle, int index) { return data.positions[data.indices[3 * triangle + index]]; };
  const auto across = [&](size_t triangle) {
    return glm::cross(corner(triangle, 1) - corner(triangle, 0), corner(triangle, 2) - corner(triangle, 0));
  };
  // The area sums are made again only when a different mesh is set; moving the vertices of the
  // same mesh does not refresh them.
  if (std::exchange(measuredMesh_, shapeMesh) != shapeMesh) {
    areaSums_.clear();
    float sum = 0;
    for (size_t i = 0; i < data.indices.size() / 3; ++i) areaSums_.push_back(sum += glm::length(across(i)));
  }
  // A mesh without triangles has no last sum to read below.
  if (areaSums_.empty()) return {};
  // Picks a triangle with a chance in proportion to its area. Areas 1 and 3 give sums 1 and 4; a
  // random 0.5 looks for 2 and finds the second triangle.
  const size_t triangle = std::ranges::lower_bound(areaSums_, Random::Value() * areaSums_.back()) - areaSums_.begin();
  const Vec3 onEdge = Lerp(corner(triangle, 1), corner(triangle, 2), Random::Value());
  // The square root spreads points evenly over the triangle; a plain random value would gather
  // them at corner 0.
  return {Lerp(corner(triangle, 0), onEdge, std::sqrt(Random::Value())), Normalized(across(triangle))};
}

std::vector<ParticleSystem::Picture> ParticleSystem::Pictures(Quat facing, float pixelsPerWorldUnit) const {
  std::vector<Picture> pictures;
  // One sharpness for all, so that the particles of a sprite share a texture and a draw call.
  const float widestPixels = std::max(size.x, size.y) * Scale() * pixelsPerWorldUnit;
  for (const Particle& particle : particles_) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const Sprite* sprite = particle.sprite.get();
    const float growth = sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life);
    // A particle in the world keeps the scale from its birth, while one in the object's space
    // follows the present scale.
    const float width = particle.size * growth * (worldSpace ? particle.scale : Scale());
    // Fakes a turn about the width by squashing the height. At a flutter of 0.5, after half a
    // second the angle is 90 degrees and the height 0.
    const float height = width * (sprite ? sprite->Size().y / sprite->Size().x : 1) *
                         std::abs(std::cos(glm::radians(kFullTurn * particle.flutter * particle.age)));
    const Quat turn = facing * AngleAxis(particle.rotation + particle.spin * particle.age, kForward);
    Mat4 matrix = glm::scale(glm::mat4_cast(turn), {width, height, 1});
    // Set after the scaling, so that the position itself is not scaled.
    matrix[3] = Vec4(worldSpace ? particle.position : Owner().TransformPoint(particle.position), 1);
    pictures.push_back({matrix, particle.color * colorOverLife.Evaluate(life),
                        sprite ? &sprite->TextureAt(widestPixels / sprite->Size().x) : nullptr});
  }
  return pictures;
}

void ParticleSystem::Submit(DrawList& list) {
  // Below a canvas `CanvasParticles` does the drawing; submitting here as well would show the
  // particles twice.
  if (onCanvas_ || particles_.empty()) return;
  const View& view = list.GetView();
  for (const Picture& picture : Pictures(view.rotation, view.PixelsPerMetre(Owner().Position()))) {
    list.Add(
        {Mesh::Quad().get(), 0, SharedMaterial().get(), picture.texture, picture.matrix, picture.color, sortingOrder});
  }
}

void ParticleSystem::SubmitAsIs(DrawList& list) {
  if (onCanvas_) return;
  std::vector<const Texture*> pictures;
  for (const auto& sprite : sprites) std::ranges::copy(sprite->TexturesOfEachKind(), std::back_inserter(pictures));
  // Plain squares are drawn with no picture.
  if (pictures.empty()) pictures.push_back(nullptr);
  Renderer::SubmitAsIs(list, pictures);
}

void CanvasParticles::Paint(CanvasPainter& painter) const {
  const auto* system = Owner().GetComponent<ParticleSystem>();
  // The scale is a divisor below, so 0 has to leave here; nothing would be visible anyway.
  if (!system || system->particles_.empty() || system->Scale() == 0) return;
  const Quat facing = Owner().GetComponentInParent<Canvas>()->Owner().Rotation();
  // `Pictures` multiplies by the scale again, so the two cancel and the sharpness is reckoned in
  // canvas units.
  for (const auto& picture : system->Pictures(facing, painter.PixelsPerUnit() / system->Scale())) {
    painter.UseSpace(picture.matrix);
    picture.texture ? painter.UseTexture(*picture.texture) : painter.UseNoTexture();
    painter.Quad({Vec2(-0.5f), Vec2(0.5f)}, {{0, 1}, {1, 0}}, picture.color);
  }
}
