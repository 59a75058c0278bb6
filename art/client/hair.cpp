/*
 * Hair is described by a Flow, a surface running from root to tip, which Between spans over guides
 * and Around wraps about a path. Locks turns the flow to face outward, lays a dark sheet just
 * beneath it and covers that with overlapping locks, each shaped and lit by Lock. Light is worked
 * out here, per vertex, from the flow's tangent and normal; the Paint functions supply strands,
 * plaiting and a fading edge as textures. ScalpCap and HairlineFringe cover the skull itself.
 */
#include "art/client/hair.h"

#include "art/anatomy/head.h"
#include "art/anatomy/shaping.h"
#include "art/kit/shapes.h"
#include "art/kit/solid.h"

namespace art {
namespace {

constexpr int kLockColumns = 4;
constexpr float kLinedUpTo = .05f;  ///< Higher up, the skull hides the inside of the hair.
constexpr float kLockOverlap = 1.55f;
constexpr float kStrandsPerLock = .22f;  ///< The share of the texture's width that one lock shows.

/// Half way between the salon's key light and the camera.
const vec3 kHalfway = glm::normalize(vec3(-.1f, .42f, -1));

vec3 FlowNormal(const Flow& flow, float across, float along) {
  constexpr float kStep = .012f;
  // Keeps both samples along the strand inside 0 to 1 and away from the ends, where guides may run
  // together.
  along = glm::clamp(along, .03f, .96f);
  const vec3 normal = glm::cross(flow(Saturate(across + kStep), along) - flow(Saturate(across - kStep), along),
                                 flow(across, along + kStep) - flow(across, along - kStep));
  // Where the flow has no width the cross product vanishes, and normalizing it would not give a
  // number.
  return normal == vec3(0) ? kUp : glm::normalize(normal);
}

/// Hair shines where it runs square to the light, in a band across the strands.
Color Lit(const HairColor& color, float along, vec3 tangent, vec3 normal, float shift) {
  // The shift tips the tangent toward the normal, which slides the shine up or down the strand.
  // Zero means square to the light, where both bells below peak: a narrow bright one and a wide
  // faint one.
  const float square = glm::dot(glm::normalize(tangent + normal * shift), kHalfway);
  const float facing = Smoothstep(-.15f, .55f, glm::dot(normal, kHalfway)) * Smoothstep(0, .1f, along);
  const Color dyed = mix(color.root, color.tip, Smoothstep(0, .75f, along));
  return mix(dyed, color.sheen, facing * (.62f * Bell(square, .17f) + .16f * Bell(square, .5f)));
}

/// Shadow deepens a colour of hair as it darkens it; a plain grey would turn blonde to olive.
Color Deepen(Color color, float light) {
  // Dividing by the largest channel leaves that one at 1, so the power lowers the others alone. At
  // light .5 the exponent is 1.1, and (.8, .4, .2) becomes about (.4, .093, .022) where plain
  // scaling gives (.4, .2, .1). The colour needs one channel above zero.
  const vec3 hue = vec3(color) / std::max({color.r, color.g, color.b});
  return {vec3(color) * glm::pow(hue, vec3(2.2f * Saturate(1 - light))) * light, 1};
}

/// Little light reaches the hair behind the neck.
float Shelter(vec3 p) {
  return 1 - .5f * Smoothstep(.105f, .05f, std::abs(p.x)) * Smoothstep(0, -.05f, p.y) * Smoothstep(-.015f, .03f, p.z);
}

Mesh Lock(const Flow& flow, const HairColor& color, const LockStyle& style, int index) {
  // Seeded by index and count, so a hairdo comes out the same each time. The draws below are taken
  // in order: adding or moving one changes every lock.
  Random random(index * 31 + style.count);
  const float middle = (index + random.Range(.35f, .65f)) / style.count;
  const float width = kLockOverlap * random.Range(.85f, 1.2f) / style.count;
  const float length = 1 - style.ragged * random.Range(), stray = style.stray * random.Range(-1, 1) / style.count;
  const float height = style.height * kMm * random.Range(.6f, 1.4f), swell = random.Range(0, kTau);
  const float brightness = random.Range(.9f, 1.08f), shift = random.Range(-.1f, .1f),
              strands = random.Range(0, 1 - kStrandsPerLock);
  const auto place = [&](float u, float v) {
    // With point .22 a lock keeps its full width up to v = .78, has 76 percent at .89 and 4
    // percent at the tip. Tied hair, with point 0, skips the division.
    const float taper = style.point > 0 ? 1 - .96f * Sq(Saturate(1 - (1 - v) / style.point)) : 1;
    // The stray grows with the square of v, so roots stay in place.
    return vec2(Saturate(middle + (u - .5f) * width * taper + stray * v * v), v * length);
  };
  // The back of her head is seen only in passing, and the locks that frame her face from close by.
  const vec3 upper = flow(middle, .3f), halfway = flow(middle, .5f);
  // Judged at two places along the middle, so that a lock which starts behind but swings forward
  // keeps its detail. With 22 steps, a lock at the back gets 14 and a framing one 44.
  const bool behind = upper.z > .05f && halfway.z > .05f && std::abs(halfway.x) < .095f;
  const bool framing = style.lined && (index < 3 || index >= style.count - 3) && upper.z < 0;
  Mesh lock = Grid(behind ? 2 : kLockColumns,
                   behind    ? style.steps * 2 / 3
                   : framing ? style.steps * 2
                             : style.steps,
                   [&](float u, float v) {
                     const vec2 at = place(u, v);
                     // Highest along the middle of the lock and .15 at its sides, with a slow
                     // swell along it that differs from lock to lock.
                     const float arch = (1 - Sq(2 * u - 1)) * (1 + .35f * std::sin(v * 7 + swell)) + .15f;
                     return flow(at.x, at.y) + FlowNormal(flow, at.x, at.y) * height * arch *
                                                   Smoothstep(-.03f, .14f, v) * mix(1.f, .4f, Smoothstep(.85f, 1, v));
                   });
  // The uv still holds the grid's u and v here; the last line of the loop replaces it, so nothing
  // that needs them may come after.
  for (Vertex& vertex : lock.vertices) {
    const vec2 at = place(vertex.uv.x, vertex.uv.y);
    const vec3 normal = FlowNormal(flow, at.x, at.y);
    // The tiny addend keeps normalize from a zero vector.
    const vec3 tangent = glm::normalize(flow(at.x, Saturate(at.y + .02f)) - flow(at.x, Saturate(at.y - .02f)) + 1e-7f);
    const float crest = 1 - Sq(2 * vertex.uv.x - 1);
    // The hash gives each column its own shift, which breaks the edge of the shine into strands.
    const Color lit = Lit(color, at.y, tangent, normal, shift + .12f * (Hash(index, vertex.uv.x * kLockColumns) - .5f));
    vertex.color = Deepen(mix(mix(color.root, lit, .45f), lit, crest),
                          brightness * (.86f + .14f * crest) * Shelter(vertex.position));
    // More than half from the flow, so that neighbouring locks shade as one head of hair and still
    // show some roundness.
    vertex.normal = glm::normalize(mix(normal, vertex.normal, .45f));
    // The offset is at most 1 - kStrandsPerLock, so a lock stays within the texture's width.
    vertex.uv = {strands + vertex.uv.x * kStrandsPerLock, at.y};
  }
  return lock;
}

}  // namespace

vec3 Bearing(float azimuth, float elevation) {
  // Azimuth 0 at level gives (0, 0, -1), the way her nose points; azimuth 90 gives (1, 0, 0), her
  // left.
  const vec2 round = OnCircle(glm::radians(azimuth)), up = OnCircle(glm::radians(elevation));
  return {round.y * up.x, up.y, -round.x * up.x};
}

vec3 OverScalp(vec3 direction, float lift) { return SkullPoint(direction) + glm::normalize(direction) * lift * kMm; }

float Hairline(float azimuth) {
  // The entry at -20 mirrors the one at 20, so the curve is level at the forehead's middle and
  // taking the absolute azimuth makes no kink there.
  static const Profile line({{-20, 43},
                             {0, 45},
                             {20, 43},
                             {42, 35.5f},
                             {58, 24},
                             {70, 10},
                             {80, 2},
                             {92, 6},
                             {106, -4},
                             {125, -24},
                             {150, -33},
                             {180, -35}});
  return line(std::abs(azimuth));
}

Flow Between(std::vector<Spline<vec3>> guides) {
  return [guides = std::move(guides)](float across, float along) {
    std::vector<vec3> level;
    for (const Spline<vec3>& guide : guides) level.push_back(guide(along));
    // A second spline is laid across the guides' points at this level, so the order of the guides
    // is the order of across. The point serves as its own direction from the middle of the head,
    // and one that falls below 1 mm off the skull is moved out to it along that ray.
    const vec3 point = Spline<vec3>(level)(across), skull = OverScalp(point, 1);
    return glm::length(point) < glm::length(skull) ? skull : point;
  };
}

Flow Around(Spline<vec3> path, Spline<float> radius, float turns) {
  return [=](float across, float along) {
    // Samples reach .02 beyond both ends, so the path must accept such values.
    const vec3 tangent = glm::normalize(path(along + .02f) - path(along - .02f));
    // The ring is anchored to the plane in which the path bends, which keeps it from twisting
    // along the way. A straight path has no such plane, and the tiny kRight takes over.
    const vec3 first =
        glm::normalize(glm::cross(tangent, glm::cross(path(1) - path(0), path(.4f) - path(0)) + kRight * 1e-6f));
    const vec2 round = OnCircle(kTau * (across + turns * along));
    return path(along) + (first * round.x + glm::cross(tangent, first) * round.y) * radius(along) * kMm;
  };
}

Mesh Locks(const Flow& given, const HairColor& color, const LockStyle& style, vec3 inside) {
  // The normal's sign depends on the order in which a flow runs across. Four samples vote on
  // whether it points away from `inside`; if not, across is reversed, which flips it everywhere.
  float outward = 0;
  for (const float across : {.125f, .375f, .625f, .875f}) {
    outward += glm::dot(FlowNormal(given, across, .4f), glm::normalize(given(across, .4f) - inside));
  }
  // Refers to `given` and `outward`, so it must not outlive this call.
  const Flow flow = [&](float across, float along) { return given(outward > 0 ? across : 1 - across, along); };
  // A dark sheet under the locks closes the gaps between them.
  const float length = 1 - style.ragged * .6f - style.point * .45f;
  Mesh mesh = Grid(std::max(style.count * 2 / 3, 4), style.steps * 2 / 3,
                   [&](float u, float v) { return flow(u, v * length) - FlowNormal(flow, u, v * length) * .0015f; });
  mesh.Paint([&](const Vertex& vertex) {
    return Deepen(mix(color.root, color.tip, .5f * vertex.uv.y), .82f * Shelter(vertex.position));
  });
  if (style.lined) {
    // The same sheet turned to face inward, copied before any locks are added so that they are not
    // doubled.
    Mesh lining = Mesh(mesh).Flip();
    Trim(lining, [](vec3 p) { return p.y - kLinedUpTo; });
    mesh.Append(lining);
  }
  for (int i = 0; i < style.count; ++i) mesh.Append(Lock(flow, color, style, i));
  return mesh;
}

Mesh Strand(Mesh swept, const HairColor& color, float brightness) {
  return swept.Paint([&](const Vertex& vertex) {
    // The seventh power narrows the shine to where the normal nearly meets kHalfway.
    const float shine = std::pow(Saturate(glm::dot(vertex.normal, kHalfway)), 7.f);
    const Color dyed = mix(color.root, color.tip, Smoothstep(0, .8f, vertex.uv.y));
    return Deepen(mix(dyed, color.sheen, .5f * shine), brightness * Shelter(vertex.position));
  });
}

Mesh ScalpCap(const HairColor& color) {
  return Grid(36, 7,
              [](float u, float v) {
                const float azimuth = mix(-180.f, 180.f, u);
                // From the crown down to 2.5 degrees above the hairline. The last row drops from 2
                // mm to .6 mm, which closes the cap's edge against the skin.
                return OverScalp(azimuth, mix(90.f, Hairline(azimuth) + 2.5f, v), v == 1 ? .6f : 2);
              })
      .Paint(Deepen(color.root, .9f));
}

Mesh HairlineFringe(const HairColor& color) {
  Mesh half = Grid(26, 3, [](float u, float v) {
    const float azimuth = 88 * u;
    // Starts 4 degrees above the hairline, under the cap's lower edge at 2.5, and ends 4.5 below
    // it. The half covers 0 to 88 degrees and is mirrored for the other side.
    return OverScalp(azimuth, Hairline(azimuth) + mix(4.f, -4.5f, v), 1);
  });
  // Keeps clear of the texture's borders, where filtering could bring in the opposite edge.
  for (Vertex& vertex : half.vertices) vertex.uv = mix(vec2(.03f), vec2(.97f), vertex.uv);
  return half.Paint(Deepen(color.root, .9f)).AddMirrorX();
}

Image PaintStrands() {
  return Image(512, 128).Fill([](vec2 uv) {
    // The noise changes far faster across than along, which draws it out into strands.
    const float streaks = .6f * Noise({uv.x * 130, uv.y * 3.5f, 0}) + .5f * Noise({uv.x * 42, uv.y * 2, 4});
    // Unequal powers tint the dark streaks warm: .8 becomes about (.83, .79, .77).
    return Color(glm::pow(vec3(Saturate(.92f + .19f * streaks)), {.85f, 1.05f, 1.15f}), 1);
  });
}

Image PaintPlait() {
  constexpr float kCrossings = 44;
  return Image(32, 1024).Fill([](vec2 uv) {
    const float side = glm::fract(uv.x * 2) - .5f;
    // Each half's lobes slant away from its middle, and one half is set off by half a crossing so
    // that they interlock. A whole number of crossings lets the image repeat along the plait.
    const float lobe = glm::fract(uv.y * kCrossings + 1.6f * std::abs(side) + (side > 0 ? .5f : 0));
    return Color(vec3(.5f + .5f * std::sqrt(std::sin(kPi * lobe) + 1e-4f)), 1);
  });
}

Image PaintHairline() {
  return Image(512, 64).Fill([](vec2 uv) {
    const float hairs = Noise({(uv.x + .05f * uv.y * std::sin(uv.x * kPi)) * 150, uv.y * 1.5f, 0}, 2);
    // Two layers, the stronger of which counts: ragged hairs that end around .72, and a faint wash
    // up to .9 that softens the gaps between them. White leaves the hair's colour to the vertices.
    return Color(vec3(1), std::max(Smoothstep(.72f, .22f, uv.y + .17f * hairs), .3f * Smoothstep(.9f, .2f, uv.y)));
  });
}

}  // namespace art
