#include "art/kit/program.h"
#include "art/lash_care/fittings.h"

namespace art {
namespace {

void WriteModels(const std::filesystem::path& assets) {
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

void WriteTextures(const std::filesystem::path& assets) {
  PaintGelPad().WritePng(assets / "textures/lash_care/sticker.png");
  PaintBubble().WritePng(assets / "textures/lash_care/bubble.png");
  PaintSmear().WritePng(assets / "textures/lash_care/smear.png");
  PaintMascaraSheen(false).WritePng(assets / "textures/lash_care/mascara.png");
  PaintMascaraSheen(true).WritePng(assets / "textures/lash_care/mascara_glitter.png");
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  const art::Job jobs[] = {art::WriteModels, art::WriteTextures};
  return art::RunJobs(argc, argv, jobs);
}
