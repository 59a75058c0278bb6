#include "art/anatomy/head.h"
#include "art/anatomy/shaping.h"
#include "art/kit/program.h"
#include "art/make_up/designs.h"
#include "art/make_up/marks.h"
#include "art/make_up/swatches.h"

namespace art {
namespace {

constexpr int kTexels = 1024;

struct Family {
  std::string name;
  std::vector<Design> (*designs)();
  float lowest, highest;  ///< Millimetres: the band of the face outside which its textures are clear.
  View icon;
};

constexpr View kEye{{43, 4}, 68};
const Family kFamilies[] = {
    {"eyeshadow", EyelidShades, -20, 30, kEye},      {"inner", InnerShades, -20, 20, {{34, 0}, 54}},
    {"eyeliner", Eyeliners, -25, 25, kEye},          {"lipstick", Lipsticks, -72, -48, {{0, -59}, 54}},
    {"glitter", Glitters, -45, 40, {{50, -14}, 50}},
};

Image FaceTexture(const Family& family, const Pattern& pattern) {
  constexpr float kUnseen = 1.5f / 255;
  return Image(kTexels, kTexels).Fill([&](vec2 uv) {
    const vec2 mm = ChartAtUv(uv) / kMm;
    const Color color = mm.y < family.lowest || mm.y > family.highest ? Color(0) : pattern(mm);
    return color.a < kUnseen ? Color(0) : color;
  });
}

void WriteLooks(const std::filesystem::path& assets) {
  for (const Family& family : kFamilies) {
    const auto file = [&](const char* folder, const std::string& name) {
      return assets / folder / "looks" / (family.name + "_" + name + ".png");
    };
    for (Design& design : family.designs()) {
      FaceTexture(family, design.pattern).WritePng(file("textures", design.name));
      if (design.tints.empty()) design.tints = {{design.name, kWhite}};
      for (const auto& [name, color] : design.tints)
        Swatch(design.pattern, color, family.icon).WritePng(file("icons", name));
    }
  }
}

/// For reminders and requests, which tell a liner by its colour alone.
void WriteStencils(const std::filesystem::path& assets) {
  Swatch([](vec2) { return Color(0); }, kWhite, kEye).WritePng(assets / "icons/looks/bare_eye.png");
  Stencil(Eyeliners()[1].pattern, kEye).WritePng(assets / "icons/looks/eyeliner_stencil.png");
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  const art::Job jobs[] = {art::WriteLooks, art::WriteStencils, art::WriteGuides, art::WriteLinerPath};
  return art::RunJobs(argc, argv, jobs);
}
