/*
 * Writes the models, textures and icons of the lash extensions as a list of jobs for RunJobs. Each
 * look's job draws its sketch once and saves it both flat, as the texture, and remapped, as the
 * icon.
 */
#include "art/extensions/looks.h"
#include "art/extensions/models.h"
#include "art/kit/program.h"

namespace art {
namespace {

constexpr int kIconSize = 256;
constexpr int kIconSamples = 4;

/// A strip bent as it lies on a shut lid.
Image StripIcon(const Sketch& strip) {
  constexpr vec2 kPivot(.44f, -.08f);
  constexpr float kRoots = .45f, kTips = .87f, kHalfAngle = .76f;
  return Image(kIconSize, kIconSize)
      .Fill(
          [&](vec2 uv) {
            // Polar coordinates around a pivot outside the picture: the angle gives the place
            // along the strip, and the distance runs from roots to tips. At uv (.44, .58) the
            // distance is .66, which is the middle of the strip at half the sketch's height.
            const vec2 out = uv - kPivot;
            const float along = .5f + std::atan2(out.x, out.y) / (2 * kHalfAngle);
            return strip.At({along * kStripWidth, (glm::length(out) - kRoots) / (kTips - kRoots) * Sketch::kHeight});
          },
          kIconSamples);
}

Image PieceIcon(const Sketch& piece) {
  return Image(kIconSize, kIconSize).Fill([&](vec2 uv) { return piece.At(uv * kTuftWidth); }, kIconSamples);
}

Job LookJob(const std::string& family, const Look& look, Image (*icon)(const Sketch&)) {
  // Captures copies, since the list of looks that main loops over is gone by the time the jobs
  // run.
  return [=](const std::filesystem::path& assets) {
    const Sketch sketch = look.draw();
    const std::string file = "extensions/" + family + "_" + look.name + ".png";
    sketch.Picture().WritePng(assets / "textures" / file);
    icon(sketch).WritePng(assets / "icons" / file);
  };
}

void WriteModels(const std::filesystem::path& assets) {
  WriteModel(assets, "extensions/strip_left", StripModel(Side::Left));
  WriteModel(assets, "extensions/strip_right", StripModel(Side::Right));
  WriteModel(assets, "extensions/piece", PieceModel());
  WriteModel(assets, "extensions/old", OldLashesModel());
  OldTufts().Picture().WritePng(assets / "textures" / "extensions" / "old.png");
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  std::vector<art::Job> jobs{art::WriteModels};
  for (const art::Look& look : art::StripLooks()) jobs.push_back(art::LookJob("strip", look, art::StripIcon));
  for (const art::Look& look : art::PieceLooks()) jobs.push_back(art::LookJob("piece", look, art::PieceIcon));
  return art::RunJobs(argc, argv, jobs);
}
