/*
 * Builds the face texel by texel from translucent coats, broad shading first and fine lines last.
 * PaintFace folds both halves onto one by dropping the sign of x, then passes a Texel through the
 * cheek, nose, lid and lip painters. They share its running colour and gloss, so a later coat
 * covers an earlier one and their order matters; the gloss ends up in alpha. WithVeins starts from
 * such a finished picture and multiplies soreness and veins into it.
 */
#include "art/client/skin.h"

#include "art/anatomy/features.h"
#include "art/anatomy/head.h"
#include "art/anatomy/shaping.h"

namespace art {
namespace {

constexpr int kTexels = 1024;
constexpr float kSkinGloss = .15f;
constexpr float kLipGloss = .72f;

constexpr Color kFlush = Hex(0xF8A8BE);
constexpr Color kContour = Hex(0xD6A4A0);
constexpr Color kSocket = Hex(0xCA9298);
constexpr Color kCrease = Hex(0x94605E);
constexpr Color kNostril = Hex(0x803E40);
constexpr Color kLashLine = Hex(0x2E1C22);
constexpr Color kWaterline = Hex(0xF4C4CC);
constexpr Color kLip = Hex(0xEE94B0);
constexpr Color kLipBorder = Hex(0xDC889E);
constexpr Color kLipParting = Hex(0x7A2C40);
constexpr Color kSore = Hex(0xF08C98);
constexpr Color kVein = Hex(0xB83050);

/// Layers of translucent paint over one point of the left half of the face, which is given in millimetres.
struct Texel {
  vec2 mm;
  Color color = kBareSkin;
  float gloss = kSkinGloss;

