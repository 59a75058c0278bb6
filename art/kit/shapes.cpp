/*
 * Builds solid shapes, most of them from Lattice, which joins rows and columns of points into
 * triangles and smooths the normals. Grid, Lathe and Sweep give it their points; Cylinder,
 * Ellipsoid and Torus are profiles for Lathe, and Capsule is a short Sweep. RoundedBox bends flat
 * lattices and Extrude stacks rings of an outline, both setting their own normals. Seams and poles
 * have several vertices at one place, whose positions must be exactly equal for them to weld and
 * for empty triangles to be left out.
 */
#include "art/kit/shapes.h"

#include <numeric>

namespace art {
namespace {

constexpr int kCapRings = 2;

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

/// A Grid whose vertices are asked for by column and row. Triangles without area, as at a pole, are left out.
Mesh Lattice(int columns, int rows, const std::function<vec3(int column, int row)>& point) {
  Mesh mesh;
  // Both loops include their end, so a row has `columns` + 1 vertices and a closed shape repeats
  // its first column.
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      mesh.vertices.push_back({.position = point(column, row), .uv = vec2(column, row) / vec2(columns, rows)});
    }
  }
  const auto add = [&](int a, int b, int c) {
    const auto same = [&](int i, int j) { return mesh.vertices[i].position == mesh.vertices[j].position; };
    if (!same(a, b) && !same(b, c) && !same(c, a)) mesh.triangles.emplace_back(a, b, c);
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 4 columns, the cell at row 1, column 2 has the corners 7 and 8 above, 12 and 13
      // below. Its front is where the cross product of column direction and row direction points.
      const int above = row * (columns + 1) + column;
      const int below = above + columns + 1;
      add(above, above + 1, below + 1);
      add(above, below + 1, below);
    }
  }
  return mesh.SmoothNormals();
}

/// The last side ends exactly where the first began, so that the seam welds.
vec2 Around(int side, int sides) { return OnCircle(kTau * (side % sides) / sides); }

/// Where the vertices of a rounded box lie along one axis, before they are pulled onto its rounding.
std::vector<float> BoxStops(float half, float radius, int steps, float cell) {
  const float flat = half - radius;
  // A flat part of 1.6 with cells of at most 0.5 gets 4 cells of 0.4. Without a flat part the two
  // middle stops coincide, and Lattice drops the empty triangles.
  const int cells = cell > 0 ? std::max(1, static_cast<int>(std::ceil(2 * flat / cell))) : 1;
  // The tangent spaces the stops so that they fall at even angles once pulled onto the rounding.
  // For half 1, radius 0.2 and 2 steps they are 0.8, 0.883 and 1.
  const auto rounded = [&](int step) { return flat + radius * std::tan(kPi / 4 * step / steps); };
  std::vector<float> stops;
  for (int step = steps; step > 0; --step) stops.push_back(-rounded(step));
  for (int i = 0; i <= cells; ++i) stops.push_back(flat * (2.0f * i / cells - 1));
  for (int step = 1; step <= steps; ++step) stops.push_back(rounded(step));
  return stops;
}

/// Cuts a counter-clockwise polygon into triangles by clipping ears.
std::vector<glm::ivec3> Triangulate(const Outline& polygon) {
  std::vector<int> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](size_t i) {
    return glm::ivec3(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
  };
  // An ear turns left and has no other remaining point in or on its triangle. Points that coincide
  // with a corner are ignored, so repeated points do not block it.
  const auto isEar = [&](glm::ivec3 corner) {
    const vec2 a = polygon[corner.x], b = polygon[corner.y], c = polygon[corner.z];
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
             const vec2 p = polygon[other];
             return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                    Cross(a - c, p - c) >= 0;
           });
  };
  std::vector<glm::ivec3> triangles;
  while (left.size() >= 3) {
    size_t ear = 0;
    while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
    // If no ear was found this cuts the last corner, so each pass removes one point and the loop
    // ends. A polygon of n points gives n - 2 triangles.
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

}  // namespace

