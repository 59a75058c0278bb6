#pragma once

#include <filesystem>

namespace art {

/// models/make_up/guides: the dashed outlines `Eyelids`, `InnerCorners` and `Lips`, in stage coordinates.
void WriteGuides(const std::filesystem::path& assets);

/// models/make_up/liner_path: the empty nodes `Point0` to `Point6` that the pen passes on the left lid, from the
/// inner corner to the tip of the wing. They are evenly spaced in x, and turned as the pen is held there.
void WriteLinerPath(const std::filesystem::path& assets);

}  // namespace art
