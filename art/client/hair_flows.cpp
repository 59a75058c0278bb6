/*
 * Describes hair as functions of two numbers: `across` picks a strand and `along` follows it from
 * root to end. Loose hair and fringes are blended by Between from a few guide splines, while tied
 * hair is worked out by Combed from a starting edge and a bearing. One-sided hair is laid out on
 * her left; Loose mirrors its own result for her right, and the other half flows leave that to the
 * caller.
 */
#include "art/client/hair_flows.h"

#include "art/anatomy/shaping.h"

namespace art {
namespace {

/// A guide strand of loose hair on her left: where it leaves the parting, four places on the scalp (azimuth,
/// elevation, lift), and its x and z in millimetres at the jaw, the shoulder and the chest.
struct Guide {
  float root;  ///< Degrees from the brow over the crown.
  vec3 scalp[4];
  vec2 hanging[3];
};

constexpr Guide kLooseGuides[] = {
    {45, {{19, 43, 1}, {44, 32, 1}, {64, 14, 1}, {78, -10, 1}}, {{68, -6}, {60, -20}, {62, -60}}},
    {47, {{19, 45, 11}, {43, 34, 12}, {62, 15, 12}, {73, -9, 11}}, {{78, -25}, {71, -38}, {70, -76}}},
    {64, {{40, 60, 18}, {62, 42, 19}, {77, 18, 20}, {84, -8, 22}}, {{101, -10}, {103, -26}, {97, -58}}},
    {88, {{85, 69, 17}, {95, 45, 18}, {102, 19, 20}, {105, -8, 24}}, {{107, 30}, {114, 46}, {112, 62}}},
    {110, {{140, 58, 16}, {138, 37, 16}, {138, 15, 15}, {138, -8, 17}}, {{74, 82}, {80, 94}, {76, 104}}},
    {126, {{181, 44, 13}, {181, 27, 13}, {181, 10, 12}, {181, -8, 14}}, {{-2, 104}, {-2, 108}, {-2, 112}}}};

constexpr float kEarY = -.016f;

// Goes over the middle of the head, with 0 at the front and 90 at the crown. The shift for a side
// parting is full up to 70 degrees and gone by 135, so any parting ends in the middle at the back.
vec3 OnParting(float degrees, float parting) {
  const vec2 over = OnCircle(glm::radians(degrees));
  return {std::sin(glm::radians(parting)) * Smoothstep(135, 70, degrees), over.y, -over.x};
}

Spline<vec3> LooseStrand(const Guide& guide, float parting, const LooseCut& cut) {
  // The roots double as switches: 45 and 47 mark the two front strands, which start 1 and 4 mm off
  // the scalp whatever the volume.
  std::vector<vec3> points{OverScalp(OnParting(guide.root, parting), guide.root < 46   ? 1
                                                                     : guide.root < 50 ? 4
                                                                                       : 14 * cut.volume)};
  // A side parting draws the hair near it along, and lets the fuller side dip over the forehead.
  float pull = guide.root < 80 ? 1 : .4f;
  for (const vec3 place : guide.scalp) {
    // `pull` is used before it shrinks, so a parting of 20 moves the front strands by 20 degrees
    // at the first place, 7.6 at the second and 2.9 at the third. Only a negative parting dips:
    // -17 lowers the first place by 2.2 degrees.
    const float dip = guide.root < 50 ? std::min(parting, 0.f) * .13f * std::sqrt(pull) : 0;
    points.push_back(OverScalp(place.x + parting * pull, place.y + dip, place.z * (place.z > 12 ? cut.volume : 1)));
    pull *= .38f;
  }
  const vec3 ear = points.back();
  const auto hanging = [&](int axis, float atEar) {
    return Profile({{0, atEar},
                    {.06f, guide.hanging[0][axis] * kMm},
                    {.15f, guide.hanging[1][axis] * kMm},
                    {.26f, guide.hanging[2][axis] * kMm}});
  };
  const Profile x = hanging(0, ear.x), z = hanging(1, ear.z);
  const int steps = cut.length > .15f ? 5 : 3;
  for (int i = 1; i <= steps; ++i) {
    const float share = float(i) / steps, drop = cut.length * share;
    const vec2 level(x(drop), z(drop));
    // Volume 1.15 adds 3 mm and .92 takes off 1.6 mm, except on the two front strands. Flare grows
    // with the cube of the share, so it bends little more than the ends.
    const float fullness = guide.root < 50 ? 0 : (cut.volume - 1) * 20;
    const vec2 out = glm::normalize(level) * (cut.flare * share * share * share + fullness) * kMm;
    points.emplace_back(level.x + out.x, kEarY - drop, level.y + out.y);
  }
  return Spline<vec3>(points);
}

Flow Combed(std::function<vec3(float)> edge, vec3 bearing, float volume) {
  return [=](float across, float along) {
    const vec3 from = edge(across);
    // Hair from the forehead and the crown is the fullest.
    const float fullness = mix(.45f, 1.f, Smoothstep(0, .6f, from.y));
    // The arch starts at 1 mm, peaks about halfway and keeps some 31% of its height at the tie, as
    // the sine stops at .9 of pi. Going only .96 of the way keeps the strands from all ending in
    // one point.
    const float lift = 1 + volume * fullness * std::sin(kPi * std::pow(along, .85f) * .9f);
    return OverScalp(mix(from, bearing, along * .96f), lift);
  };
}

vec3 OnHairline(float azimuth) { return Bearing(azimuth, Hairline(azimuth) + 1.5f); }

}  // namespace

Flow Loose(Side side, const LooseCut& cut) {
  std::vector<Spline<vec3>> guides;
  for (const Guide& guide : kLooseGuides) guides.push_back(LooseStrand(guide, cut.parting * Outward(side), cut));
  return [=, flow = Between(guides)](float across, float along) {
    vec3 point = flow(across, along);
    // The offset by side keeps the waves on her left and right from mirroring each other.
    const float drop = .03f - point.y, phase = kTau * drop / cut.wavelength + 3.5f * across + Outward(side) * .5f;
    const vec3 out = glm::normalize(vec3(point.x, 0, point.z * .6f));
    // The added .6 pushes the swing outward: a wave of 8 mm runs from 3.2 mm in to 12.8 mm out. It
    // fades in below y = .03, so the hair on the crown stays smooth.
    point += (out * (std::sin(phase) + .6f) + glm::cross(kUp, out) * std::cos(phase) * .6f) * cut.wave * kMm *
             Smoothstep(0, .1f, drop);
    return point * vec3(Outward(side), 1, 1);
  };
}

Flow CombedTo(vec3 bearing, float volume) {
  return Combed([](float across) { return OnHairline(mix(-180.f, 180.f, across)); }, bearing, volume);
}

// The roots run in a loop: the first half of `across` climbs from the back hairline over the crown
// to the brow, the second goes round her left side to the back again, so neighbouring strands stay
// neighbours.
Flow HalfCombedTo(vec3 bearing, float volume) {
  return Combed(
      [](float across) {
        if (across > .5f) return OnHairline(360 * (across - .5f));
        return OnParting(mix(180 - Hairline(180), Hairline(0), 2 * across), 0);
      },
      bearing, volume);
}

Flow StraightFringe() {
  std::vector<Spline<vec3>> guides;
  for (const float azimuth : {-64.f, -42.f, -20.f, 0.f, 20.f, 42.f, 64.f}) {
    const float edge = Smoothstep(45, 64, std::abs(azimuth));
    guides.push_back({OverScalp(azimuth * .5f, 78, 13), OverScalp(azimuth * .85f, 64, 20),
                      OverScalp(azimuth * .95f, 48, 17), OverScalp(azimuth, 34 - 6 * edge, 13),
                      OverScalp(azimuth, 22.5f - 12 * edge, 5)});
  }
  return Between(guides);
}

// The roots start a degree past the middle, so the two halves overlap once the caller mirrors
// them.
Flow CurtainFringe() {
  return Between({{OverScalp(-1, 45, 1), OverScalp(14, 41, 2), OverScalp(36, 32, 2), OverScalp(58, 19, 2),
                   OverScalp(73, 3, 2), OverScalp(84, -4, 2)},
                  {OverScalp(-1, 48, 4), OverScalp(16, 46, 12), OverScalp(39, 36, 13), OverScalp(60, 22, 11),
                   OverScalp(76, 8, 9), OverScalp(90, 3, 4)},
                  {OverScalp(-1, 59, 9), OverScalp(26, 57, 16), OverScalp(52, 45, 17), OverScalp(72, 31, 14),
                   OverScalp(86, 19, 10), OverScalp(100, 13, 4)},
                  {OverScalp(-1, 74, 8), OverScalp(45, 70, 11), OverScalp(72, 56, 11), OverScalp(88, 42, 9),
                   OverScalp(99, 31, 7), OverScalp(108, 25, 3)}});
}

// This spans the forehead by itself, so it must not be doubled by mirroring.
Flow SweptFringe() {
  return Between({{OverScalp(-26, 41, 1), OverScalp(-8, 37, 3), OverScalp(22, 29, 3), OverScalp(52, 21, 3),
                   OverScalp(72, 2, 3), OverScalp(76, -22, 7)},
                  {OverScalp(-29, 46, 4), OverScalp(-7, 46, 15), OverScalp(26, 38, 16), OverScalp(56, 26, 14),
                   OverScalp(75, 6, 11), OverScalp(79, -16, 10)},
                  {OverScalp(-40, 58, 8), OverScalp(-2, 62, 20), OverScalp(40, 52, 20), OverScalp(66, 34, 16),
                   OverScalp(81, 14, 11), OverScalp(85, -3, 7)},
                  {OverScalp(-65, 70, 7), OverScalp(20, 80, 14), OverScalp(68, 60, 14), OverScalp(82, 40, 11),
                   OverScalp(90, 22, 7), OverScalp(92, 8, 3)}});
}

}  // namespace art
