/*
 * Paints the square texture of an eye, texel by texel, in units where the iris has radius 1 and +y
 * is up. PaintEye lays its layers from the bottom: fibres and pupil, an optional lens print, the
 * lid's shadow, the white, and the catchlights. The order decides what covers or darkens what.
 */
#include "art/anatomy/iris.h"

#include "art/anatomy/features.h"
#include "art/anatomy/shaping.h"

namespace art {
namespace {

constexpr int kTexels = 256;
constexpr Color kSclera = Hex(0xFDFAFB);
constexpr Color kPupil = Hex(0x0D070C);
// Half the width of the soft edges, in iris radii: about 2 texels here.
constexpr float kEdge = .022f;

Color Fibres(const Iris& iris, vec2 p) {
  const float r = glm::length(p);
  // The floor avoids a division by zero at the centre. Noise sampled by direction changes fast
  // round the iris and slowly outward, which makes streaks, and a direction has no seam where an
  // angle would wrap.
  const vec2 ray = p / std::max(r, 1e-4f);
  const float fine = Noise(vec3(ray * 17.f, r * 1.6f), 2), coarse = Noise(vec3(ray * 5.f, r * 2 + 7));
  Color color = mix(iris.outer, iris.inner, .75f * Smoothstep(.72f, .45f, r + .09f * coarse + .07f * fine));
  // Light enters from above and pools on the far side of the bowl.
  const float pool = Bell(r - .66f, .2f) * Smoothstep(.1f, -.9f, ray.y - .25f * ray.x);
  color = mix(color, glm::min(Shade(iris.inner, 1.3f) + .1f, 1.f), .7f * pool);
  color = Shade(color, 1 + .26f * fine + .1f * coarse);
  color = mix(color, Shade(iris.outer, .2f), Smoothstep(.74f, .98f, r + .02f * fine));
  color = Shade(color, 1 - .35f * Smoothstep(iris.pupil + .14f, iris.pupil, r));
  // Comes last, so the pupil covers the streaks and shading above.
  return mix(color, kPupil, Smoothstep(iris.pupil + kEdge, iris.pupil - kEdge, r));
}

float Catchlights(vec2 p) {
  const auto disc = [&](vec2 centre, vec2 radii, float softness) {
    return Smoothstep(1 + softness, 1 - softness, glm::length((p - centre) / radii));
  };
  // The discs overlap and their sum can pass 1, so the caller saturates it.
  return disc({-.33f, .3f}, {.185f, .17f}, .14f) + .75f * disc({.42f, -.36f}, {.075f, .07f}, .3f) +
         .6f * disc({-.06f, .47f}, {.055f, .05f}, .35f) + .1f * disc({-.3f, .28f}, {.45f, .34f}, .6f);
}

}  // namespace

Image PaintEye(const Iris& iris) {
  return Image(kTexels, kTexels)
      .Fill(
          [&](vec2 uv) {
            // Turns v, which runs down, into +y up. The texture reaches 16 / 12.7 = 1.26 radii
            // from the centre to each side.
            const vec2 p = vec2(uv.x - .5f, .5f - uv.y) * kEyeTextureSpan / kIrisRadius;
            const float r = glm::length(p);
            Color color = Fibres(iris, p);
            // Calling an empty std::function throws, so a natural eye skips this step.
            if (iris.print) {
              const Color print = iris.print(p);
              color = mix(color, print, print.a);
            }
            // Applied before the white is mixed in, so the shadow darkens iris and print but not
            // the white.
            color = Shade(color, 1 - .5f * Smoothstep(-.1f, .85f, p.y));
            const Color white = Shade(kSclera, 1 - .16f * Smoothstep(1.2f, 1, r));
            // Covers whatever fibres or print were painted beyond radius 1.
            color = mix(color, white, Smoothstep(1 - kEdge, 1 + kEdge, r));
            return Color(mix(vec3(color), vec3(1), Saturate(Catchlights(p))), 1);
          },
          2);
}

}  // namespace art
