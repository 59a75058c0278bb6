/*
 * The skin of the head is one grid of rows and columns wrapped from the back of the head round the
 * face and back again. Two heights occur twice, at the mouth and at the lids, and the skin can
 * part there. FaceGrid works out the resting points once; Build then makes a whole mesh from them
 * for any movement, with positions first, normals next and triangles last. FaceMesh builds the
 * calm face and then one morph for each Shape from the same grid, so vertices correspond by index.
 */
#include "art/client/face.h"

#include "art/anatomy/head.h"
#include "art/anatomy/shaping.h"
#include "art/client/expression.h"

namespace art {
namespace {

// Forty-four columns to each side of the nose reach the outline, and four more on each side close
// the back. A row has kColumns + 1 points, and its first and last meet at the middle of the back.
constexpr int kFrontColumns = 88;
constexpr int kBackColumns = 4;  ///< On each side.
constexpr int kColumns = kFrontColumns + 2 * kBackColumns;

// The rows' heights in millimetres, from the bottom up, before they are bent to the lines of mouth and lids.
constexpr float kUnderMouth[] = {-96, -95.7f, -94.8f, -93.3f, -91,    -88,    -84.5f, -81,    -77.5f, -74.5f, -72,
                                 -70, -68.4f, -67,    -65.6f, -64.2f, -62.8f, -61.4f, -60.2f, -59.2f, -58.5f, -58};
// Each table starts at the height where the one before it ends. These doubled rows are the seams
// at mouth and lids, found later by exact comparison, so the shared values must stay identical.
constexpr float kUnderLids[] = {-58,    -57.5f, -56.8f, -55.8f, -54.6f, -53.3f, -52, -50.7f, -49.3f, -47.6f, -45.6f,
                                -43.7f, -42.2f, -41,    -39.8f, -38.6f, -37.4f, -36, -34.5f, -33,    -31.2f, -29,
                                -26.5f, -23.5f, -20.5f, -17.5f, -14.5f, -12,    -10, -8.5f,  -7.6f,  -7};
constexpr float kOverLids[] = {-7,    -6.3f, -5.2f, -3.5f, -1.3f, 1.5f, 4.5f, 7.5f, 10.5f, 13.5f, 16.5f, 19.5f, 22.5f,
                               25.5f, 29,    33,    37.5f, 43,    50,   58,   67,   77,    88,    98,    106,   110};
// The doubled heights again, in metres. BentHeight has its full effect at these, so they must
// agree with the tables.
constexpr float kMouthRow = -.058f;
constexpr float kLidRow = -.007f;

/// The lids and lips are rounded off toward the slit between them, and turn inward there.
constexpr float kLipDepth = .003f;
constexpr Color kInnerLip = Hex(0xC08890);
constexpr Color kUpperLidRim = Hex(0x705058);

// The flags tell the two rows of a seam apart, as their heights cannot.
struct Row {
  float height;
  bool aboveLids, aboveMouth;
};

struct GridPoint {
  SkinSpot spot;
  vec3 position;
  vec2 uv;
  float mobility;  ///< Expressions die away toward the back of the head.
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const float mm : kUnderMouth) rows.push_back({mm * kMm, false, false});
  for (const float mm : kUnderLids) rows.push_back({mm * kMm, false, true});
  for (const float mm : kOverLids) rows.push_back({mm * kMm, true, true});
  return rows;
}

// A tent is 1 at its peak and falls to 0 at both ends, so the seam rows land exactly on the mouth
// and lid lines while rows further off follow less. At -.0715, half way up the lower slope, a row
// takes half the mouth line's offset. The tents do not overlap: one ends at -.041, the other
// starts at -.036.
float BentHeight(float height, float x) {
  const auto tent = [&](float low, float peak, float high) {
    return Saturate(height < peak ? (height - low) / (peak - low) : (high - height) / (high - peak));
  };
  return height + (MouthLine(x) - kMouthRow) * tent(-.085f, kMouthRow, -.041f) +
         (LidLine(x) - kLidRow) * tent(-.036f, kLidRow, .075f);
}

GridPoint PointAt(const Row& row, int column) {
  const float turn = float(column - kColumns / 2) / (kFrontColumns / 2), sign = turn < 0 ? -1 : 1;
  // Evenly spaced across the features, and closer toward the outline, where the skin runs away from the camera.
  const float front = std::min(std::abs(turn), 1.f);
  // Half way out, the share is .53 of the skull's half width; at the outline the sine brings it to
  // exactly 1.
  const float share = mix(front * 1.06f, std::sin(front * kPi / 2), Smoothstep(.62f, 1, front));
  vec2 chart(0, row.height);
  // The width depends on the height and the bent height on the sideways place, so the two are
  // refined in turn until they agree.
  for (int i = 0; i < 6; ++i) {
    chart.x = sign * share * SkullAt(chart.y).halfWidth;
    chart.y = BentHeight(row.height, chart.x);
  }
  const SkullSlice slice = SkullAt(chart.y);
  chart.x = sign * share * slice.halfWidth;
  const SkinSpot spot{chart, row.aboveLids, row.aboveMouth};
  // Columns past the outline share its chart spot and go round a quarter ellipse to the middle of
  // the back. The first of them has behind = .25 and mobility .75, the last 1 and 0, so the ends
  // of a row stay together under every shape.
  const float behind = Saturate((std::abs(turn) - 1) * (kFrontColumns / 2) / kBackColumns);
  if (behind == 0) return {spot, AtEase(spot), FaceUv(chart), 1};
  const vec2 round = OnCircle(behind * kPi / 2);
  const vec3 position(chart.x * round.x, chart.y, mix(slice.MiddleZ(), slice.backZ, round.y));
  return {spot, position, FaceUv(chart + vec2(sign * behind * .004f, 0)), 1 - behind};
}

class FaceGrid {
 public:
  FaceGrid() {
    for (const Row& row : rows_) {
      for (int column = 0; column <= kColumns; ++column) points_.push_back(PointAt(row, column));
    }
  }

