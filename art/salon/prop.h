#pragma once

#include "art/kit/model.h"
#include "art/kit/shapes.h"

namespace art {

// Rooms are modelled with their floor at y = 0. What stands on the floor has its foot at its origin; what hangs on a
// wall has its back at z = 0. Everything faces -z.

inline constexpr float kBackWall = 1.5f;
inline constexpr float kSideWall = 2.2f;
inline constexpr float kCeiling = 4.2f;

/// Furniture has its colours in its vertices, so a whole set is drawn with one call for each finish.
enum class Finish { Matte, Gloss, Metal, Glow, Shadow };

struct Coat {
  Color color;
  Finish finish = Finish::Matte;
};

constexpr Coat Gloss(Color color) { return {color, Finish::Gloss}; }
constexpr Coat Glow(Color color) { return {color, Finish::Glow}; }

inline constexpr Coat kBrass{Hex(0xFFD070), Finish::Metal};
inline constexpr Coat kChrome{Hex(0xE9E6F2), Finish::Metal};
inline constexpr Coat kPorcelain = Gloss(Hex(0xFFFAF8));
inline constexpr Coat kOak{Hex(0xE0B183)};
inline constexpr Coat kLamplight = Glow(Hex(0xFFFBE6));

/// A piece of furniture, or a group of them.
class Prop {
 public:
  /// The coat's colour multiplies any that the mesh already has.
  Prop& Add(Mesh mesh, const Coat& coat);
  Prop& Add(const Prop& other, const Pose& pose = {});
  /// Adds `other`, and its mirror image across x = 0.
  Prop& AddPair(const Prop& other, const Pose& pose = {});

  // Props are bought one set at a time, so each carries the shadow it casts on the room.
  Prop& FloorShadow(vec2 radii);
  Prop& WallShadow(vec2 centre, vec2 radii);
  /// The light that a lamp throws on the wall behind it.
  Prop& Halo(vec2 centre, vec2 radii, Color color);

  /// Darkens the creases, and what is close to the floor or the back wall. Call it on a prop that is in its place.
  Prop& BakeOcclusion();

  void AddTo(Node& node) const;

 private:
  Mesh& Layer(Finish finish) { return layers_[static_cast<int>(finish)]; }

  std::array<Mesh, 5> layers_;
};

inline Pose OnFloor(float x, float z, float scale = 1) { return {.position = {x, 0, z}, .scale = vec3(scale)}; }
inline Pose OnWall(float x, float y, float scale = 1) { return {.position = {x, y, kBackWall}, .scale = vec3(scale)}; }

}  // namespace art
