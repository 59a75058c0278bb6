/*
 * Builds a small model in code, with a bone, two shapes and an animation, writes it under the user
 * folder and adds that folder to the assets, so a user folder must be set up first.
 */
#include "tests/support/test_model.h"

#include "art/kit/model.h"
#include "art/kit/shapes.h"
#include "platform/data/asset.h"
#include "platform/storage/files.h"

std::filesystem::path AddFlagModel() {
  art::Mesh sheet;
  for (const float half : {0, 1}) {
    art::Mesh part = art::Grid(4, 8, [&](float u, float v) { return Vec3(u + half - 1, 1 - 2 * v, 0); });
    // For half 0, x runs from -1 to 0 and u from 0 to 0.4; for half 1, x runs from 0 to 1 and u
    // from 0.6 to 1.
    for (art::Vertex& vertex : part.vertices) vertex.uv.x = vertex.uv.x * 0.4f + half * 0.6f;
    sheet.Append(part);
  }
  // A shape is given as a whole moved copy of the sheet, with the same vertices in the same order.
  sheet.AddMorph("Lift", art::Mesh(sheet).Move(kUp)).AddMorph("Push", art::Mesh(sheet).Move(kForward));

  art::Node cloth{.name = "Cloth", .joints = {"Pole"}};
  cloth.Add(sheet, {.name = "Fabric", .unlit = true});
  const art::Animation wave{"Wave",
                            {{.node = "Pole", .rotations = {{0, kNoRotation}, {1, FromEuler({0, 90, 0})}}},
                             {.node = "Cloth", .weights = {{0, {0, 0}}, {1, {1, 0}}}, .shapes = {0}}}};
  const std::filesystem::path folder = UserFolder() / "assets";
  art::WriteModel(folder, "flag", {cloth, {.name = "Pole", .pose = {.position = kRight}}}, {wave});
  Assets::AddFolder(folder);
  return folder / "models/flag.glb";
}
