/*
 * Builds the lamps, and the line drawings that serve both as neon signs and as pictures. Hanging
 * lamps put their light at the origin and run a Cord upward from there, while the floor lamp and
 * the candles stand on y = 0. Shades that seem lit have their brightness painted into the mesh
 * from its normals, so any facetting has to come before the paint. Drawings are plain lists of
 * open lines, mostly one half plus its mirror image, and NeonSign turns them into tubes.
 */
#include "art/salon/lamps.h"

namespace art {
namespace {

// Both ends are measured from the lamp's own origin, so the cord ends kCeiling above the light
// wherever the lamp is hung. `from` should lie inside the fitting below to hide the lower end.
Mesh Cord(float from) { return Capsule(kUp * from, kUp * kCeiling, 0.005f, 5); }

/// Lit from within: brightest where it faces the viewer.
Mesh Glowing(Mesh shade, Color color) {
  // Squaring the normal's z treats front and back alike: the mix is 0.85 where the surface faces
  // the viewer and 0 at the silhouette, which keeps the plain colour.
  return shade.Paint([=](const Vertex& v) { return mix(color, kLamplight.color, 0.85f * v.normal.z * v.normal.z); });
}

Mesh Crystal(float length) {
  // Hangs from the origin down to -length. Facetting first gives each face a single normal, and so
  // a single flat tint.
  return Lathe({{0, -length}, {length * 0.26f, -length * 0.7f}, {0, 0}}, 5).Facet().Paint([](const Vertex& v) {
    return mix(Hex(0xC9B8F5), kWhite, std::abs(v.normal.z));
  });
}

Outline Curve(const Spline<vec2>& spline) { return spline.Sample(12); }

Drawing WithMirrorImage(Drawing drawing) {
  // Loops over a copy, because adding to `drawing` while walking it could move its lines in
  // memory.
  for (Outline line : Drawing(drawing)) {
    for (vec2& point : line) point.x = -point.x;
    drawing.push_back(line);
  }
  return drawing;
}

}  // namespace

Prop Pendant(const Coat& shade) {
  const Spline<vec2> dome{{0.1f, 0}, {0.115f, 0}, {0.1f, 0.07f}, {0.055f, 0.12f}, {0, 0.13f}};
  return Prop()
      .Add(Lathe(dome.Sample(10), 20), shade)
      .Add(Cylinder(0.018f, 0.05f, 0.006f, 8).Move(kUp * 0.125f).Append(Cord(0.15f)), kBrass)
      .Add(Ellipsoid({0.1f, 0.012f, 0.1f}, 12).Append(Sphere(0.045f, 12)), kLamplight);
}

Prop Lantern(Color paper) {
  Mesh globe = Glowing(Ellipsoid({0.15f, 0.135f, 0.15f}, 21), paper);
  // Darkens every other band, starting from the glow already painted, so it must come second. At
  // uv.y = 0.5 the band is 7, which is odd and takes 0.94; at 1 it is 14 and stays as it was.
  globe.Paint([](const Vertex& v) { return Shade(v.color, std::lround(v.uv.y * 14) % 2 ? 0.94f : 1); });
  return Prop()
      .Add(globe, Glow(kWhite))
      .Add(Cylinder(0.05f, 0.29f, 0.005f, 10).Move(kUp * -0.145f).Append(Cord(0.14f)), kOak);
}

Prop Chandelier() {
  constexpr int kArms = 6;
  const Spline<vec2> column{{0, -0.1f}, {0.045f, -0.05f}, {0.015f, 0.03f}, {0.03f, 0.12f}, {0.01f, 0.22f}};
  const Spline<vec3> curl{{0.02f, 0, 0}, {0.12f, -0.09f, 0}, {0.24f, -0.07f, 0}, {0.27f, 0.02f, 0}};
  Prop arm;
  arm.Add(Sweep(curl, 0.008f, {.steps = 8, .sides = 5, .capped = false}), kBrass);
  arm.Add(Ellipsoid({0.04f, 0.012f, 0.04f}, 8).Move(curl(1)), kBrass);
  arm.Add(Ellipsoid({0.028f, 0.045f, 0.028f}, 8).Move(curl(1) + kUp * 0.05f), kLamplight);
  for (const float t : {0.25f, 0.5f, 0.75f}) arm.Add(Crystal(0.13f - 0.06f * t).Move(curl(t)), Glow(kWhite));
  Prop lamp;
  lamp.Add(Lathe(column.Sample(12), 10).Append(Cord(0.2f)), kBrass).Add(Crystal(0.16f).Move(kUp * -0.1f), Glow(kWhite));
  // One arm is built and placed six times, at 10, 70, 130 degrees and so on; 360 divides evenly by
  // kArms, so the whole-number division loses nothing.
  for (int i = 0; i < kArms; ++i) lamp.Add(arm, {.rotation = Euler({0, 10 + 360 * i / kArms, 0})});
  return lamp;
}

Prop MirrorBall() {
  Mesh ball = Sphere(0.15f, 18).Facet().Paint([](const Vertex& v) {
    // All corners of a facet share its normal, so rounding that to whole numbers gives them the
    // same hash and the facet one shade. Facets that look up are lightened, those that look down
    // darkened.
    const glm::ivec3 facet(glm::round(v.normal * 40.0f));
    return mix(Hex(0x9C8AD9), kWhite, Saturate(0.8f * Hash(facet.x, facet.y, facet.z) + 0.3f * v.normal.y + 0.15f));
  });
  return Prop().Add(ball, Glow(kWhite)).Add(Cord(0.14f), kChrome);
}

Drawing LashesDrawing() {
  const Spline<vec2> lid{{0.08f, 0.07f}, {0.18f, -0.01f}, {0.36f, -0.01f}, {0.48f, 0.09f}};
  Drawing eye{Curve(lid)};
  for (const float t : {0.2f, 0.4f, 0.56f, 0.72f, 0.88f}) {
    // The lashes fan out along the lid, from down and inward to down and outward, and grow from
    // 0.09 at t = 0.2 to 0.124 at t = 0.88.
    const vec2 out = OnCircle(-2.35f + 1.9f * t) * (0.08f + 0.05f * t);
    eye.push_back(Spline{lid(t), lid(t) + out * 0.55f, lid(t) + out + vec2(0.02f, 0.005f)}.Sample(3));
  }
  return WithMirrorImage(eye);
}

Drawing HeartDrawing() {
  Outline heart = Heart(0.8f);
  // Drawings are piped as open lines, so the first point is repeated to close the heart.
  heart.push_back(heart.front());
  return {heart};
}

Drawing LotusDrawing() {
  return WithMirrorImage({Curve({{0, -0.25f}, {0.13f, -0.02f}, {0.09f, 0.18f}, {0, 0.32f}}),
                          Curve({{0, -0.25f}, {0.22f, -0.13f}, {0.31f, 0.05f}, {0.32f, 0.2f}}),
                          Curve({{0.32f, 0.2f}, {0.21f, 0.16f}, {0.12f, 0.08f}}),
                          Curve({{0, -0.25f}, {0.22f, -0.25f}, {0.4f, -0.16f}, {0.5f, -0.04f}}),
                          Curve({{0.5f, -0.04f}, {0.4f, -0.01f}, {0.3f, -0.01f}})});
}

Drawing CrownDrawing() {
  return WithMirrorImage({RoundCorners({{0, -0.24f}, {0.33f, -0.24f}, {0.45f, 0.22f}, {0.19f, 0}, {0, 0.3f}}, 0.04f),
                          {{0, -0.13f}, {0.35f, -0.13f}}});
}

Prop NeonSign(const Drawing& drawing, Color color) {
  Prop sign;
  for (const Outline& line : drawing) {
    sign.Add(Piping(line, 0.024f, false, 4).Move(kForward * -0.03f), Glow(color));
    // The thin, nearly white core has to lie in front of the coloured tube, or the tube would hide
    // it.
    sign.Add(Piping(line, 0.01f, false, 4).Move(kForward * -0.055f), Glow(mix(color, kWhite, 0.85f)));
  }
  return sign.Halo({0, 0}, {0.8f, 0.55f}, Color(vec3(color), 0.4f));
}

Prop FairyLights(float width) {
  constexpr int kBulbs = 7;
  // One swag, from the middle to the right end, dipping 0.175 halfway; AddPair supplies the other
  // side.
  const auto wire = [=](float t) { return vec3(t * width / 2, -0.7f * t * (1 - t), -0.03f); };
  Prop swag;
  swag.Add(Sweep(wire, 0.004f, {.steps = 10, .sides = 3, .capped = false}), kBrass);
  for (int i = 0; i < kBulbs; ++i) {
    swag.Add(Sphere(0.024f, 8).Move(wire((i + 0.5f) / kBulbs) - kUp * 0.025f), kLamplight);
  }
  return Prop().AddPair(swag);
}

Prop FloorLamp(const Coat& stand, Color shade) {
  return Prop()
      .Add(Cylinder(0.13f, 0.035f, 0.012f, 16).Append(Capsule(kUp * 0.02f, kUp * 1.2f, 0.012f)), stand)
      .Add(Glowing(Lathe({{0, 1.15f}, {0.17f, 1.15f}, {0.172f, 1.16f}, {0.11f, 1.4f}, {0, 1.4f}}, 20), shade),
           Glow(kWhite))
      .Add(Torus(0.172f, 0.007f, 20, 4).Move(kUp * 1.155f).Append(Torus(0.11f, 0.007f, 20, 4).Move(kUp * 1.4f)), stand)
      .FloorShadow({0.22f, 0.22f});
}

Prop Candles() {
  Prop candles;
  for (const vec3 top : {vec3(0, 0.15f, 0.03f), vec3(-0.065f, 0.1f, -0.01f), vec3(0.055f, 0.065f, -0.03f)}) {
    candles.Add(Cylinder(0.03f, top.y, 0.006f, 10).Move({top.x, 0, top.z}), {Hex(0xFFF3DC)});
    candles.Add(Ellipsoid({0.01f, 0.021f, 0.01f}, 6).Move(top + kUp * 0.022f), Glow(Hex(0xFFC95C)));
  }
  return candles;
}

}  // namespace art
