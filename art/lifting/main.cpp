// What lash lifting lays on a shut lid: the stripe of glue, the film that it is spread into, and the pad.

#include <fmt/core.h>

#include "art/anatomy/features.h"
#include "art/anatomy/head.h"
#include "art/kit/model.h"
#include "art/kit/program.h"
#include "art/kit/shapes.h"

namespace art {
namespace {

constexpr Color kGlueColor = Hex(0xFFF6FB);
constexpr Color kPadColor = Hex(0x8FDCDC);
constexpr float kStripeRise = .0052f;  ///< Above the lid line.
constexpr float kStripeRadius = .0017f;
constexpr float kStripeFrom = .12f, kStripeTo = .86f;  ///< Along the eye.
constexpr int kPeelStages = 6;
constexpr float kPeelReach = .075f;  ///< How far the hand carries the pad's inner end.

/// The point `height` off the skin, `rise` above the lid line.
vec3 OnLid(float along, float rise, float height) {
  const float x = EyeX(Side::Left, along);
  const vec2 chart(x, LidLine(x) + rise);
  return FacePoint(chart) + FaceNormal(chart) * height;
}

/// 1 in the middle of 0..1, and falling to 0 at both ends as an outline of that `squareness` does.
float Dome(float t, float squareness = 2) {
  return std::pow(Saturate(1 - std::pow(std::abs(2 * t - 1), squareness)), 1 / squareness);
}

/// A mound on the lid. All mounds have the same vertices, so that one can be blended into another.
struct Mound {
  float from, to;      ///< Along the eye.
  float middle, half;  ///< Its rise above the lid line, and half its breadth.
  float height;
  float squareness;
  float wobble = 0;  ///< How uneven its edge is.

  Mesh Build() const {
    constexpr float kClearance = .00025f;
    return Grid(36, 10, [this](float u, float v) {
      // Crowded toward the rim, where it curves most, and never quite a point, so that no triangle is dropped.
      u = (1 - std::cos(kPi * mix(.01f, .99f, u))) / 2;
      v = (1 - std::cos(kPi * v)) / 2;
      const float breadth = Dome(u, squareness) * (1 + wobble * Noise({u * 9, v, 0}));
      return OnLid(mix(from, to, u), middle + half * breadth * (1 - 2 * v), kClearance + height * breadth * Dome(v));
    });
  }
};

Mesh Pad() {
  Mesh pad = Mound{.0f, .97f, .0074f, .0068f, .0013f, 3.2f}.Build();
  pad.Paint([](const Vertex& vertex) { return mix(kPadColor, kWhite, .45f * Smoothstep(.5f, 0, vertex.uv.y)); });
  const float inner = EyeX(Side::Left, 0);
  Mesh peeling = pad;
  for (int stage = 1; stage <= kPeelStages; ++stage) {
    // What has come off is folded back over the rest, and rises toward the hand.
    const float fold = inner + kPeelReach / 2 * stage / kPeelStages;
    peeling.AddMorph(fmt::format("Peel{}", stage), Mesh(pad).Deform([&](vec3 point) {
      const float freed = std::max(0.0f, fold - point.x);
      const float lift = Smoothstep(0, .007f, freed);
      return vec3(point.x + 2 * freed * lift, point.y + .3f * freed, mix(point.z, -.086f, lift));
    }));
  }
  return peeling;
}

void WriteLifting(const std::filesystem::path& assets, Side side) {
  const Material glue{"Glue", kGlueColor, .15f};
  const Material silicone{.name = "Silicone", .roughness = .3f, .doubleSided = true};
  const Mound stripe{kStripeFrom, kStripeTo, kStripeRise, kStripeRadius, kStripeRadius * 1.3f, 9, .16f};
  Mound drop = stripe;
  drop.to = kStripeFrom + .07f;
  const Mound film{.03f, .94f, .0073f, .0058f, .0003f, 3.2f, .08f};

  std::list<Node> nodes;
  const auto add = [&](std::string name, Mesh mesh, const Material& material) {
    nodes.push_back(Node{.name = name}.Add(side == Side::Left ? mesh : mesh.MirrorX(), material));
  };
  add("Drop", drop.Build(), glue);
  add("Stripe", stripe.Build(), glue);
  add("Blob", stripe.Build(), glue);
  add("Film", film.Build(), glue);
  add("Pad", Pad(), silicone);
  WriteModel(assets, side == Side::Left ? "lifting_left" : "lifting_right", nodes);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  std::vector<art::Job> jobs;
  for (const art::Side side : art::kSides)
    jobs.push_back([side](const auto& assets) { art::WriteLifting(assets, side); });
  return art::RunJobs(argc, argv, jobs);
}
