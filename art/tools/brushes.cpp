/*
 * Builds the tools that end in hairs, spiral bristles or comb teeth. For a paintbrush, Tuft grows
 * the locks, relights them as one mass and passes them to WithBends for the morphs, and Paintbrush
 * then fits handle, ferrule and emblem to the tuft's measurements. Lash brushes and mascaras share
 * Spiral instead, which is centred on the origin, whereas a tuft ends there and has its roots at
 * negative y. Brushes holds the names, sizes and colours.
 */
#include "art/tools/catalogue.h"
#include "art/tools/tool.h"

namespace art {
namespace {

constexpr float kGoldenAngle = 2.39996f;

/// Gives bristles that grow from `root` up to the origin the shapes they take when the tool moves each way: they trail.
Mesh WithBends(Mesh bristles, float root) {
  // The bends start from this copy because `bristles` gains a morph on each pass, and a target
  // should not carry the earlier ones.
  const Mesh straight = bristles;
  const std::pair<const char*, vec3> ways[] = {{"Right", kRight}, {"Left", -kRight}, {"Up", kUp}, {"Down", -kUp}};
  for (const auto& [name, way] : ways) {
    Mesh bent = straight;
    for (Vertex& vertex : bent.vertices) {
      // This is 0 at the root and 1 at the origin, so the ends in the ferrule stay put. With root
      // = -15, y = -7.5 gives 0.5.
      const float out = Saturate(1 - vertex.position.y / root);
      vertex.position.x *= 1 + 0.3f * way.y * out;
      // As root is negative, the shift runs against the movement. With root = -15, moving right
      // takes the tip 5.25 to the left, but the middle only 1.31, because `out` is squared.
      vertex.position += way * vec3(0.35f, 0.15f, 0) * root * out * out;
    }
    bristles.AddMorph(name, bent);
  }
  return bristles;
}

struct TuftStyle {
  float length;
  float rootRadius;
  vec2 spread;  ///< Half the width and depth of the tuft at its end.
  float dome;   ///< How much shorter the outer hairs are, as a share of the length.
  Color root;
  Color tip;
  int locks = 70;
};

Mesh Tuft(const TuftStyle& style) {
  // The root shares the end of the tuft out among the locks, and 1.9 makes them overlap. A spread
  // of 8 by 6 with 90 locks gives about 1.39.
  const float lockRadius = 1.9f * std::sqrt(style.spread.x * style.spread.y / style.locks);
  Mesh tuft;
  for (int i = 0; i < style.locks; ++i) {
    // The square root spreads the locks evenly over the unit disc, from the middle for i = 0 to
    // the rim for the last; without it they would crowd at the centre.
    const vec2 at = OnCircle(i * kGoldenAngle) * std::sqrt((i + 0.5f) / style.locks);
    // Across the width the dome counts in full, across the depth only 0.4 of it. With a dome of
    // 0.42, a lock at the side rim keeps about 58% of the length, less the random part.
    const float length = style.length * (1 - style.dome * (at.x * at.x + 0.4f * at.y * at.y) - 0.04f * Hash(i));
    const auto path = [&](float t) {
      const vec2 across = at * mix(vec2(style.rootRadius * 0.75f), style.spread, std::sin(t * 1.7f));
      return vec3(across.x, t * length - style.length, across.y);
    };
    const Spline<float> girth{lockRadius * 0.4f, lockRadius * 0.85f, lockRadius, lockRadius * 0.85f, lockRadius * 0.2f};
    tuft.Append(Sweep(path, girth, {.steps = 5, .sides = 4, .capped = false}).Paint([&](const Vertex& v) {
      return Shade(mix(style.root, style.tip, Smoothstep(0.25f, 0.85f, v.uv.y)), 0.9f + 0.1f * Hash(i, 1));
    }));
  }
  // Hairs are lit as one soft mass rather than each by itself.
  for (Vertex& v : tuft.vertices) {
    // The soft part of the normal points away from a spot 70% of the way down the tuft and
    // slightly behind it. This has to happen before WithBends, which copies these vertices into
    // its targets.
    v.normal = glm::normalize(0.3f * v.normal + glm::normalize(v.position + vec3(0, style.length * 0.7f, -1)));
  }
  return WithBends(tuft, -style.length);
}

// Everything below the hairs is measured from the tuft. With length 15 and root radius 5, the neck
// is at -28, the handle runs from -86 to -28, and the ferrule ends at -14, covering the lowest
// unit of the hairs. The emblem is set 0.2 into the handle's front.
Node Paintbrush(std::string name, const TuftStyle& tuft, const Material& ferrule, Color handle, const Outline& emblem) {
  const float neck = -tuft.length - 13;
  const float radius = tuft.rootRadius * 0.6f + 2;
  Node tool{std::move(name)};
  tool.Add(Handle(neck - 58, neck, radius, radius * 0.8f), Plastic("Handle", handle));
  tool.Add(Tuft(tuft), Soft("Bristles", kWhite));
  tool.Add(Ferrule(neck, 1 - tuft.length, radius * 0.85f, tuft.rootRadius), ferrule);
  return tool.Add(Emblem(emblem, {0, neck - 18, 0.2f - radius}), ferrule);
}

Node GlitterBrush() {
  const Outline star = Star(3.4f);
  Node tool =
      Paintbrush("glitter_brush", {17, 2.8f, {14, 1.6f}, 0.42f, kLilac, Hex(0xFFE9A8)}, Gilt("Ferrule"), kPlum, star);
  Random random(3);
  for (int i = 0; i < 12; ++i) {
    // The stars fan out about 44 degrees either side of straight up, round a centre at y = -18,
    // and lie in front of the hairs at z = -3.2.
    const vec2 at = OnCircle(kPi / 2 + (i - 5.5f) * 0.14f) * random.Range(9, 15);
    tool.Add(Panel(Star(random.Range(0.8f, 1.7f), 4, 0.3f)).Move({at.x, at.y - 18, -3.2f}),
             {.name = "Glitter", .unlit = true});
  }
  return tool;
}

/// A spiral of bristles round the y axis, centred on the origin. `radius` runs from its foot to its end.
Mesh Spiral(float length, const Spline<float>& radius, float bow = 0) {
  constexpr int kPerTurn = 11;
  // The cast cuts to whole turns before multiplying: a length of 25 gives 18 turns and 198
  // bristles.
  const int count = static_cast<int>(length * 0.75f) * kPerTurn;
  const auto axis = [=](float t) { return vec3(bow * (1 - (2 * t - 1) * (2 * t - 1)), length * (t - 0.5f), 0); };
  // The core is painted before the bristles are added, so the darker shade stays off them.
  Mesh spiral = Sweep(axis, [&](float t) { return radius(t) * 0.42f; }, {.steps = 10}).Paint(Shade(kWhite, 0.7f));
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / count;
    // Dividing by 11.3 rather than 11 sets each turn back by about 10 degrees, which keeps the
    // bristles from lining up in columns.
    const vec2 out = OnCircle(kTau * i / (kPerTurn + 0.3f)) * radius(t);
    spiral.Append(Sweep(Spline{axis(t), axis(t) + vec3(out.x, 0.3f, out.y)}, Spline{0.6f, 0.2f},
                        {.steps = 1, .sides = 4, .capped = false}));
  }
  return spiral;
}

Node LashBrush(std::string name, Color bristles, const Material& handle, const Outline& charm) {
  Node tool{std::move(name)};
  tool.Add(Handle(-72, -20, 2.7f, 1.5f).Append(Extrude(charm, 4, 1).Move(kUp * -73.0f)), handle);
  tool.Add(Spiral(20, {3.2f, 3.9f, 3.3f, 1.8f}), Soft("Bristles", bristles));
  return tool.Add(Capsule(kUp * -9.0f, kUp * -20.0f, 0.7f).Append(Ferrule(-23, -16, 1.9f, 1.5f)), Steel("Ferrule"));
}

/// The game recolours the second and the sixth material.
Node Mascara(std::string name, const Mesh& bristles, const Outline& cap, Color capColor) {
  // The third point of the outline gives the cap's width near the band, so an outline needs at
  // least three points and a meaningful x there. Band, collar and emblem all follow from it.
  const float radius = cap[2].x;
  Node tool{std::move(name)};
  // The order of these calls is what makes Band the second material and Bristles the sixth. Stem
  // has the same colour as Bristles but its own name.
  tool.Add(Turned(cap, 4), Plastic("Cap", capColor));
  tool.Add(Turned({{0, -48}, {radius + 0.4f, -48}, {radius + 0.4f, -37}, {0, -37}}), Plastic("Band", kRose));
  tool.Add(Ferrule(-37, -32, radius + 0.3f, radius - 0.6f), Gilt("Collar"));
  tool.Add(Turned({{2, -33}, {1.1f, -28}, {1.1f, -10}, {0, -10}}), Plastic("Stem", Hex(0x3B2440)));
  tool.Add(Emblem(Heart(5.5f), {0, -55, 0.1f - radius}), Gilt("Emblem"));
  tool.Add(bristles, Plastic("Bristles", Hex(0x3B2440)));
  Node& glitter = tool.AddChild("Glitter");
  Random random(5);
  for (int i = 0; i < 22; ++i) {
    // Odd stars float before the bristles, even ones just in front of the band, whose middle is at
    // y = -42.5. The zero depth of the offset keeps each group in one plane.
    const vec3 place = i % 2 ? vec3(0, 0, -4.6f) : vec3(0, -42.5f, -radius - 0.6f);
    const vec3 offset = random.InCube() * (i % 2 ? vec3(3, 10, 0) : vec3(4, 4.5f, 0));
    glitter.Add(Panel(Star(random.Range(0.6f, 1.4f), 4, 0.3f)).Move(place + offset),
                {.name = "Glitter", .unlit = true});
  }
  return tool;
}

/// A flat fork with a fine comb across its end.
Node LiftingBrush() {
  constexpr int kTeeth = 13;
  Mesh body = Sweep(Spline<vec3>{{0, -24, 0}, {2, -14, 0}, {6.2f, -5.5f, 0}}, 1.7f, {.steps = 8, .flatten = 0.6f});
  // The single prong is mirrored before the handle is added, as the handle lies on the axis and
  // would be doubled.
  body.AddMirrorX().Append(Handle(-76, -22, 3.8f, 2).Scale({1, 1, 0.55f}));
  Mesh comb = RoundedBox({17, 3, 2.6f}, 1.1f).Move(kUp * -5.0f);
  for (int i = 0; i < kTeeth; ++i) {
    // The integer division gives 6, so the teeth run from -7.5 to 7.5 with one at 0; an even count
    // would sit off centre.
    const float x = 1.25f * (i - kTeeth / 2);
    comb.Append(Sweep(Spline{vec3(x, -4, 0), vec3(x, 0, 0)}, Spline{0.48f, 0.25f}, {.steps = 1, .sides = 5}));
  }
  Node tool{"lifting_brush"};
  tool.Add(body, Plastic("Handle", kMint)).Add(comb, Plastic("Comb", kWhite));
  return tool.Add(Emblem(Heart(4.5f), {0, -40, -1.8f}), Plastic("Comb", kWhite));
}

}  // namespace

