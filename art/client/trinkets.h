#pragma once

#include "art/kit/mesh.h"

// Small things she wears, coloured in their vertices.

namespace art {

constexpr Color kPearl = Hex(0xFFF6EE);

// These are in place on the head.
Mesh HoopEarrings(float radius);
Mesh DropEarrings(Color gem);

Mesh StarEarrings();

// These stand on hair that is up to 20 millimetres thick.
Mesh ShellDiadem();
Mesh StarHalo();
Mesh CrystalTiara();
Mesh Crown();

/// In place behind the shoulders.
Mesh FairyWings();

/// The frame of glasses `number`, 1 to 3: round, cat's-eye and square.
Mesh Glasses(int number);
constexpr int kGlassesCount = 3;

/// White, at the origin and facing -z. `size` is the length of one loop.
Mesh Bow(float size);

/// At the origin and facing +y.
Mesh Blossom(float radius, Color petals);

}  // namespace art
