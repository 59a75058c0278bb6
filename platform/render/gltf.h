#pragma once

#include <filesystem>
#include <string>

#include "platform/render/model.h"

/// The model in the content of a .glb or a .gltf file, whose buffers and pictures, where the file does not hold them,
/// are looked for from `folder` of the assets. Throws, naming the fault and where in the file it lies, if anything in
/// it is out of range or is of a kind that the platform does not draw.
Model ReadGltf(const std::string& content, const std::filesystem::path& folder);
