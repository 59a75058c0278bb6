#pragma once

#include "art/anatomy/features.h"
#include "art/client/hair.h"

namespace art {

/// Hair that falls freely from a parting.
struct LooseCut {
  float parting = 0;    ///< Degrees toward her left.
  float length = .27f;  ///< Below the ears.
  float volume = 1;
  float wave = 0;  ///< Millimetres.
  float wavelength = .115f;
  float flare = 0;  ///< Millimetres by which the ends stand out; below 0 they turn under.
};

/// One side of the cut, from the face round to the middle of the back.
Flow Loose(Side side, const LooseCut& cut);

/// All the hair, combed from the hairline to a tie at `bearing`. `volume` is in millimetres.
Flow CombedTo(vec3 bearing, float volume);

/// The left half of the hair, combed from a middle parting and the hairline to a tie at `bearing`.
Flow HalfCombedTo(vec3 bearing, float volume);

/// A fringe that ends above the brows.
Flow StraightFringe();

/// The left half of a fringe that parts in the middle and sweeps down past the temple.
Flow CurtainFringe();

/// A fringe swept from her right across the forehead to her left temple.
Flow SweptFringe();

}  // namespace art
