/*
 * Builds the salon chair, the sofa and the pouffe from padded boxes, lathed profiles and piping.
 * Upholstery does what chair and sofa share: it lays the seat pads, picks a backrest builder by
 * the Backrest value and adds a pair of arms that suit the same style. The callers then put a
 * pedestal or legs beneath and a floor shadow last. Seat, back and arms are placed separately from
 * the constants at the top, which is what makes them meet.
 */
#include "art/salon/seats.h"

#include "art/kit/outlines.h"

namespace art {
namespace {

constexpr float kSeatTop = 0.43f;
// The seat faces -z, so its front is the negative end.
constexpr float kSeatFront = -0.22f;
constexpr float kSeatBack = 0.17f;
constexpr float kSeatThickness = 0.12f;
constexpr float kArmTop = 0.55f;
constexpr float kArmWidth = 0.1f;
constexpr float kBackThickness = 0.1f;
constexpr float kChairBackHeight = 0.4f;
constexpr float kSofaBackHeight = 0.58f;

// A backrest rises from y = 0 to `size.y`, centred on z = 0.

Prop SlatBack(const SeatStyle& style, vec2 size) {
  const int slats = static_cast<int>(size.x / 0.11f);
  const float top = size.y * 0.7f;
  Prop back;
  back.Add(Capsule({-size.x / 2, top, 0}, {size.x / 2, top, 0}, 0.028f), style.frame);
  for (int i = 0; i <= slats; ++i) {
    // The count is of gaps, so the loop makes one more post: a width of 1.0 gives 9 gaps and 10
    // posts. Without the cast, i / slats would be a whole-number division.
    const float x = (size.x - 0.06f) * (static_cast<float>(i) / slats - 0.5f);
    back.Add(Capsule({x, -0.1f, 0}, {x, top, 0}, 0.014f), style.frame);
  }
  return back;
}

Prop PlainBack(const SeatStyle& style, vec2 size) {
  constexpr int kPoints = 40;
  const vec2 half(size.x / 2 - 0.025f, size.y / 2 + 0.03f);
  Outline rim = Circle(1, kPoints);
  // Square roots push the circle out toward a rounded rectangle: the point at 45 degrees goes from
  // 0.71 to 0.84 on both axes, while the points on the axes stay put.
  for (vec2& point : rim) point = glm::sign(point) * glm::sqrt(glm::abs(point)) * half;
  const Mesh pad = Grid(kPoints, 14, [&](float u, float v) {
    const vec2 round = OnCircle(v * kPi);
    const vec2 edge = rim[std::lround(u * kPoints) % kPoints];
    // Rounding can leave the sine just below zero at v = 1, and a fractional power of a negative
    // number is NaN.
    return vec3(edge * std::pow(std::max(0.0f, round.y), 0.8f), -round.x * kBackThickness / 2);
  });
  // Puts the top at size.y, which leaves the bottom at -0.06, below the top of the seat.
  const vec3 middle = kUp * (size.y - half.y);
  return Prop()
      .Add(Mesh(pad).Move(middle), {style.fabric})
      .Add(Piping(rim, 0.011f).Move(middle - kForward * 0.008f), kPorcelain);
}

Prop ChannelBack(const SeatStyle& style, vec2 size) {
  // Setting the low bit makes the count odd, so that one channel stands in the middle: 1.14 / 0.11
  // gives 10, which becomes 11.
  const int channels = static_cast<int>(size.x / 0.11f) | 1;
  const float width = size.x / channels;
  Prop back;
  for (int i = 0; i < channels; ++i) {
    const float across = (2 * i + 1.0f) / channels - 1;
    // The extra 0.1 goes below y = 0, where the seat hides it. Toward the ends the channels lose
    // up to a quarter of size.y.
    const float height = size.y * (1 - 0.25f * across * across) + 0.1f;
    back.Add(RoundedBox({width * 1.12f, height, kBackThickness}, 0.048f, 2, 0.25f)
                 .Move({across * size.x / 2, height / 2 - 0.1f, 0}),
             {style.fabric});
  }
  return back;
}

Prop ShellBack(const SeatStyle& style, vec2 size) {
  const int petals = size.x > 1 ? 11 : 9;
  const float radius = 0.03f + size.x * 0.062f;
  Prop back;
  for (int i = 0; i < petals; ++i) {
    const float across = 2.0f * i / (petals - 1) - 1;
    const vec2 fan = OnCircle(kPi / 2 - across * 1.15f);
    const vec3 root(across * size.x * 0.24f, -0.08f, 0);
    // Taking off the radius leaves room for the round end, so the middle petal tops out at size.y.
    const vec3 tip(fan * vec2(size.x * 0.52f, size.y - radius), 0);
    const float length = glm::distance(root, tip);
    Outline profile{{radius * 0.5f, -length}, {radius * 0.75f, -length / 2}};
    for (int step = 0; step <= 4; ++step) profile.push_back(OnCircle(kPi / 8 * step) * radius);
    // Alternate petals stand a little forward, so that their gilt edges do not fight.
    const Pose pose{tip + kForward * (0.002f * (i % 2)), UpTo(tip - root)};
    back.Add(Lathe(profile, 10).Scale({1, 1, kBackThickness / 2 / radius}).Place(pose),
             {mix(style.fabric, kWhite, i % 2 * 0.14f)});
    // Skips the two points of the tapering stem, so the piping follows the round end alone.
    back.Add(Piping({profile.begin() + 2, profile.end()}, 0.009f, false, 5).AddMirrorX().Place(pose), style.frame);
  }
  return back;
}

Prop TuftedBack(const SeatStyle& style, vec2 size) {
  constexpr float kDiamond = 0.15f;
  const float half = size.x * 0.56f;
  // The cosine makes a hump in the middle, a dip at 0.4 of the half width and a shoulder near 0.8,
  // and the power brings the line down to zero at the end. The clamp keeps the power's base from
  // going negative further out.
  const auto top = [&](float x) {
    const float across = std::min(1.0f, std::abs(x) / half);
    return size.y * (0.86f + 0.1f * std::cos(across * kTau * 1.25f)) * std::pow(1 - std::pow(across, 6.0f), 0.3f);
  };
  // Cosine spacing crowds the columns toward the ends, where the top falls steeply, and the 0.12
  // stops short of the point where its height is zero.
  const auto edge = [&](float u) { return -half * std::cos(mix(0.12f, kPi - 0.12f, u)); };
  const int columns = static_cast<int>(size.x * 36) + 20;
  Outline rim{{-half * 0.85f, -0.1f}};
  for (int i = 0; i <= columns; ++i) {
    const float x = edge(static_cast<float>(i) / columns);
    rim.emplace_back(x, top(x));
  }
  rim.emplace_back(half * 0.85f, -0.1f);

  // Zero along two sets of diagonals, which form the seams. The buttons sit where they cross: row
  // 1, column 0 is at (0.075, 0.075), where the sum is one diamond and the difference none.
  const auto quilt = [&](vec2 p) {
    return std::sqrt(std::abs(std::sin(kPi * (p.x + p.y) / kDiamond) * std::sin(kPi * (p.x - p.y) / kDiamond)));
  };
  Mesh padding = Grid(columns, 22, [&](float u, float v) {
    const vec2 p(edge(u) * mix(1.0f, 0.85f, v * v), mix(top(edge(u)), -0.1f, v));
    // Flattens the padding at the top and the sides, so that it meets the rim.
    const float swell = Smoothstep(0, 0.15f, v) * Smoothstep(0, 0.12f, std::min(u, 1 - u));
    return vec3(p, -swell * (0.032f + 0.018f * quilt(p)));
  });
  padding.Paint([&](const Vertex& v) { return Shade(kWhite, 0.84f + 0.16f * quilt(v.position)); });

  Prop back;
  back.Add(padding, {style.fabric}).Add(Extrude(rim, 0.03f, 0.005f, 1).Move(kForward * 0.018f), {style.fabric});
  back.Add(Piping(rim, 0.02f, false), style.frame);
  for (int row = 1; row * kDiamond / 2 < size.y; ++row) {
    for (int column = -10; column <= 10; ++column) {
      const vec2 p = vec2(column + row % 2 * 0.5f, row * 0.5f) * kDiamond;
      // Testing the outline 0.04 further out and 0.06 lower keeps buttons off the piping. Past the
      // end of the back, top gives 0, so surplus columns drop out.
      if (p.y < top(std::abs(p.x) + 0.04f) - 0.06f) back.Add(Sphere(0.011f, 5).Move({p, -0.038f}), style.frame);
    }
  }
  return back;
}

Prop Arm(const SeatStyle& style) {
  constexpr float kLength = kSeatBack - kSeatFront;
  constexpr float kRoll = kArmWidth / 2;
  Prop arm;
  // Relies on the order of Backrest. Slats get the open rail with or without cushions, and Plain
  // gets it without them. Plain with cushions and Channels get the padded box, to which Shell and
  // Tufted add a rolled top.
  if (style.backrest <= Backrest::Plain && (style.cushions.empty() || style.backrest == Backrest::Slats)) {
    const Outline rail = RoundCorners({{-0.16f, 0.33f}, {-0.16f, kArmTop - 0.05f}, {0.22f, kArmTop - 0.05f}}, 0.06f);
    return arm.Add(Piping(rail, 0.016f, false, 8).Turn({0, -90, 0}).Move(kRight * -0.02f), style.frame)
        .Add(RoundedBox({0.075f, 0.045f, 0.3f}, 0.022f).Move({-0.01f, kArmTop - 0.025f, 0}), {style.fabric});
  }
  arm.Add(RoundedBox({kArmWidth, 0.26f, kLength + 0.06f}, 0.045f, 2, 0.2f).Move({0, kArmTop - 0.13f, 0.015f}),
          {style.fabric});
  if (style.backrest < Backrest::Shell) return arm;
  const vec3 front(0.015f, kArmTop - kRoll * 1.2f, kSeatFront + 0.005f);
  arm.Add(Cylinder(kRoll * 1.2f, kLength, 0.015f, 16).Turn({90, 0, 0}).Move(front), {style.fabric});
  arm.Add(Piping(Circle(kRoll * 1.05f, 16), 0.007f).Move(front), style.frame);
  return arm.Add(Ellipsoid({0.02f, 0.02f, 0.01f}, 8).Move(front), style.frame);
}

/// Everything above the legs.
Prop Upholstery(const SeatStyle& style, float backHeight, int pads) {
  // In the order of Backrest, whose value is the index.
  constexpr std::array kBacks{SlatBack, PlainBack, ChannelBack, ShellBack, TuftedBack};
  constexpr float kMiddle = (kSeatFront + kSeatBack) / 2;
  constexpr float kDepth = kSeatBack - kSeatFront;
  const float padWidth = style.width / pads;
  Prop seat;
  for (int i = 0; i < pads; ++i) {
    seat.Add(RoundedBox({padWidth, kSeatThickness, kDepth}, 0.05f, 2, 0.15f)
                 .Move({padWidth * (i + 0.5f) - style.width / 2, kSeatTop - kSeatThickness / 2, kMiddle}),
             {mix(style.fabric, kWhite, 0.12f)});
  }
  seat.Add(RoundedBox({style.width + 0.15f, 0.045f, kDepth + 0.07f}, 0.02f).Move({0, 0.295f, kMiddle + 0.04f}),
           style.frame);
  seat.Add(kBacks[static_cast<int>(style.backrest)](style, {style.width + 0.14f, backHeight}),
           {.position = {0, kSeatTop, kSeatBack + kBackThickness / 2}});
  // The arm's inner face meets the seat: at a width of 0.48 the arm is centred on 0.29 and is 0.1
  // wide, so it starts at 0.24.
  return seat.AddPair(Arm(style), {.position = kRight * (style.width + kArmWidth) / 2.0f});
}

Mesh Cushion(float size) {
  Mesh front = Grid(8, 8, [&](float u, float v) {
    const vec2 p = -glm::cos(vec2(u, 1 - v) * kPi);
    // Draws the middle of each side in by a tenth but leaves the corners, which then stand out as
    // points.
    const vec2 pinch = 0.9f + 0.1f * vec2(p.y * p.y, p.x * p.x);
    return vec3(p * pinch, -0.38f * std::sqrt(std::max(0.0f, (1 - p.x * p.x) * (1 - p.y * p.y)))) * (size / 2);
  });
  // Depth is zero along the outline, so the mirrored half meets the front there and closes the
  // cushion.
  return front.Append(Mesh(front).Scale({1, 1, -1})).SmoothNormals();
}

}  // namespace

Prop SalonChair(const SeatStyle& style) {
  // The column ends at 0.29, inside the frame rail that Upholstery centres on 0.295.
  const Outline pedestal{{0.23f, 0}, {0.23f, 0.035f}, {0.06f, 0.07f}, {0.05f, 0.17f}, {0.032f, 0.18f}, {0.032f, 0.29f}};
  return Upholstery(style, kChairBackHeight, 1)
      .Add(Lathe(RoundCorners(pedestal, 0.02f, 2), 28).Move(kForward * 0.02f), style.frame)
      .FloorShadow({0.52f, 0.46f});
}

Prop Sofa(const SeatStyle& style) {
  Prop sofa = Upholstery(style, kSofaBackHeight, style.width > 1.1f ? 3 : 2);
  for (const float z : {kSeatFront + 0.06f, kSeatBack + 0.03f}) {
    const Spline leg{vec3(style.width / 2 + 0.05f, 0.015f, z), vec3(style.width / 2, 0.28f, z)};
    sofa.Add(Sweep(leg, Spline{0.015f, 0.03f}, {.steps = 2}).AddMirrorX(), style.frame);
  }
  if (style.backrest >= Backrest::Channels) {
    sofa.Add(RoundedBox({style.width + 0.17f, 0.15f, 0.45f}, 0.04f, 2, 0.2f).Move({0, 0.21f, 0.015f}), {style.fabric});
  }
  // A second cushion is smaller, nearer the middle and 0.06 further forward, so it overlaps the
  // first. On a sofa 1.25 wide they are at x = 0.475 and 0.315, each with its mirror image.
  for (int i = 0; i < std::ssize(style.cushions); ++i) {
    const float size = 0.3f - 0.05f * i;
    const vec3 place(style.width / 2 - 0.15f - 0.16f * i, kSeatTop + size * 0.45f, 0.07f - 0.06f * i);
    sofa.Add(Cushion(size).Turn({18, 18, -6}).Move(place).AddMirrorX(), {style.cushions[i]});
  }
  return sofa.FloorShadow({style.width / 2 + 0.42f, 0.5f});
}

Prop Pouffe(Color fabric, const Coat& frame) {
  constexpr int kPleats = 12;
  const Outline profile = RoundCorners({{0.17f, 0.05f}, {0.2f, 0.1f}, {0.2f, 0.29f}, {0, 0.27f}}, 0.07f);
  Mesh cover = Lathe(profile, kPleats * 4).Deform([](vec3 p) {
    // The sine of six times the angle has twelve humps around the circle once its sign is dropped.
    // The lathe's 48 sides give four to a pleat, so the two counts must grow together.
    const float pleat = 0.93f + 0.07f * std::abs(std::sin(std::atan2(p.z, p.x) * kPleats / 2));
    return p * vec3(pleat, 1, pleat);
  });
  return Prop().Add(cover, {fabric}).Add(Cylinder(0.175f, 0.07f, 0.01f), frame).FloorShadow({0.3f, 0.3f});
}

}  // namespace art