  void Glaze(Color paint, float amount) { color = mix(color, paint, Saturate(amount)); }
  void Dab(Color paint, float amount, vec2 centre, vec2 radii) { Glaze(paint, amount * Spot(mm, centre, radii)); }
  vec2 Chart() const { return mm * kMm; }
};

void PaintCheeks(Texel& t) {
  t.Dab(kFlush, .5f, {46, -28}, {20, 14});
  t.Dab(kContour, .3f, {68, -44}, {14, 17});
  t.Dab(kWhite, .7f, {0, 42}, {26, 20});
  t.Dab(kWhite, .55f, {34, -17}, {16, 5});
  t.Dab(kWhite, .6f, {0, -83}, {10, 6});
  t.Dab(kFlush, .2f, {0, -88}, {30, 12});
}

void PaintNose(Texel& t) {
  t.Dab(kContour, .3f, {10.5f, -12}, {4.5f, 17});
  t.Dab(kFlush, .36f, {0, -35}, {11, 6.5f});
  t.Dab(kWhite, .8f, {0, -15}, {2.6f, 13});
  t.Dab(kWhite, .85f, {0, -31.2f}, {2.9f, 2.3f});
  t.Dab(kContour, .6f, {0, -40.6f}, {8.5f, 2.3f});
  // Distance in units of an ellipse, 1 on its rim. The glaze peaks there and draws the groove
  // round the wing, and the two steps keep it to the outer, lower part.
  const float wing = glm::length((t.mm - vec2(7.4f, -35.4f)) / vec2(5, 4.7f));
  t.Glaze(kSocket, .55f * Bell(wing - 1, .2f) * Smoothstep(7.5f, 11.5f, t.mm.x) * Smoothstep(-30, -36, t.mm.y));
  const vec2 nostril = (t.mm - vec2(5.6f, -38.7f + .16f * (t.mm.x - 5.6f))) / vec2(2.9f, 1.25f);
  t.Glaze(kNostril, .8f * Smoothstep(1.35f, .35f, glm::length(nostril)));
  t.gloss += .2f * Spot(t.mm, {0, -30}, {6, 9});
}

void PaintUpperLid(Texel& t, float along, float above) {
  // The shadow of the socket is laid out on the open eye, where it gathers into a crease.
  const float x = t.Chart().x;
  const float seen = (Unveiled(t.Chart(), 1).y - LidLine(x) - LidTravel(x)) / kMm;
  const float inEye = Smoothstep(-.1f, .12f, along) * Smoothstep(1.14f, .9f, along);
  // In millimetres above the lid line: where the lid travels 8 mm, the crease sits at 3.6 + 1 =
  // 4.6.
  const float crease = 3.6f + .125f * LidTravel(x) / kMm;
  t.Glaze(kSocket, inEye * Bell(seen - crease, seen > crease ? 5.f : 2.2f) * (.26f + .3f * Smoothstep(.4f, 1, along)));
  t.Glaze(kCrease, .22f * Bell(seen - crease, .75f) * Smoothstep(0, .2f, along) * Smoothstep(1.02f, .8f, along));
  t.Glaze(kFlush, .25f * inEye * Bell(above, 9));
  t.Dab(kWhite, .6f, {38, 0}, {10, 6});
  t.gloss += .12f * inEye * Bell(above - 8, 8);
  // The line thickens from .65 mm near the start of the eye to 1.85 mm at .7 along, then tapers to
  // nothing at 1.06.
  const float thickness = (.65f + 1.2f * Smoothstep(0, .7f, along)) * Smoothstep(1.06f, .94f, along);
  const float lined = Smoothstep(-.025f, .03f, along) * Smoothstep(1.06f, 1.02f, along);
  t.Glaze(kCrease, .4f * lined * Bell(above, thickness + 1.3f));
  t.Glaze(kLashLine, lined * Smoothstep(thickness + .25f, thickness - .25f, above));
}

void PaintLowerLid(Texel& t, float along, float below) {
  const float inEye = Smoothstep(-.04f, .05f, along) * Smoothstep(1.06f, .98f, along);
  const float outer = Smoothstep(.1f, .85f, along);
  t.Glaze(kSocket, inEye * Bell(below, 4) * (.16f + .42f * outer));
  t.Glaze(kCrease, inEye * Bell(below - .9f, .75f) * (.4f + .5f * outer));
  t.Glaze(kWaterline, .75f * inEye * Smoothstep(.65f, .25f, below) * Smoothstep(1, .85f, along));
  t.Glaze(kLashLine, .6f * inEye * Bell(below - .7f, .5f) * Smoothstep(.45f, 1, along));
  // The lower lashes: fine strokes that lean outward more the further out they grow.
  constexpr float kLashes = 24;
  // Traces the texel back to the root of its lash. At .8 along and 2 mm below, the lean is 2.48 *
  // .017 * .5 = .021, so root is 18.7 and the texel belongs to lash 19.
  const float root = (along - (below + .12f * below * below) * .017f * (along - .3f)) * kLashes;
  const int lash = static_cast<int>(std::round(root));
  if (lash < 6 || lash >= kLashes) return;
  const float length = (1.9f + 2.4f * Smoothstep(5, 19, lash)) * (.7f + .4f * Hash(lash));
  const float width = .12f * Saturate(1.15f - below / length);
  t.Glaze(kLashLine, .72f * Smoothstep(width + .04f, width - .06f, std::abs(root - lash)) *
                         Smoothstep(.4f, .9f, below) * Smoothstep(length, length * .6f, below));
}

void PaintLids(Texel& t) {
  const float along = AlongEye(t.Chart().x), above = t.mm.y - LidLine(t.Chart().x) / kMm;
  t.Dab(kContour, .36f, {15, 9}, {7, 13});
  t.Dab(kWhite, .5f, {13.5f, -6}, {3, 3});
  // Texels on the lid line are dark from both sides, so that no pale thread shows along the edge of the upper lid.
  constexpr float kOverlap = .2f;
  // Both lids start from the same coats, so the blend below joins two complete versions of the
  // texel instead of painting one lid over the other.
  Texel upper = t;
  PaintUpperLid(upper, along, std::max(above, 0.f));
  PaintLowerLid(t, along, std::max(-above, 0.f));
  // Sharp between the corners of the eye, but up to 3.1 mm each way beyond them, where the shadows
  // of the two lids have to melt together.
  const float softness = .1f + 3 * Smoothstep(.52f, .65f, std::abs(along - .51f));
  // With softness at .1 the upper lid takes over between -.3 and -.1 mm, so the lid line itself is
  // wholly its own.
  const float share = Smoothstep(-kOverlap - softness, -kOverlap + softness, above);
  t.Glaze(upper.color, share);
  t.gloss = mix(t.gloss, upper.gloss, share);
}

// `x` keeps its sign while `t` is mirrored. Only the grain uses it, so the creases of the lips
// differ from side to side.
void PaintLips(Texel& t, float x) {
  const float above = t.mm.y - MouthLine(t.Chart().x) / kMm, inside = InsideLips(t.Chart()) / kMm;
  const float corner = kMouthHalfWidth / kMm;
  t.Dab(kContour, .5f, {0, -70.3f}, {11, 2.6f});
  t.Dab(kContour, .2f, {0, -47.5f}, {2.2f, 3.4f});
  t.Glaze(kWhite, .6f * Bell(inside + .7f, .7f) * Smoothstep(2, 5, above) * Bell(t.mm.x, 10));
  t.Dab(kSocket, .5f, {corner + .3f, MouthLine(kMouthHalfWidth) / kMm + .3f}, {2.2f, 2});

  Color lip = mix(kLipBorder, kLip, Smoothstep(0, 2.6f, inside));
  lip = mix(lip, Hex(0xC85878), .6f * Bell(above, above > 0 ? 2.8f : 1.8f));
  lip = mix(lip, Hex(0xFFB8CC), .6f * Spot({t.mm.x, above}, {0, -4.6f}, {11, 2.4f}));
  // The noise is stretched along y and so reads as upright creases. The factor on x falls away
  // from the parting, which spreads them apart there.
  const float grain = Noise({x * 1.1f * (1 - .012f * std::abs(above)), above * .16f, 3}, 2);
  lip = Shade(lip, (above > 0 ? .95f : 1) + .025f * grain);
  const float cover = Smoothstep(-.35f, .45f, inside);
  t.Glaze(lip, cover);
  t.gloss = mix(t.gloss, kLipGloss * (1 + .15f * grain), cover * Smoothstep(.3f, 1.6f, std::abs(above)));
  t.Glaze(kLipParting, .8f * Bell(above, .42f + .2f * Smoothstep(12, corner, t.mm.x)) *
                           Smoothstep(corner + 1.3f, corner - .5f, t.mm.x));
}

Color Veined(Color skin, vec2 chart) {
  const vec2 mm = vec2(std::abs(chart.x), chart.y) / kMm;
  // 1 on the rim of an ellipse round the eye. The blotch has faded out by 1.15, so the early
  // return at 1.2 cuts no visible edge into it.
  const float reach = glm::length((mm - vec2(40, -1)) / vec2(29, 22));
  if (reach > 1.2f) return skin;
  // Veins fan out from the lid line, wandering and thinning as they go.
  const auto threads = [&](float count, float seed) {
    const vec2 fromBelow = mm - vec2(40, -34);
    const float place = std::atan2(fromBelow.x, fromBelow.y) * count + .75f * Noise(vec3(mm / 6.f, seed), 3);
    const float fading = Smoothstep(1, .25f, reach + .45f * Hash(static_cast<int>(std::floor(place)), seed));
    // The width is measured in threads, so it grows with the count to keep the veins of a denser
    // fan about as thick. The constant keeps it above zero once a vein has faded.
    return Bell(glm::fract(place) - .5f, .004f + .0065f * count * fading) * std::sqrt(fading);
  };
  const float veins = std::max(threads(7, 1), .6f * threads(12, 5));
  const float blotch = Smoothstep(1.15f, .35f, reach) * (.62f + .25f * Noise(vec3(mm / 5.f, 2), 2));
  return skin * mix(kWhite, kSore, blotch) * mix(kWhite, kVein, .7f * veins);
}

}  // namespace

Image PaintFace() {
  return Image(kTexels, kTexels).Fill([](vec2 uv) {
    const vec2 mm = ChartAtUv(uv) / kMm;
    Texel texel{{std::abs(mm.x), mm.y}};
    PaintCheeks(texel);
    PaintNose(texel);
    if (std::abs(mm.y) < 40) PaintLids(texel);
    if (mm.y < -38) PaintLips(texel, mm.x);
    return Color(vec3(texel.color), texel.gloss);
  });
}

Image WithVeins(const Image& face, bool leftEyeToo) {
  return Image(kTexels, kTexels).Fill([&](vec2 uv) {
    // Reads texels by index, so `face` has to be kTexels square, as PaintFace makes it.
    const Color skin = face.At(static_cast<int>(uv.x * kTexels), static_cast<int>(uv.y * kTexels));
    const vec2 chart = ChartAtUv(uv);
    return leftEyeToo || chart.x < 0 ? Veined(skin, chart) : skin;
  });
}

}  // namespace art
