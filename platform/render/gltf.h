#pragma once

#include <filesystem>
#include <string>

#include "platform/render/model.h"

/// The model in the content of a .glb file, whose pictures are looked for from `folder` of the assets.
/// Throws if anything in it is out of range or is of a kind that the platform does not draw.
Model ReadGltf(const std::string& content, const std::filesystem::path& folder);