std::vector<Node> Brushes() {
  constexpr Color kSable = Hex(0x8A5A48), kIvory = Hex(0xFFF1E2);
  const Outline heart = Heart(4.6f);
  return {
      LashBrush("lash_brush_0", kRose, Plastic("Handle", kPink), Circle(3.2f, 14)),
      LashBrush("lash_brush_1", Hex(0x35B5B0), Plastic("Handle", kLilac), Heart(12)),
      LashBrush("lash_brush_2", Hex(0x9A5FE0), Gilt("Handle"), RoundCorners(Star(7.5f), 1.2f, 2, true)),
      Mascara("mascara", Spiral(24, {2.8f, 4.4f, 4.2f, 2.2f}), {{0, -76}, {5, -76}, {5.5f, -50}, {5.2f, -36}}, kPlum),
      Mascara("mascara_curved", Spiral(25, {2.6f, 3.8f, 3.4f, 1.8f}, 3), {{0, -80}, {2.5f, -80}, {6, -55}, {5.6f, -36}},
              kWhite),
      LiftingBrush(),
      Paintbrush("cleaning_brush", {15, 5, {8, 6}, 0.1f, kPink, kWhite, 90}, Steel("Ferrule"), kMint, Circle(2, 12)),
      Paintbrush("eyeshadow_brush", {15, 3.4f, {5.6f, 4}, 0.36f, kSable, kIvory}, Gilt("Ferrule"), kRose, heart),
      Paintbrush("small_eyeshadow_brush", {8.5f, 2, {2.3f, 1.8f}, 0.4f, kSable, kIvory, 36}, Gilt("Ferrule"), kLilac,
                 Heart(3.6f)),
      GlitterBrush(),
  };
}

}  // namespace art
