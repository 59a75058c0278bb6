/*
 * Writes the models and pictures of lash care under the assets folder. Each of the two jobs takes
 * only that folder, and main hands both to RunJobs along with the command line.
 */
#include "art/kit/program.h"
#include "art/lash_care/fittings.h"

namespace art {
namespace {

void WriteModels(const std::filesystem::path& assets) {
  // Gathers the shut and open sheets of both eyes for one shared model, while the other fittings
  // get a model for each side.
  std::list<Node> sheets;
  for (const Side side : kSides) {
    const std::string suffix = side == Side::Left ? "_left" : "_right";
    WriteModel(assets, "lash_care/sticker" + suffix, {GelPad(side)});
    WriteModel(assets, "lash_care/foam" + suffix, FoamSpots(side));
    WriteModel(assets, "lash_care/dirt" + suffix, Dirt(side));
    for (const bool open : {false, true}) sheets.push_back(LashSheet(side, open));
  }
  WriteModel(assets, "lash_care/sheets", sheets);
}

// The sticker and smear names must match those that the materials of GelPad and Dirt give as their
// textures.
void WriteTextures(const std::filesystem::path& assets) {
  PaintGelPad().WritePng(assets / "textures/lash_care/sticker.png");
  PaintBubble().WritePng(assets / "textures/lash_care/bubble.png");
  PaintSmear().WritePng(assets / "textures/lash_care/smear.png");
  // Plain mascaras tint the white one. Flecks must be brighter than their colour, which a tint cannot give.
  PaintMascara(Hex(0xFFFFFF), 0).WritePng(assets / "textures/lash_care/mascara.png");
  // These carry their own colour, so that the flecks can be mixed toward white after it is
  // applied.
  PaintMascara(Hex(0xFFDA48), .9f).WritePng(assets / "textures/lash_care/mascara_gold.png");
  PaintMascara(Hex(0xA4E0FF), 1).WritePng(assets / "textures/lash_care/mascara_frost.png");
  PaintMascara(Hex(0xFF3CDC), .85f).WritePng(assets / "textures/lash_care/mascara_fuchsia.png");
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  const art::Job jobs[] = {art::WriteModels, art::WriteTextures};
  return art::RunJobs(argc, argv, jobs);
}
