#pragma once

#include "art/kit/image.h"
#include "art/kit/solid.h"

// Clothes are cut from shells round the body, in the pose of art/anatomy/skeleton.h.

namespace art {

constexpr float kBroadCell = .0135f;

/// A piece of cloth on the upper body.
struct Piece {
  Field region;  ///< Negative where there is cloth.
  Field ease;    ///< How far the cloth stands off the skin.
  Color piping = kWhite;
  float pipingRadius = .0018f;
  float cell = kBroadCell;  ///< Finer for a piece with an intricate edge.
};

/// A garment in the making. Its fabric is coloured by the garment's print, and all else by its vertices.
struct Garment {
  Mesh fabric;
  Mesh plain;
  Mesh trinkets;
  Mesh onBack;  ///< Carried stiffly by the chest.
  /// The colour of the fabric at a place of the body seen from the front, in millimetres. Alpha is gloss.
  std::function<Color(vec2 mm)> print;

  /// Adds a piece of the fabric.
  void Sew(const Piece& piece);
  /// Adds a piece of one colour.
  void Sew(const Piece& piece, Color color);

  /// The picture that the fabric's texture coordinates refer to.
  Image PaintFabric() const;
};

/// A cord along the edges that Trim returns.
Mesh Hem(const std::vector<std::array<Vertex, 2>>& edges, const Field& region, float radius);

/// The point of the chest at `mm`, seen from the front, `lift` metres off the skin.
vec3 OnChest(vec2 mm, float lift);

/// The point `lift` metres off the skin that is nearest to `point`.
vec3 RestingOnBody(vec3 point, float lift);

// Regions, to be combined with std::max.

/// Below a neckline that is `depth` deep at the front and `width` to each side of the neck, both in metres.
/// `power` 1 makes a V, 2 a scoop and more a square.
float BelowNeckline(vec3 point, float width, float depth, float power);

/// Down to the waist, and `length` down the arms.
float WithinSleeves(vec3 point, float length);

}  // namespace art
