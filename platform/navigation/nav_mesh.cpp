/*
 * Turns the colliders under its object into a Detour navigation mesh and answers queries on it.
 * The first query makes Bake collect triangles in world space in Ground, has Recast reduce them to
 * polygons on which an agent of this size can stand, and loads these with the links into Baked.
 * The result is kept, so later changes to colliders, links or agent sizes do not reach it.
 * FindPath looks for a corridor of polygons and then pulls it straight into corners.
 */
#include "platform/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene.h"

namespace {

constexpr float kCellWidth = 0.05f;
constexpr float kCellHeight = 0.01f;
/// How far, in cells, an edge of the mesh may stray from the true one.
constexpr float kEdgeError = 1.3f;
constexpr int kSmallestIslandCells = 16;
constexpr int kSmallestRegionCells = 400;
// Limits both the polygons of a corridor and the corners drawn from it. A longer corridor is cut,
// and the path then leads to the last polygon that fitted.
constexpr int kLongestPath = 256;
constexpr int kSearchNodes = 2048;
/// How far from the mesh the ends of a path may lie.
constexpr float kReach = 5;
constexpr unsigned short kWalkable = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Ground {
  void Add(const Collider& collider) {
    const Mat4& toWorld = collider.Owner().WorldMatrix();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
      AddBox({box->center - box->size / 2.0f, box->center + box->size / 2.0f}, toWorld);
    } else if (const auto* shaped = dynamic_cast<const MeshCollider*>(&collider)) {
      if (shaped->mesh) AddTriangles(shaped->mesh->Data().positions, shaped->mesh->Data().indices, toWorld);
    } else {
      AddBox(collider.GetBounds(), Mat4(1));
    }
  }

  // Each triangle is wound so that its normal points out of the box: 2, 6, 7 on the high y side
  // faces up. Recast judges slope by that normal, so the reverse order would make the top
  // unwalkable.
  void AddBox(const Bounds& box, const Mat4& toWorld) {
    // The bits of a corner's number say on which of x, y and z it lies high.
    constexpr uint32_t kFaces[] = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                   4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    std::array<Vec3, 8> corners;
    for (int i = 0; i < std::ssize(corners); ++i) corners[i] = box.min + box.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2);
    AddTriangles(corners, kFaces, toWorld);
  }

  void AddTriangles(std::span<const Vec3> positions, std::span<const uint32_t> corners, const Mat4& toWorld) {
    // Must run before the vertices are appended, while their count is still the offset of this
    // shape: corner 3 of a second box becomes 8 + 3 = 11.
    for (const uint32_t corner : corners) indices.push_back(vertices.size() + corner);
    for (const Vec3 position : positions) bounds.Include(vertices.emplace_back(toWorld * Vec4(position, 1)));
  }

  std::vector<Vec3> vertices;
  std::vector<int> indices;
  Bounds bounds;
};

/// Null when the ground has no room for an agent.
Owned<rcPolyMesh> WalkablePolygons(const Ground& ground, const NavMesh& agent) {
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  rcContext context(false);

  // Height and radius round up and climb rounds down, so rounding errs toward less walkable
  // ground: a radius of 0.26 takes 6 cells, a step of 0.155 only 15.
  const int height = std::ceil(agent.agentHeight / kCellHeight);
  const int climb = agent.stepHeight / kCellHeight;
  const int radius = std::ceil(agent.agentRadius / kCellWidth);
  const Vec3 low = ground.bounds.min;
  const Vec3 high = ground.bounds.max + kUp * agent.agentHeight;
  const glm::ivec3 cells = glm::ceil(ground.bounds.Size() / kCellWidth);
  const float* vertices = &ground.vertices.front().x;
  const int vertexCount = ground.vertices.size();
  std::vector<unsigned char> areas(ground.indices.size() / 3);

  rcMarkWalkableTriangles(&context, agent.maxSlope, vertices, vertexCount, ground.indices.data(), areas.size(),
                          areas.data());
  bool built = rcCreateHeightfield(&context, *solid, cells.x, cells.z, &low.x, &high.x, kCellWidth, kCellHeight) &&
               rcRasterizeTriangles(&context, vertices, vertexCount, ground.indices.data(), areas.data(), areas.size(),
                                    *solid, climb);
  if (built) {
    // Unmarks the spans beside a drop deeper than climb and those with less than height free above
    // them. This has to come before the compact heightfield, which takes in only spans still
    // marked walkable.
    rcFilterLedgeSpans(&context, height, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
  }
  // The first failure skips the remaining steps. Eroding by the radius keeps the mesh that far
  // from walls and drops, so an agent can be treated as a point on it; it must precede the
  // regions, which are built from what remains.
  built = built && rcBuildCompactHeightfield(&context, height, climb, *solid, *open) &&
          rcErodeWalkableArea(&context, radius, *open) && rcBuildDistanceField(&context, *open) &&
          rcBuildRegions(&context, *open, /*borderSize=*/0, kSmallestIslandCells, kSmallestRegionCells) &&
          rcBuildContours(&context, *open, kEdgeError, /*maxEdgeLen=*/0, *contours) && contours->nconts > 0 &&
          rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
  if (!built) polygons.reset();
  return polygons;
}

}  // namespace