Mesh Grid(int columns, int rows, const std::function<vec3(float, float)>& surface) {
  return Lattice(columns, rows, [&](int column, int row) {
    return surface(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
  });
}

Mesh Lathe(const Outline& profile, int sides) {
  const int rows = static_cast<int>(profile.size()) - 1;
  return Lattice(sides, rows, [&](int side, int row) {
    // The profile runs from bottom to top with x as the distance from the axis. Reading it
    // backwards makes the front faces point outwards.
    const vec2 point = profile[rows - row];
    const vec2 around = Around(side, sides) * point.x;
    return vec3(around.x, point.y, around.y);
  });
}

Outline RoundCorners(const Outline& outline, float radius, int steps, bool closed) {
  // Below one half, so that the roundings at both ends of an edge cannot meet.
  constexpr float kMostOfAnEdge = 0.48f;
  const size_t count = outline.size();
  Outline rounded;
  for (size_t i = 0; i < count; ++i) {
    const vec2 corner = outline[i];
    if (!closed && (i == 0 || i + 1 == count)) {
      rounded.push_back(corner);
      continue;
    }
    const auto toward = [&](vec2 next) {
      // On an edge of length 10 a radius of 1 starts the rounding a tenth along; on one of length
      // 1 it is held at 0.48.
      return mix(corner, next, std::min(kMostOfAnEdge, radius / glm::distance(corner, next)));
    };
    const vec2 from = toward(outline[(i + count - 1) % count]);
    const vec2 to = toward(outline[(i + 1) % count]);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A quadratic curve from `from` to `to`, pulled toward the corner. Each corner becomes
      // `steps` + 1 points.
      rounded.push_back(mix(mix(from, corner, t), mix(corner, to, t), t));
    }
  }
  return rounded;
}

Mesh Sweep(const std::function<vec3(float)>& path, const std::function<float(float)>& radius, const SweepStyle& style) {
  struct Ring {
    vec3 centre, along, first, second;
    float t;
  };
  std::vector<Ring> rings;
  vec3 second = style.facing;
  for (int step = 0; step <= style.steps; ++step) {
    const float t = static_cast<float>(step) / style.steps;
    const float reach = 0.25f / style.steps;
    // The direction is taken from a quarter step to either side, and from one side at the ends,
    // where the path stops.
    const vec3 along = glm::normalize(path(Saturate(t + reach)) - path(Saturate(t - reach)));
    // Within about 2.6 degrees of the path, `second` would leave next to nothing after the
    // projection below, so another side is chosen.
    if (std::abs(glm::dot(glm::normalize(second), along)) > 0.999f) second = UpTo(along) * kRight;
    // Carrying `second` from ring to ring and only removing its part along the path keeps the tube
    // from twisting suddenly.
    second = glm::normalize(second - along * glm::dot(second, along));
    const float size = radius(t);
    const float thickness = size * style.flatten;
    rings.push_back({path(t), along * thickness, glm::cross(second, along) * size, second * thickness, t});
  }
  if (style.capped) {
    const auto dome = [](Ring end, float sign, int ring) {
      // The last ring must shrink to exactly one point. The cosine of a quarter turn is not
      // exactly 0 in floats, so that case is written out.
      const vec2 arc = ring == kCapRings ? vec2(0, 1) : OnCircle(kPi / 2 * ring / kCapRings);
      return Ring{end.centre + end.along * sign * arc.y, end.along, end.first * arc.x, end.second * arc.x, end.t};
    };
    // Copies, because inserting into `rings` moves its elements.
    const Ring start = rings.front(), end = rings.back();
    for (int ring = 1; ring <= kCapRings; ++ring) {
      rings.insert(rings.begin(), dome(start, -1, ring));
      rings.push_back(dome(end, 1, ring));
    }
  }
  Mesh mesh = Lattice(style.sides, static_cast<int>(rings.size()) - 1, [&](int side, int row) {
    const vec2 around = Around(side, style.sides);
    return rings[row].centre + rings[row].first * around.x + rings[row].second * around.y;
  });
  // Lattice spread v evenly over the rows, caps included. Here it becomes the place along the
  // path, with a cap keeping the value of its end.
  for (size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].uv.y = rings[i / (style.sides + 1)].t;
  return mesh;
}

Mesh Sweep(const std::function<vec3(float)>& path, float radius, const SweepStyle& style) {
  const auto even = [=](float) { return radius; };
  return Sweep(path, even, style);
}

Mesh Capsule(vec3 from, vec3 to, float radius, int sides) {
  return Sweep(Spline{from, to}, radius, {.steps = 1, .sides = sides});
}

