#pragma once

#include "art/kit/image.h"
#include "art/kit/mesh.h"

// What hairdos are made of. Their colour and sheen are in the vertices; the textures only add the strands.

namespace art {

/// The way hair lies: `across` the flow and `along` it from root to tip, both 0 to 1.
using Flow = std::function<vec3(float across, float along)>;

struct HairColor {
  Color root;
  Color tip;
  Color sheen;
};

/// A unit direction from the middle of the head, by degrees round from her nose toward her left, and above level.
vec3 Bearing(float azimuth, float elevation);

/// The point `lift` millimetres off the skull that way.
vec3 OverScalp(vec3 direction, float lift);
inline vec3 OverScalp(float azimuth, float elevation, float lift) {
  return OverScalp(Bearing(azimuth, elevation), lift);
}

/// The elevation of the hairline at an azimuth.
float Hairline(float azimuth);

/// Hair that runs through and between guide strands, and round the skull where they would cut into it.
Flow Between(std::vector<Spline<vec3>> guides);

/// Hair that runs along a path, all round it.
Flow Around(Spline<vec3> path, Spline<float> radius, float turns = 0);

struct LockStyle {
  int count = 16;
  int steps = 22;
  float height = 3.5f;  ///< Millimetres that a lock stands off the flow.
  float ragged = .12f;  ///< The share by which locks fall short at random.
  float point = .22f;   ///< The share of a lock that tapers to its tip; 0 for hair that is tied.
  float stray = .5f;    ///< How far, in lock widths, tips wander off the flow.
  bool lined = false;   ///< Whether it hangs so that its inside shows.
};

/// Overlapping locks on the side of `flow` that faces away from `inside`.
Mesh Locks(const Flow& flow, const HairColor& color, const LockStyle& style, vec3 inside = vec3(0));

/// Colours a round strand of hair made by Sweep.
Mesh Strand(Mesh swept, const HairColor& color, float brightness = 1);

/// The hair that lies flat on the skull, under every hairdo.
Mesh ScalpCap(const HairColor& color);

/// Fine hairs that fade the cap into the skin, to be blended.
Mesh HairlineFringe(const HairColor& color);

Image PaintStrands();
Image PaintPlait();
Image PaintHairline();

}  // namespace art