// The loaded mesh with what searches it. query keeps a pointer to mesh, so a Baked must stay where
// it was loaded; Bake moves only the unique_ptr to it.
struct NavMesh::Baked {
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 position{0};
  };

  bool Load(const rcPolyMesh& polygons, const NavMesh& source) {
    // Serves both polygons and links, hence the larger count: 40 polygons and 3 links make 40
    // flags. The default filter rejects a polygon whose flags are all zero, so each needs a
    // nonzero value.
    const std::vector<unsigned short> flags(std::max<size_t>(polygons.npolys, source.links.size()), kWalkable);
    // An end of a link joins the mesh only where there is ground within this radius sideways and
    // within stepHeight up or down.
    const std::vector<float> linkRadii(source.links.size(), source.agentRadius);
    const std::vector<unsigned char> linkAreas(source.links.size(), RC_WALKABLE_AREA);
    const std::vector<unsigned char> linkDirections(source.links.size(), DT_OFFMESH_CON_BIDIR);
    std::vector<float> linkEnds;
    for (const auto& [from, to] : source.links)
      linkEnds.insert(linkEnds.end(), {from.x, from.y, from.z, to.x, to.y, to.z});

    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = flags.data(),
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .offMeshConVerts = linkEnds.data(),
                               .offMeshConRad = linkRadii.data(),
                               .offMeshConFlags = flags.data(),
                               .offMeshConAreas = linkAreas.data(),
                               .offMeshConDir = linkDirections.data(),
                               .offMeshConCount = static_cast<int>(source.links.size()),
                               .walkableHeight = source.agentHeight,
                               .walkableRadius = source.agentRadius,
                               .walkableClimb = source.stepHeight,
                               .cs = kCellWidth,
                               .ch = kCellHeight};
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    // With DT_TILE_FREE_DATA the mesh takes over data and frees it. The query comes last because
    // it needs an initialised mesh.
    return dtCreateNavMeshData(&tile, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)) &&
           dtStatusSucceed(query.init(&mesh, kSearchNodes));
  }

  std::optional<Spot> Nearest(Vec3 point, float radius) const {
    const Vec3 reach(radius);
    Spot spot;
    // This searches a box, whose corners lie farther out than radius, so the distance is checked
    // afterwards. polygon stays 0, which Detour gives to no polygon, when nothing is found.
    query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.position.x);
    return spot.polygon && glm::distance(point, spot.position) <= radius ? std::optional(spot) : std::nullopt;
  }

  dtNavMesh mesh;
  // Path searches reuse its one node pool, although they are const, so two of them on the same
  // mesh must not overlap in time.
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Link::Describe(Fields& fields) {
  fields.Require("from", from);
  fields.Require("to", to);
}

void NavMesh::Describe(Fields& fields) {
  fields.Add("agentRadius", agentRadius);
  fields.Add("agentHeight", agentHeight);
  fields.Add("stepHeight", stepHeight);
  fields.Add("maxSlope", maxSlope);
  fields.Add("links", links);
}

NavMesh& NavMesh::For(const SceneObject& object) {
  for (NavMesh* mesh : RunningList<NavMesh>::All()) {
    if (&mesh->Owner().GetScene() == &object.GetScene()) return *mesh;
  }
  throw DataError(object.GetScene().Name() + " has no NavMesh");
}

NavMesh::Baked& NavMesh::Bake() {
  if (baked_) return *baked_;
  Ground ground;
  for (const Collider* collider : Owner().GetComponentsInChildren<Collider>()) {
    if (collider->IsEnabled() && !collider->isTrigger) ground.Add(*collider);
  }
  if (ground.indices.empty()) throw DataError(Path() + " has no colliders to walk on");
  const Owned<rcPolyMesh> polygons = WalkablePolygons(ground, *this);
  auto baked = std::make_unique<Baked>();
  // baked_ is set only after everything has succeeded, so a call after a failure starts again from
  // the colliders.
  if (!polygons || !baked->Load(*polygons, *this)) throw DataError(Path() + " has no room for an agent");
  baked_ = std::move(baked);
  return *baked_;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float radius) {
  const auto spot = Bake().Nearest(point, radius);
  return spot ? std::optional(spot->position) : std::nullopt;
}

std::vector<NavMesh::Corner> NavMesh::FindPath(Vec3 from, Vec3 to) {
  const Baked& baked = Bake();
  const auto start = baked.Nearest(from, kReach);
  const auto end = baked.Nearest(to, kReach);
  if (!start || !end) return {};

  std::array<dtPolyRef, kLongestPath> corridor;
  int length = 0;
  baked.query.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &baked.filter,
                       corridor.data(), &length, kLongestPath);
  if (length == 0) return {};
  // The corridor stops short of an end that cannot be reached.
  Vec3 last;
  // If the corridor did reach the end's polygon, this gives back the end itself; otherwise it
  // gives the point of the last polygon nearest to it.
  baked.query.closestPointOnPoly(corridor[length - 1], &end->position.x, &last.x, nullptr);

  std::array<Vec3, kLongestPath> points;
  std::array<unsigned char, kLongestPath> flags;
  int count = 0;
  // With a corner at every crossing, the way follows the ground up and down.
  baked.query.findStraightPath(&start->position.x, &last.x, corridor.data(), length, &points.front().x, flags.data(),
                               nullptr, &count, kLongestPath, DT_STRAIGHTPATH_ALL_CROSSINGS);
  std::vector<Corner> corners;
  // The flag marks the corner where a link is entered; the corner after it is where the link comes
  // out.
  for (int i = 0; i < count; ++i) corners.push_back({points[i], (flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0});
  return corners;
}
