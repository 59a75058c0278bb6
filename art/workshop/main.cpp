// The plain pieces that the workshop and the demonstration scene show their components on.

#include "art/kit/model.h"
#include "art/kit/program.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

const Material kPaint{.name = "Paint", .roughness = 0.4f};

Node Piece(std::string name, const Mesh& mesh) { return Node{.name = std::move(name)}.Add(mesh, kPaint); }

/// Each is 1 across and centred, but for the tile, whose top is at the origin.
std::list<Node> Pieces() {
  const Outline arrow{{0, 0.55f}, {0.45f, -0.45f}, {0, -0.2f}, {-0.45f, -0.45f}};
  const Mesh ball = Sphere(0.5f, 24);
  return {Piece("Tile", RoundedBox({1, 0.12f, 1.15f}, 0.05f, 3).Move(kUp * -0.06f)),
          Piece("Block", RoundedBox(vec3(1), 0.14f, 3)),
          Piece("Arrow", Extrude(RoundCorners(arrow, 0.1f, 3, true), 0.35f, 0.06f).Turn({90, 0, 0})),
          Piece("Ball", ball),
          Piece("Puddle", Mesh(ball).Deform([](vec3 p) { return p * vec3(2.2f, 0.2f, 2.2f) - kUp * 0.4f; }))};
}

Node Sweeper() {
  Mesh body = Cylinder(0.17f, 0.08f, 0.025f, 32).Paint(kWhite);
  body.Append(Cylinder(0.11f, 0.095f, 0.012f, 32).Paint(kMint));
  body.Append(Torus(0.168f, 0.014f).Move(kUp * 0.03f).Paint(kPlum));
  return Piece("Body", body.Append(Sphere(0.025f).Move({0, 0.08f, 0.135f}).Paint(kRose)));
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  const art::Job jobs[] = {[](const std::filesystem::path& assets) {
    art::WriteModel(assets, "workshop/pieces", art::Pieces());
    art::WriteModel(assets, "workshop/sweeper", {art::Sweeper()});
  }};
  return art::RunJobs(argc, argv, jobs);
}
