/*
 * Builds the empty room: walls, floor, woodwork, window, doorway and rug. BuildShell collects the
 * fittings in a Prop, which sorts them by finish, but adds walls and floor straight to the node,
 * because these carry textures that WritePattern draws and saves. Shade comes from the distance to
 * a corner and is multiplied into vertex colours, so the measures at the top shape the light as
 * well as the geometry.
 */
#include "art/salon/shell.h"

#include "art/kit/image.h"
#include "art/kit/outlines.h"

namespace art {
namespace {

// The floor runs on for 3.2 past the front ends of the side walls.
constexpr float kFloorFront = -4.5f;
constexpr float kWallFront = -1.3f;
constexpr float kDado = 0.66f;
constexpr float kWallTile = 0.6f;
constexpr float kFloorTile = 1.0f;
constexpr int kTextureSize = 256;
constexpr Color kCornerTint = Hex(0xD2B8CC);

constexpr vec2 kWindowSize{0.56f, 1.0f};
constexpr vec2 kWindowPlace{-0.88f, 1.34f};
constexpr vec2 kDoorSize{0.9f, 1.9f};
constexpr float kDoorZ = -0.52f;

/// Spreads `t` in [0, 1] so that a grid is finest at its start, where the shade of a corner falls off.
float Crowded(float t) { return t * t; }

/// Walls and floor fill most of the screen, so their light is baked and they are drawn unlit.
Color CornerShade(float distance) { return mix(kWhite, kCornerTint, 0.8f * std::exp(-distance / 0.22f)); }

/// Faces -z and is centred on x = 0.
Mesh Wall(float width, float bottom) {
  // Cosine spacing makes the columns finest at both ends, and Crowded does the same for the rows
  // at the bottom, because vertex colours can follow a steep fall in shade only where vertices are
  // close.
  Mesh wall = Grid(12, 8, [=](float u, float v) {
    return vec3(-std::cos(u * kPi) * width / 2, mix(bottom, kCeiling, Crowded(1 - v)), 0);
  });
  for (Vertex& vertex : wall.vertices) {
    const vec3 p = vertex.position;
    // Measured in room units, so the pattern keeps its size on long and short walls alike.
    vertex.uv = vec2(p.x, -p.y) / kWallTile;
    // The extra 0.15 softens the shade along the bottom edge: the tint is 0.8 at a side corner but
    // about 0.4 there.
    vertex.color = CornerShade(width / 2 - std::abs(p.x)) * CornerShade(p.y - bottom + 0.15f) *
                   mix(kWhite, kCornerTint, 0.5f * Smoothstep(1.6f, kCeiling, p.y));
  }
  return wall;
}

Mesh Floor() {
  Mesh floor = Grid(12, 10, [](float u, float v) {
    return vec3(-std::cos(u * kPi) * kSideWall, 0, mix(kBackWall, kFloorFront, Crowded(v)));
  });
  for (Vertex& vertex : floor.vertices) {
    const vec3 p = vertex.position;
    vertex.uv = vec2(p.x, -p.z) / kFloorTile;
    // Past the ends of the side walls there is no corner to shade, so the distance grows: 0.44
    // further on, the tint at the floor's edge is down from 0.8 to about 0.11.
    vertex.color =
        CornerShade(kBackWall - p.z) * CornerShade(kSideWall - std::abs(p.x) + std::max(0.0f, kWallFront - p.z));
  }
  return floor;
}

Prop Woodwork(const ShellStyle& style, float width) {
  const auto rail = [&](float y, float height, float depth) {
    return RoundedBox({width, height, 2 * depth}, 0.014f, 1).Move(kUp * y);
  };
  Prop wood;
  wood.Add(rail(0.04f, 0.12f, 0.025f), kPorcelain);
  if (style.wainscot == Wainscot::None) return wood;

  wood.Add(rail(kDado, 0.04f, 0.03f), style.trim);
  const bool boards = style.wainscot == Wainscot::Boards;
  // Rounding the count down and dividing again fills the wall exactly: a length of 2.8 takes 5
  // panels of 0.56 rather than 0.48.
  const int count = static_cast<int>(width / (boards ? 0.1f : 0.48f));
  const float each = width / count;
  Mesh face = Grid(4, 2, [&](float u, float v) {
    // Uneven columns, for the sake of boards: these stand out by 0.012 up to 0.4 from the middle
    // and return to z = 0 at both ends, so neighbours share a groove. Panels stay flat.
    constexpr std::array kAcross{-0.5f, -0.4f, 0.0f, 0.4f, 0.5f};
    const float across = kAcross[std::lround(u * 4)];
    return vec3(across * each, (1 - v) * kDado, boards && std::abs(across) < 0.5f ? -0.012f : 0);
  });
  face.Paint([&](const Vertex& v) {
    // The exact comparison works because a groove's z is a literal 0, and it has to be made before
    // a pose changes z.
    const bool groove = boards && v.position.z == 0;
    return CornerShade(v.position.y) * (groove ? kCornerTint : kWhite);
  });
  for (int i = 0; i < count; ++i) {
    const vec3 place = kRight * (each * (i + 0.5f) - width / 2);
    // Glow is unlit, as this face already has its shade painted in.
    wood.Add(Mesh(face).Move(place), Glow(style.woodwork));
    if (boards) continue;
    wood.Add(Piping(Rectangle({each - 0.12f, kDado - 0.26f}, 0.04f), 0.01f, true, 4).Move(place + kUp * 0.37f),
             style.trim);
  }
  return wood;
}

/// What is seen through the window, in flat layers within it.
Prop Scenery(View view) {
  constexpr Color kSkies[][2] = {
      {Hex(0xE9F9FF), Hex(0x8FD3F7)}, {Hex(0xFFF6D6), Hex(0xA5E4EE)}, {Hex(0xE58BC4), Hex(0x2F2A72)}};
  constexpr vec2 kHalf = kWindowSize / 2.0f;
  const auto& sky = kSkies[static_cast<int>(view)];
  Prop scenery;
  // Goes down with each layer, so a later one lies nearer the viewer and covers those before it.
  // The first is at -0.0092.
  float depth = -0.008f;
  const auto layer = [&](const Outline& outline, vec2 place, Color color) {
    Mesh shape = Panel(outline).Move({place, depth -= 0.0012f});
    // Flattens what sticks out against the window's rectangle, so the lower halves of the blocks
    // in the night view collapse onto the sill. The arch's round corners play no part in it, so
    // shapes have to be placed clear of them.
    for (Vertex& v : shape.vertices) v.position = vec3(glm::clamp(vec2(v.position), -kHalf, kHalf), v.position.z);
    scenery.Add(shape, Glow(color));
  };
  scenery.Add(Panel(Arch(kWindowSize)).Move(kForward * depth).Paint([&](const Vertex& v) {
    return mix(sky[0], sky[1], v.position.y / kWindowSize.y + 0.5f);
  }),
              Glow(kWhite));
  if (view == View::Night) {
    layer(Circle(0.07f, 16), {0.11f, 0.3f}, Hex(0xFFF4C9));
    for (const vec2 star : {vec2(-0.14f, 0.33f), vec2(-0.08f, 0.18f), vec2(0.18f, 0.03f), vec2(-0.19f, 0)}) {
      layer(Star(0.028f, 4, 0.3f), star, kWhite);
    }
    for (int i = 0; i < 5; ++i) {
      layer(Rectangle({0.12f, 0.4f + 0.4f * Hash(i)}, 0.01f), {0.112f * (i - 2), -kHalf.y},
            i % 2 ? Hex(0x43307A) : Hex(0x5A3E91));
    }
    return scenery;
  }
  const bool garden = view == View::Garden;
  for (const vec2 cloud : {vec2(0.1f, 0.24f), vec2(-0.11f, -0.02f)}) {
    layer(Rectangle({0.22f, 0.06f}, 0.03f), cloud, kWhite);
    layer(Circle(0.055f, 14), cloud + vec2(0.01f, 0.028f), kWhite);
  }
  layer(Scalloped(garden ? 0.32f : 0.22f, 11, 0.025f), {0.17f, -0.45f}, garden ? Hex(0x9BDCA0) : Hex(0xC4EDC9));
  layer(Scalloped(garden ? 0.26f : 0.2f, 9, 0.025f), {-0.12f, -0.5f}, garden ? Hex(0x6CC48E) : Hex(0x9ADDB4));
  return scenery;
}

/// The right-hand one of a pair, gathered by a tie.
Mesh Curtain() {
  constexpr float kTop = 0.6f, kBottom = -0.62f, kOuter = 0.38f;
  // Widths from top to bottom, narrowest three quarters of the way down. There the cloth is
  // centred on x = 0.38 - 0.075 / 2 = 0.3425 and y = 0.6 - 1.22 * 0.75 = -0.315, which is where
  // Window puts the tie, so change the two together.
  const Spline<float> width{0.3f, 0.25f, 0.16f, 0.075f, 0.12f};
  // Three waves across; where one swings toward the wall, the cloth is also painted darker.
  const auto fold = [](float u) { return std::sin(u * kTau * 3); };
  return Grid(18, 8,
              [&](float u, float v) {
                return vec3(kOuter - width(v) * (1 - u), mix(kTop, kBottom, v), -0.09f + 0.014f * fold(u));
              })
      .Paint([&](const Vertex& v) { return Shade(kWhite, 0.94f - 0.06f * fold(v.uv.x)); });
}

Prop Window(const ShellStyle& style, View view) {
  constexpr vec2 kHalf = kWindowSize / 2.0f;
  Prop window = Scenery(view);
  Mesh frame = Piping(Arch(kWindowSize), 0.028f, true, 8).Append(Capsule(kUp * -kHalf.y, kUp * kHalf.y, 0.011f, 6));
  for (const float y : {-0.17f, 0.17f}) frame.Append(Capsule({-kHalf.x, y, 0}, {kHalf.x, y, 0}, 0.011f, 6));
  frame.Append(RoundedBox({kWindowSize.x + 0.12f, 0.04f, 0.09f}, 0.018f, 1).Move(kUp * -kHalf.y));
  window.Add(frame.Move(kForward * -0.025f), kPorcelain).WallShadow({0, -kHalf.y - 0.03f}, {0.44f, 0.1f});
  if (!style.curtains) return window;
  // The rod is built from x = 0 to this end, and the mirror supplies the other half.
  const vec3 rodEnd(0.4f, 0.6f, -0.1f);
  return window.Add(Curtain().AddMirrorX(), {*style.curtains})
      .Add(Capsule(rodEnd * vec3(0, 1, 1), rodEnd, 0.014f).Append(Sphere(0.028f, 8).Move(rodEnd)).AddMirrorX(),
           style.trim)
      .Add(Torus(0.044f, 0.011f, 10, 4).Move({0.342f, -0.315f, -0.085f}).AddMirrorX(), style.trim);
}

Prop Doorway(const ShellStyle& style) {
  const Outline arch = Arch(kDoorSize);
  // Sinks the arch by 0.05, so its lower edge and the piping along it are below the floor.
  const vec3 middle(0, kDoorSize.y / 2 - 0.05f, -0.035f);
  return Prop().Add(Panel(arch).Move(middle), kLamplight).Add(Piping(arch, 0.045f).Move(middle), style.trim);
}

Prop Rug(const std::vector<Color>& rings) {
  constexpr float kRadius = 0.74f;
  Prop rug;
  for (int i = 0; i < std::ssize(rings); ++i) {
    const float radius = kRadius - 0.075f * i;
    const Outline outline = rings.size() > 2 && i == 0 ? Scalloped(radius + 0.03f, 24, 0.05f) : Circle(radius, 48);
    const bool innermost = i + 1 == std::ssize(rings);
    // The ring reaches at least 0.09 inward from its radius, and the next one starts 0.075 in, so
    // the two overlap and no floor shows between them.
    const float hole = innermost ? 0 : (radius - 0.09f) / (radius + 0.03f);
    // Rings rather than stacked discs, so that no pixel is drawn many times over.
    const Mesh ring = Grid(std::ssize(outline), 2, [&](float u, float v) {
      const vec2 point =
          outline[std::lround(u * outline.size()) % outline.size()] * (v == 0 ? hole : 0.98f + 0.02f * v);
      // The rim comes down to the floor to give the rug an edge, and each ring further in lies
      // 0.002 higher, over the overlap.
      return vec3(point.x * 1.12f, v == 1 ? 0 : 0.006f + 0.002f * i, point.y);
    });
    // Times 100, a height of 0.006 counts as a distance of 0.6 and is hardly tinted, while the rim
    // at 0 takes the full shade.
    rug.Add(Mesh(ring).Paint([](const Vertex& v) { return CornerShade(v.position.y * 100); }), Glow(rings[i]));
  }
  return rug;
}

// Writes a file as a side effect. It is named after the texture, so shells built under the same
// name overwrite each other's patterns.
Material WritePattern(const Pattern& pattern, const std::filesystem::path& assets, const std::string& name,
                      const std::string& texture) {
  Image(kTextureSize, kTextureSize)
      .Fill([&](vec2 uv) { return pattern.draw(uv, pattern.ground, pattern.figure); }, 2)
      .WritePng(assets / "textures" / (texture + ".png"));
  return {.name = name, .unlit = true, .texture = texture};
}

}  // namespace

void BuildShell(Node& node, const ShellStyle& style, View view, const std::filesystem::path& assets,
                const std::string& name) {
  constexpr float kSideLength = kBackWall - kWallFront;
  const Pose back = OnWall(0, 0);
  // The quarter turn makes a wall that faces -z face -x, into the room from the right. Its middle
  // is at z = 0.1.
  const Pose side{{kSideWall, 0, (kBackWall + kWallFront) / 2}, Euler({0, 90, 0})};
  const float paperFrom = style.wainscot == Wainscot::None ? 0 : kDado;

  Prop fittings;
  fittings.Add(Woodwork(style, 2 * kSideWall), back).AddPair(Woodwork(style, kSideLength), side);
  fittings.Add(Window(style, view), OnWall(kWindowPlace.x, kWindowPlace.y));
  // Added once, so the door is in the right-hand wall alone, although the woodwork there is one of
  // a mirrored pair.
  fittings.Add(Doorway(style), {{kSideWall, 0, kDoorZ}, side.rotation}).Add(Rug(style.rug));
  fittings.AddTo(node);
  // Mirroring comes before the back wall is appended, which would otherwise be doubled in place.
  node.Add(Wall(kSideLength, paperFrom).Place(side).AddMirrorX().Append(Wall(2 * kSideWall, paperFrom).Place(back)),
           WritePattern(style.wall, assets, "Wall", name + "_wall"));
  node.Add(Floor(), WritePattern(style.floor, assets, "Floor", name + "_floor"));
}

}  // namespace art
