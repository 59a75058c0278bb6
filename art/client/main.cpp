/*
 * Paints the client's textures and icons and saves them as PNG files under the assets folder. The
 * jobs defined here each take that folder and share no data, and RunJobs gets the whole list
 * together with the command line. File names come partly from the style tables and the list of
 * eyes, so a changed name or order there changes what the files are called.
 */
#include <fmt/core.h>

#include "art/client/brows.h"
#include "art/client/eyes.h"
#include "art/client/hair.h"
#include "art/client/lashes.h"
#include "art/client/model.h"
#include "art/client/props.h"
#include "art/client/skin.h"
#include "art/kit/program.h"

namespace art {
namespace {

constexpr BrowStyle kBrows[] = {
    {"soft", 5.3f, -.8f}, {"arched", 4.7f, .8f}, {"straight", 5.6f, -2.6f}, {"bold", 6.4f, 0}};

// A style's place in this table is the number in its file name, starting at lashes_1, so a new one
// goes at the end to leave the others alone. Fields left out keep their defaults, such as a `peak`
// of .8.
constexpr LashStyle kLashStyles[] = {
    {.strands = 4, .thickness = .27f, .gather = .55f},                                // Natural
    {.strands = 3, .thickness = .24f, .gather = .1f, .ragged = .3f},                  // Fine
    {.strands = 5, .thickness = .29f, .gather = .75f, .ragged = .15f},                // Spiky
    {.strands = 6, .thickness = .23f, .gather = -.25f, .ragged = .3f},                // Fluffy
    {.strands = 4, .thickness = .29f, .gather = .6f, .peak = .5f, .falloff = .35f},   // Doll
    {.strands = 5, .thickness = .27f, .gather = .5f, .peak = 1, .falloff = .4f},      // Cat's eye
    {.strands = 5, .thickness = .27f, .gather = .85f, .spikes = .28f},                // Wispy
    {.strands = 7, .thickness = .27f, .gather = .35f, .ragged = .15f},                // Full
    {.strands = 4, .thickness = .26f, .gather = .3f, .ragged = .45f},                 // Feathered
    {.strands = 6, .thickness = .32f, .gather = 1, .ragged = .08f, .spikes = .16f}};  // Dramatic

void Save(const Image& image, const std::filesystem::path& assets, const std::string& name) {
  image.WritePng(assets / "textures" / "client" / (name + ".png"));
}

void WriteSkin(const std::filesystem::path& assets) {
  // Painted once, since both veined versions start from this same face.
  const Image face = PaintFace();
  Save(face, assets, "face");
  Save(WithVeins(face, true), assets, "face_veins_both");
  Save(WithVeins(face, false), assets, "face_veins_right");
}

void WriteEyes(const std::filesystem::path& assets) {
  for (const auto& [name, iris] : AllEyes()) {
    // The icon is made from the same painted eye as the texture, so the two match.
    const Image eye = PaintEye(iris);
    Save(eye, assets, "eye_" + name);
    EyeIcon(eye).WritePng(assets / "icons" / "eyes" / (name + ".png"));
  }
  for (const BrowStyle& style : kBrows) Save(PaintBrow(style), assets, fmt::format("brow_{}", style.name));
  for (size_t i = 0; i < std::size(kLashStyles); ++i)
    Save(PaintLashes(kLashStyles[i]), assets, fmt::format("lashes_{}", i + 1));
}

void WriteHairTextures(const std::filesystem::path& assets) {
  Save(PaintStrands(), assets, "strands");
  Save(PaintPlait(), assets, "plait");
  Save(PaintHairline(), assets, "hairline");
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  const art::Job jobs[] = {art::WriteClient, art::WriteSkin, art::WriteEyes, art::WriteHairTextures, art::WriteProps};
  return art::RunJobs(argc, argv, jobs);
}
