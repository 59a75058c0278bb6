#pragma once

#include "art/kit/model.h"
#include "art/kit/outlines.h"

namespace art {

// Tools are modelled in millimetres, with the working tip at the origin, the handle along -y and their best side
// toward -z. A tool is a node whose name is the name of its file.

inline constexpr Color kPink = Hex(0xFF9DBE);
inline constexpr Color kLilac = Hex(0xB995EC);

inline Material Plastic(std::string name, Color color) { return {std::move(name), color, 0.3f}; }
inline Material Soft(std::string name, Color color) { return {std::move(name), color, 0.9f}; }
inline Material Gilt(std::string name) { return {std::move(name), Hex(0xFFD27A), 0.3f, 0.5f}; }
inline Material Steel(std::string name) { return {std::move(name), Hex(0xE6EAF8), 0.3f, 0.65f}; }

/// A turned part with slightly rounded edges, from pairs of radius and height listed from the bottom up.
Mesh Turned(const Outline& profile, float rounding = 0.6f);

/// A metal sleeve with a raised bead at each end.
Mesh Ferrule(float bottom, float top, float bottomRadius, float topRadius);

/// A handle that swells from `neckRadius` at `top` to `radius`, and tapers to a round end at `bottom`.
Mesh Handle(float bottom, float top, float radius, float neckRadius);

/// A small raised shape on the front of a handle.
Mesh Emblem(const Outline& outline, vec3 place);

/// Writes models/tools/<name>.glb in metres, with a child "Tip" at the origin.
void WriteTool(const std::filesystem::path& assets, Node tool);

}  // namespace art
