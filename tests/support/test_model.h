#pragma once

#include <filesystem>

/// Adds the asset "models/flag" and returns its file. "Cloth" is a white unlit sheet that faces -z, from (-1, -1) to
/// (1, 1), in two halves with a gap between them in the texture: the left has u from 0 to 0.4 and the right from 0.6
/// to 1. Its material is "Fabric". It follows the bone "Pole" at (1, 0, 0); the shape "Lift" raises it by 1, and "Push"
/// moves it 1 along z. In the second of the animation "Wave", the pole turns 90 degrees about y and "Lift" comes on.
std::filesystem::path AddFlagModel();