  /// The mesh with every point moved by `movement`.
  Mesh Build(const std::function<vec3(const SkinSpot&)>& movement) const {
    // The grid's vertices come first, so that At holds as an index; rims are appended after them.
    // Which rims are added depends on the resting points, not on the movement, and so every build
    // has the same vertices in the same order.
    Mesh mesh;
    for (const GridPoint& point : points_) {
      mesh.vertices.push_back({.position = point.position + movement(point.spot) * point.mobility, .uv = point.uv});
    }
    // Normals need all positions in place, and must be done before the rims, which copy them.
    for (int row = 0; row <= LastRow(); ++row) {
      for (int column = 0; column <= kColumns; ++column)
        mesh.vertices[At(row, column)].normal = Normal(mesh, row, column);
    }
    for (int row = 0; row < LastRow(); ++row) {
      for (int column = 0; column < kColumns; ++column) {
        // Outside the slit the seam's two rows coincide and need no quad between them. A rim is
        // added if either end of a column lies in the slit, which carries it into the corners.
        if (!IsSeam(row)) {
          AddQuad(mesh, At(row, column), At(row + 1, column), column);
        } else if (IsSlit(row, column) || IsSlit(row, column + 1)) {
          AddRims(mesh, row, column);
        }
      }
    }
    return mesh;
  }

 private:
  static int At(int row, int column) { return row * (kColumns + 1) + column; }
  int LastRow() const { return static_cast<int>(rows_.size()) - 1; }

  /// Whether the next row lies on this one.
  bool IsSeam(int row) const { return row >= 0 && row < LastRow() && rows_[row].height == rows_[row + 1].height; }

  // Given the lower row of a seam, aboveMouth tells which seam it is: true for the lids, false for
  // the mouth.
  bool IsSlit(int row, int column) const {
    const GridPoint& point = points_[At(row, column)];
    const float x = point.spot.chart.x;
    return point.mobility == 1 &&
           (rows_[row].aboveMouth ? std::abs(AlongEye(x) - .5f) < .5f : std::abs(x) < kMouthHalfWidth);
  }

  vec3 Normal(const Mesh& mesh, int row, int column) const {
    if (row == 0) return glm::normalize(vec3(0, -1, 0));
    if (row == LastRow()) return kUp;
    const auto position = [&](int r, int c) { return mesh.vertices[At(r, c)].position; };
    // Off the slit, both rows of a seam at r and r + 1 are measured from r - 1 to r + 2, so they
    // get the same normal and no line shows. In the slit each row looks to its own side alone,
    // which lets the lips and lids shade apart.
    const int above = !IsSeam(row) ? row + 1 : IsSlit(row, column) ? row : row + 2;
    const int below = !IsSeam(row - 1) ? row - 1 : IsSlit(row - 1, column) ? row : row - 2;
    // Columns 0 and kColumns are the same place, so the neighbour past either end is the second
    // point from the other end.
    const vec3 across =
        position(row, column == kColumns ? 1 : column + 1) - position(row, column == 0 ? kColumns - 1 : column - 1);
    return glm::normalize(glm::cross(position(above, column) - position(below, column), across));
  }

  /// The diagonals mirror each other, so that the two halves of the face shade alike.
  static void AddQuad(Mesh& mesh, int low, int high, int column) {
    if (column < kColumns / 2) {
      mesh.triangles.insert(mesh.triangles.end(), {{high, high + 1, low + 1}, {high, low + 1, low}});
    } else {
      mesh.triangles.insert(mesh.triangles.end(), {{high, high + 1, low}, {high + 1, low + 1, low}});
    }
  }

  void AddRims(Mesh& mesh, int row, int column) const {
    const bool lids = rows_[row].aboveMouth;
    for (const bool upper : {false, true}) {
      // The index is taken before the two inner vertices are added, so inner and inner + 1 lie
      // behind edge and edge + 1.
      const int edge = At(row + upper, column), inner = static_cast<int>(mesh.vertices.size());
      for (const int i : {edge, edge + 1}) {
        // A copy, since push_back may move the vertices.
        Vertex vertex = mesh.vertices[i];
        // Greater z is deeper in the head. The eyeball lies one kLidThickness under the skin, so
        // the lid's rim reaches past its surface and leaves no gap.
        vertex.position.z += lids ? 1.6f * kLidThickness : kLipDepth;
        vertex.color = !lids ? kInnerLip : upper ? kUpperLidRim : kWhite;
        mesh.vertices.push_back(vertex);
      }
      // Low and high swap places so that both rims face into the slit.
      upper ? AddQuad(mesh, inner, edge, column) : AddQuad(mesh, edge, inner, column);
    }
  }

  std::vector<Row> rows_ = Rows();
  std::vector<GridPoint> points_;
};

}  // namespace

Mesh FaceMesh() {
  // Movements too small to see are dropped, which keeps each shape to its own part of the face.
  constexpr float kLeastMovement = 1e-5f;
  const FaceGrid grid;
  Mesh face = grid.Build([](const SkinSpot&) { return vec3(0); });
  // The loop goes by number because the tugs between FirstTug and LastTug have no names of their
  // own.
  for (int i = 0; i < kShapeCount; ++i) {
    const Shape shape = static_cast<Shape>(i);
    face.AddMorph(NameOf(shape), grid.Build([&](const SkinSpot& spot) {
      const vec3 movement = Movement(spot, shape);
      return glm::length(movement) < kLeastMovement ? vec3(0) : movement;
    }));
  }
  return face;
}

}  // namespace art
