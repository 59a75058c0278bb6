/*
 * Paints lipstick as a pattern over the chart of the face, from a finish that holds its colours,
 * wetness and flakes. The colour is mixed first, then shaded, flecked and given its glints, and
 * the alpha comes last from the distance to the border of the lips. Each design binds its own
 * finish to the one painting function.
 */
#include "art/anatomy/features.h"
#include "art/anatomy/shaping.h"
#include "art/make_up/designs.h"

namespace art {
namespace {

struct Finish {
  Color border;
  Color heart;  ///< Where the lips meet.
  float wetness = 0;
  Color flakes = Color(0);  ///< Its alpha is their share.
};

Color PaintLips(const Finish& finish, vec2 mm) {
  // A little over the border, or the lips' own colour would show around the lipstick.
  constexpr float kOverdraw = .45f;
  const float inside = InsideLips(mm * kMm) / kMm + kOverdraw, above = mm.y - MouthLine(mm.x * kMm) / kMm;
  // The noise changes about seven times faster across than along, which makes upright streaks.
  // They fan out slightly away from the mouth line.
  const float grain = Noise({mm.x * 1.1f * (1 - .012f * std::abs(above)), above * .16f, 3}, 2);

  Color color = mix(finish.border, finish.heart, Saturate(1.25f * Spot({mm.x, above}, {0, -.8f}, {15, 5.6f})));
  float light = mix(.8f, .95f, Smoothstep(0, 2.4f, inside)) + .03f * grain * (1 - finish.wetness);
  light += .07f * Spot({mm.x, above}, {0, -4.8f}, {12, 2.6f}) - (above > 0 ? .05f : 0);
  // Together these darken the mouth line itself to about .72 * .38 = .27 of its light.
  light *= (1 - .28f * Bell(above, 1.9f)) * (1 - .62f * Bell(above, .5f));
  color = Shade(color, light);

  // Keeps flakes out of the dark line between the lips.
  const float lit = Smoothstep(.6f, 2, std::abs(above));
  color = mix(color, finish.flakes, Specks(mm, .33f, finish.flakes.a, 2) * lit);
  const float glint = Spot({mm.x + .9f * grain, above}, {-4.5f, -4}, {6, 1.15f}) +
                      .8f * Spot({mm.x + grain, above}, {7.5f, -4.1f}, {2.4f, .9f}) +
                      .65f * Spot({std::abs(mm.x) + grain, above + .12f * std::abs(mm.x)}, {6, 5.3f}, {3.4f, .8f});
  // A sharp core on a soft halo, at most .75 white. A wetness of 0 gives no glint.
  color = mix(color, kWhite, finish.wetness * (.55f * Smoothstep(.35f, .7f, glint) + .2f * Saturate(glint)));
  // Replaces whatever alpha the mixing left. With the overdraw, cover is half at .45 mm outside
  // the border and ends at .63 mm.
  return {vec3(color), Smoothstep(-.18f, .18f, inside)};
}

// The pattern keeps its own copy of the finish.
Pattern Lips(Finish finish) { return std::bind_front(PaintLips, finish); }

}  // namespace

std::vector<Design> Lipsticks() {
  return {
      {"cream",
       Lips({kWhite, kWhite}),
       {{"ruby", Hex(0xE0143C)}, {"nude", Hex(0xD4806C)}, {"fuchsia", Hex(0xF42C9C)}, {"wine", Hex(0x861440)}}},
      {"bubblegum", Lips({Hex(0xFF4C9E), Hex(0xFF88C4), 1})},
      {"coral", Lips({Hex(0xFF5C48), Hex(0xFF8C68), .9f})},
      {"cherry", Lips({Hex(0x700A2C), Hex(0xFF2848), 1})},
      {"orchid", Lips({Hex(0x6C28B8), Hex(0xE868D8), .6f})},
      {"gold", Lips({Hex(0xC06838), Hex(0xFFC860), .6f, Hex(0xFFF4C0, .7f)})},
      {"starlight", Lips({Hex(0xC01878), Hex(0xF858B0), .4f, Hex(0xFFE4F8, .75f)})},
  };
}

}  // namespace art
