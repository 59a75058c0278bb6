/*
 * Writes the models of three rooms, one job for each room and look, and lets RunJobs run them.
 */
#include <fmt/core.h>

#include "art/kit/program.h"
#include "art/salon/rooms.h"
#include "art/salon/store_pictures.h"

namespace art {
namespace {

/// The stage's origin is the seated client's face.
constexpr float kFloorLevel = -1.05f;

void WriteLook(const std::filesystem::path& assets, const Room& room, int look) {
  const auto write = [&](const char* category, Node node) {
    // Props are built with the floor at y = 0, so everything drops by 1.05 here. `node` is a copy,
    // which leaves the caller's meshes in place.
    for (Primitive& primitive : node.primitives) primitive.mesh.Move(kUp * kFloorLevel);
    WriteModel(assets, fmt::format("rooms/{}_{}_{}", room.name, category, look), {node});
  };
  Node couch{"Body"}, decor{"Body"}, shell{"Body"};
  room.couch(look).BakeOcclusion().AddTo(couch);
  room.decor(look).BakeOcclusion().AddTo(decor);
  BuildShell(shell, room.shells[look], room.view, assets, fmt::format("rooms/{}_{}", room.name, look));
  write("couch", couch);
  write("decor", decor);
  write("walls", shell);
  // Look 0 gets no store pictures.
  if (look > 0) WriteStorePictures(assets, room, look);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  std::vector<art::Job> jobs;
  for (const art::Room& room : {art::Salon(), art::Spa(), art::Lounge()}) {
    for (int look = 0; look < art::kLooks; ++look) {
      // Captures by value: the jobs run after the loop, when `room` and `look` are gone.
      jobs.push_back([=](const auto& assets) { art::WriteLook(assets, room, look); });
    }
  }
  return art::RunJobs(argc, argv, jobs);
}
