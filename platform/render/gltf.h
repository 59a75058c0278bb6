#pragma once

#include <filesystem>
#include <string>

#include "platform/render/model.h"

/// The model in the content of a .glb or a .gltf file, whose buffers and pictures, where the file does not hold them,
/// are looked for from `folder` of the assets. Throws, with one short line that names the fault and where in the file
/// it lies, if the file breaks a rule of glTF 2.0, if anything in it is out of range, or if it requires an extension
/// that is not read. What it asks for that is not drawn as asked (normal, occlusion and metal-roughness maps, a fifth
/// bone of a vertex, extensions that it uses but does not require) is listed in `Model::undrawn`.
Model ReadGltf(const std::string& content, const std::filesystem::path& folder);
