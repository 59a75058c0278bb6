/*
 * Paints the eyelid shades and the accents for the inner corner. Both painters turn the point into
 * eye coordinates, mix the colour first and then set the alpha from a product of fades. Paint
 * beside or below the eye is glazed on after that, since setting the alpha would wipe out its
 * cover. The design lists bind colours to these painters, which gives patterns that need nothing
 * else.
 */
#include "art/anatomy/shaping.h"
#include "art/make_up/designs.h"

namespace art {
namespace {

struct Shade {
  Spline<Color> lid;  ///< From the inner corner out.
  Color depth;        ///< In the outer corner and along the lashes.
  Color haze;         ///< What it blends out through, above the crease.
  Color shimmer;      ///< Its alpha says how much.
};

/// Leaves the dark roots of the lashes in sight.
float ClearOfLashes(const EyePoint& p) {
  // 0 between the corners and 1 past them. Over the eye, paint starts .5 mm above the lash line
  // and is full at 2 mm. Beyond the corners it may start 1.2 mm below that line.
  const float beyondCorners = Smoothstep(.5f, .56f, std::abs(p.along - .51f));
  return mix(Smoothstep(.5f, 2, p.above), Smoothstep(-1.2f, 1.4f, p.above), beyondCorners);
}

Color PaintShade(const Shade& shade, vec2 mm) {
  const EyePoint p(mm);
  // `height` runs from 0 at the lash line to 1 at the top of the shade. The floor of 1 mm keeps
  // the division sound where the top comes down to the lash line or below it.
  const float top = ShadeTop(p.along), height = p.above / std::max(top - WingLine(p.mm.x), 1.f);
  const float cloud = Noise(vec3(p.mm / 3.f, 1), 2);
  // Adding some height makes the dark corner lean inward as it rises. The lid's colours slant in
  // the same way.
  const float outer = Smoothstep(.55f, 1.02f, p.along + .1f * height);

  Color color = shade.lid(p.along + .1f * (height - .3f) + .015f * cloud);
  color = mix(color, shade.depth, .8f * outer * Smoothstep(.95f, .45f, height));
  color = mix(color, shade.depth, .42f * Bell(height - .63f, .15f) * Smoothstep(.05f, .7f, p.along));
  color = mix(color, shade.depth, .5f * Bell(p.above, 3));
  // Comes after the depth, so that the crease and the outer corner also melt into the haze at the
  // top.
  color = mix(color, shade.haze, Smoothstep(.62f, .92f, height));
  const float sheen = Spot({p.along, height}, {.43f, .3f}, {.2f, .26f}) * shade.shimmer.a;
  color = mix(color, shade.shimmer, sheen * (.6f + .08f * cloud));
  // The root spreads the sparkle wider than the sheen: a sheen of .25 still lets half through.
  // Without shimmer there are no specks either.
  color = mix(color, kWhite, Specks(mm, .36f, .32f) * std::sqrt(sheen) * .8f);
  // The mixing above also blended the alphas, the shimmer's among them, so the alpha is set afresh
  // here. It fades over the top 10 mm and past both corners.
  color.a = .93f * Smoothstep(0, 10, top - p.mm.y + .4f * cloud) * Smoothstep(-.12f, .14f, p.along) *
            Smoothstep(1.19f, .97f, p.along) * ClearOfLashes(p);

  // A soft smudge below the lashes, strongest toward the outer part of the eye.
  const float underEye = Smoothstep(.15f, .7f, p.along) * Smoothstep(1.12f, .98f, p.along);
  Glaze(color, mix(shade.lid(.7f), shade.depth, .45f),
        .7f * underEye * Bell(p.above + 1.2f, 2.6f) * Smoothstep(.2f, -.9f, p.above));
  return color;
}

enum class Accent {
  Glow,       ///< Soft, around the inner corner.
  CutCrease,  ///< A clean arc over the inner corner.
  Foil,       ///< Flakes that thin out toward the middle.
};

Color PaintAccent(Accent accent, Color light, Color deep, vec2 mm) {
  const EyePoint p(mm);
  // Only as far as the small brush reaches from the inner corner, so that the finish only fills in what it began.
  const float dome = 13 * std::sqrt(std::max(0.f, 1 - Sq((p.along - .4f) / .5f)));
  // `fade` is full up to .2 along the eye and gone at .5. `soft` is full 5 mm inside the dome and
  // gone 2 mm above it.
  const float fade = Smoothstep(.5f, .2f, p.along), soft = Smoothstep(2, -5, p.above - dome);
  float cover = .8f * soft * Smoothstep(.42f, .05f, p.along);
  // Swaps the soft edge for one only .7 mm wide.
  if (accent == Accent::CutCrease) cover = .88f * fade * Smoothstep(.35f, -.35f, p.above - dome);
  if (accent == Accent::Foil) {
    const float flakes = .5f + .5f * Noise(vec3(mm * 1.9f, 4), 2);
    cover =
        std::max(.8f * cover, Smoothstep(-.06f, .06f, fade * soft * .72f - flakes) * Smoothstep(0, .2f, fade * soft));
  }
  Color color = mix(deep, light, Spot({p.along, p.above}, {.2f, 5}, {.16f, 5}) + .12f * Noise(vec3(mm * 1.6f, 2)));
  color.a = cover * Smoothstep(-.08f, .02f, p.along) * ClearOfLashes(p);

  // These two lie at the inner corner and just below the lash line, where ClearOfLashes would hold
  // most of their cover back.
  const float corner = .9f * Spot(p.mm, {14.6f, -5.4f}, {2.2f, 2.8f});
  const float under = Bell(p.above + 1.7f, 1.3f) * Smoothstep(.34f, .05f, p.along) * Smoothstep(-.1f, 0, p.along);
  Glaze(color, mix(deep, light, .7f), .9f * std::max(corner, under));
  // Whitens the colour but keeps the alpha, so specks show only where the accent does. Seed 1 sets
  // them apart from those of the shades, which use seed 0.
  return {mix(vec3(color), vec3(1), .9f * Specks(mm, .38f, .3f, 1)), color.a};
}

// The shade moves into the pattern, which then owns it.
Design ShadeDesign(const char* name, Shade shade) { return {name, std::bind_front(PaintShade, std::move(shade))}; }

Design AccentDesign(const char* name, Accent accent, uint32_t light, uint32_t deep) {
  return {name, std::bind_front(PaintAccent, accent, Hex(light), Hex(deep))};
}

}  // namespace

// A y on the chart, not a height over the lid, so PaintShade subtracts the lash line from it.
float ShadeTop(float along) {
  static const Profile top(
      {{-.15f, 0}, {0, 11}, {.15f, 18}, {.4f, 23}, {.7f, 24}, {.95f, 22}, {1.1f, 19}, {1.25f, 16}});
  return top(along);
}

// The colours go in the order of the struct: lid, depth, haze, shimmer. A lid may have more than
// three stops, as sunset and rainbow do.
std::vector<Design> EyelidShades() {
  return {
      ShadeDesign("rose",
                  {{Hex(0xFFB8CC), Hex(0xF77FA8), Hex(0xD8447E)}, Hex(0x92224F), Hex(0xF0809C), Hex(0xFFE2E8, .8f)}),
      ShadeDesign("violet",
                  {{Hex(0xE2B8FA), Hex(0xAE6CE6), Hex(0x7836B8)}, Hex(0x421A70), Hex(0xCC74C8), Hex(0xF4DEFF, .8f)}),
      ShadeDesign("bronze",
                  {{Hex(0xFAD08C), Hex(0xE29A44), Hex(0xA85C2C)}, Hex(0x542A1A), Hex(0xC87448), Hex(0xFFEDB4)}),
      ShadeDesign("ocean",
                  {{Hex(0x9CF0EC), Hex(0x38B0EC), Hex(0x2862D0)}, Hex(0x182878), Hex(0x7C8CE4), Hex(0xD4FAFF, .8f)}),
      ShadeDesign("peach",
                  {{Hex(0xFFD4A8), Hex(0xFF9E74), Hex(0xF2685A)}, Hex(0xB43C3C), Hex(0xFA8C78), Hex(0xFFE8C8, .35f)}),
      ShadeDesign("emerald",
                  {{Hex(0xDCEC8C), Hex(0x3CC088), Hex(0x128068)}, Hex(0x0A443E), Hex(0x88A45C), Hex(0xE8FFC0)}),
      ShadeDesign("smoky",
                  {{Hex(0xC4BCCC), Hex(0x706880), Hex(0x38303F)}, Hex(0x1A141F), Hex(0x7C5860), Hex(0xE8E8F8, .7f)}),
      ShadeDesign("sunset", {{Hex(0xFFE454), Hex(0xFF9838), Hex(0xF43C78), Hex(0xB028A0)},
                             Hex(0x701C80),
                             Hex(0xF4588C),
                             Hex(0xFFE8A0, .4f)}),
      ShadeDesign(
          "galaxy",
          {{Hex(0x58D8F0), Hex(0x4840D0), Hex(0x8828B8), Hex(0x301868)}, Hex(0x160C40), Hex(0xD048B0), Hex(0x9C84FF)}),
      ShadeDesign("rainbow",
                  {{Hex(0xFF6C9C), Hex(0xFF9C58), Hex(0xFFE45C), Hex(0x58DC94), Hex(0x40B0F8), Hex(0x8C68F0)},
                   Hex(0x8060E0),
                   Hex(0xF498D0),
                   Hex(0xFFFFFF, .25f)}),
  };
}

std::vector<Design> InnerShades() {
  return {
      AccentDesign("pearl", Accent::Glow, 0xFFF8F4, 0xEED0D8),
      AccentDesign("gold", Accent::Foil, 0xFFE0A0, 0xDE9E3C),
      AccentDesign("candy", Accent::CutCrease, 0xFFD4EA, 0xFF84BE),
      AccentDesign("ice", Accent::CutCrease, 0xE4FAFF, 0x8CD4FA),
      AccentDesign("mint", Accent::Glow, 0xD4FFE8, 0x64E8BC),
      AccentDesign("lilac", Accent::Foil, 0xF4E4FF, 0xBC94FA),
  };
}

}  // namespace art
