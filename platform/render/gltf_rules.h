#pragma once

#include <string>

/// Checks what the glTF 2.0 standard requires of the shape of a .glb or a .gltf file before it is read: the binary
/// container, the JSON, that each property that must be there is, that each index is a whole number that names
/// something that exists, and that each accessor that a mesh, skin or animation uses has a type and a kind of number
/// that the standard allows for that use. Throws `std::runtime_error` with one short line that names the first fault
/// and where it lies ("mesh 2 \"Hat\": primitives/0/indices is 0.5, not a whole number"); never quotes the content of
/// a data URI or any long text of the file.
void CheckGltfRules(const std::string& content);
