/*
 * Writes the make-up assets: face textures, icons, icon layers and stencils, plus the guide
 * models. A table of families supplies the designs, the band of the face they may paint and the
 * view for their icons. The jobs walk that table, turn each pattern into images and name the files
 * after the family and the design or tint.
 */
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
  bool isLayer = false;  ///< Whether it can lie over the icon of an eyelid shade.
};

// Spans x from 9 to 77 and y from -30 to 38. Layers, stencils and eyelid icons share it, so they
// line up when stacked.
constexpr View kEye{{43, 4}, 68};
const Family kFamilies[] = {
    {"eyeshadow", EyelidShades, -20, 30, kEye},
    {"inner", InnerShades, -20, 20, {{34, 0}, 54}},
    {"eyeliner", Eyeliners, -25, 25, kEye, true},
    {"lipstick", Lipsticks, -72, -48, {{0, -59}, 54}},
    {"glitter", Glitters, -45, 40, {{50, -17}, 38}, true},
};

Image FaceTexture(const Family& family, const Pattern& pattern) {
  // Cover too faint to matter becomes fully clear, colour included.
  constexpr float kUnseen = 1.5f / 255;
  return Image(kTexels, kTexels).Fill([&](vec2 uv) {
    const vec2 mm = ChartAtUv(uv) / kMm;
    // The pattern is not even called outside the band, so a design that paints past it is cut off
    // in a straight line.
    const Color color = mm.y < family.lowest || mm.y > family.highest ? Color(0) : pattern(mm);
    return color.a < kUnseen ? Color(0) : color;
  });
}

void WriteLooks(const std::filesystem::path& assets) {
  for (const Family& family : kFamilies) {
    const auto file = [&](const char* folder, const std::string& name) {
      // The family comes first because names repeat: there is a gold inner shade, a gold lipstick
      // and a gold glitter.
      return assets / folder / "looks" / (family.name + "_" + name + ".png");
    };
    for (Design& design : family.designs()) {
      FaceTexture(family, design.pattern).WritePng(file("textures", design.name));
      // Gives a design without tints a single icon under its own name. A tinted one gets one plain
      // texture but an icon for each tint: lipstick_cream in the textures, lipstick_ruby among the
      // icons.
      if (design.tints.empty()) design.tints = {{design.name, kWhite}};
      for (const auto& [name, color] : design.tints)
        Swatch(design.pattern, color, family.icon).WritePng(file("icons", name));
    }
  }
}

/// A battle lays its looks on the face as they stand, and builds their icons from layers.
void WriteBattleLooks(const std::filesystem::path& assets) {
  for (const Family& family : kFamilies) {
    for (const Design& design : family.designs()) {
      const auto write = [&](const std::string& name, const Pattern& pattern) {
        // Looks without tints already have their finished texture from WriteLooks.
        if (!design.tints.empty()) FaceTexture(family, pattern).WritePng(assets / "textures/battle" / name);
        // Uses the eye's view and not the family's own, since the layer must fit over an eyelid
        // icon.
        if (family.isLayer) Layer(pattern, kEye).WritePng(assets / "icons/looks/layers" / name);
      };
      if (design.tints.empty()) write(family.name + "_" + design.name + ".png", design.pattern);
      for (const Design::Tint& tint : design.tints) {
        write(family.name + "_" + tint.name + ".png", [&](vec2 mm) { return design.pattern(mm) * tint.color; });
      }
    }
  }
}

/// For reminders and requests, which tell a liner by its colour alone.
void WriteStencils(const std::filesystem::path& assets) {
  Swatch([](vec2) { return Color(0); }, kWhite, kEye).WritePng(assets / "icons/looks/bare_eye.png");
  // Takes its shape from the second liner, so the order of that list matters here.
  Stencil(Eyeliners()[1].pattern, kEye).WritePng(assets / "icons/looks/eyeliner_stencil.png");
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  const art::Job jobs[] = {art::WriteLooks, art::WriteBattleLooks, art::WriteStencils, art::WriteGuides,
                           art::WriteLinerPath};
  return art::RunJobs(argc, argv, jobs);
}
