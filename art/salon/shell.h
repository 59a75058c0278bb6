#pragma once

#include "art/salon/patterns.h"
#include "art/salon/prop.h"

namespace art {

enum class Wainscot { None, Boards, Panels };
enum class View { Sky, Garden, Night };

/// A room's walls and floor, with its window, doorway and rug.
struct ShellStyle {
  Pattern wall;
  Pattern floor;
  Wainscot wainscot;
  Color woodwork;
  Coat trim;
  std::vector<Color> rug;  ///< Its rings from the outside in; with more than two, its edge is scalloped.
  std::optional<Color> curtains;
};

/// Adds the shell to `node`, and writes its two textures under names that begin with `name`.
void BuildShell(Node& node, const ShellStyle& style, View view, const std::filesystem::path& assets,
                const std::string& name);

}  // namespace art