Mesh Cylinder(float radius, float height, float bevel, int sides) {
  // The profile begins and ends on the axis, which closes both ends; being open, it has those
  // points left unrounded. The cylinder stands on y = 0.
  return Lathe(RoundCorners({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, bevel, 2), sides);
}

Mesh Ellipsoid(vec3 radii, int sides) {
  const int rows = std::max(3, sides * 2 / 3);
  // The poles are written out so that their x is exactly 0 and each shrinks to one point.
  Outline profile{{0, -1}};
  for (int row = 1; row < rows; ++row) profile.push_back(OnCircle(kPi * row / rows - kPi / 2));
  profile.emplace_back(0, 1);
  return Lathe(profile, sides).Scale(radii);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides) {
  Outline profile;
  for (int side = 0; side <= tubeSides; ++side) {
    profile.push_back(vec2(radius, 0) + Around(side, tubeSides) * tubeRadius);
  }
  return Lathe(profile, sides);
}

Mesh RoundedBox(vec3 size, float radius, int steps, float cell) {
  const vec3 half = size / 2.0f;
  // A larger radius would make the inner box below negative in size.
  radius = std::min({radius, half.x, half.y, half.z});
  Mesh box;
  for (int axis = 0; axis < 3; ++axis) {
    // Taking the axes in cyclic order makes each face's front point along +`axis`.
    const int across = (axis + 1) % 3, down = (axis + 2) % 3;
    const auto columns = BoxStops(half[across], radius, steps, cell), rows = BoxStops(half[down], radius, steps, cell);
    Mesh face = Lattice(std::ssize(columns) - 1, std::ssize(rows) - 1, [&](int column, int row) {
      vec3 point = half;
      point[across] = columns[column];
      point[down] = rows[row];
      return point;
    });
    for (Vertex& vertex : face.vertices) {
      // `core` is the nearest point of the box shrunk by the radius, and the vertex is set at
      // `radius` from it. With half 1 and radius 0.2, (1, 0.9, 0.5) has the core (0.8, 0.8, 0.5)
      // and moves to (0.979, 0.889, 0.5).
      const vec3 core = glm::clamp(vertex.position, radius - half, half - radius);
      vertex.normal = glm::normalize(vertex.position - core);
      vertex.position = core + vertex.normal * radius;
    }
    box.Append(face);
    // The opposite face is the same one mirrored through the centre. Scale changes `face` itself,
    // so the unscaled one is appended first.
    box.Append(face.Scale(-1));
  }
  return box;
}

Mesh Extrude(Outline outline, float depth, float bevel, int steps) {
  const int count = static_cast<int>(outline.size());
  float area = 0;
  for (int i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
  // Mitres and ear clipping expect a counter-clockwise outline. It was taken by value, so the
  // caller's is not reversed.
  if (area < 0) std::ranges::reverse(outline);

  Outline mitres;
  for (int i = 0; i < count; ++i) {
    const vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
    const vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
    // A mitre is as long as needed for both edges to move by the same distance: at a square's
    // corner it is (1, -1), not a unit vector. The 0.5 limits its length at very sharp corners.
    mitres.push_back(vec2(in.y + out.y, -in.x - out.x) / std::max(0.5f, 1 + glm::dot(in, out)));
  }
  Mesh half;
  for (int row = 0; row <= steps + 1; ++row) {
    const vec2 arc = OnCircle(kPi / 2 * std::max(0, row - 1) / steps);
    for (int i = 0; i <= count; ++i) {
      const int index = row * (count + 1) + i;
      const vec2 mitre = mitres[i % count];
      // Row 0 lies in the middle plane and row 1 where the bevel begins. With depth 1, bevel 0.1
      // and 2 steps the rows are at 0, 0.4, 0.471 and 0.5, the last drawn in by the full bevel.
      const float z = row == 0 ? 0 : depth / 2 + bevel * (arc.y - 1);
      half.vertices.push_back({.position = {outline[i % count] + mitre * bevel * (arc.x - 1), z},
                               .normal = {glm::normalize(mitre) * arc.x, arc.y}});
      // Quads reach back to the previous row and point, which the first of either does not have.
      if (row == 0 || i == 0) continue;
      half.triangles.emplace_back(index - count - 2, index - count - 1, index);
      half.triangles.emplace_back(index - count - 2, index, index - 1);
    }
  }
  // The cap uses the vertices of the last ring, which has the outline's order, so its indices are
  // only shifted.
  for (const glm::ivec3 triangle : Triangulate(outline)) half.triangles.push_back(triangle + (steps + 1) * (count + 1));
  // The back half is a mirrored copy that meets the front half at z = 0.
  return half.Append(Mesh(half).Scale({1, 1, -1}));
}

}  // namespace art
