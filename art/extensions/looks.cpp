/*
 * Draws the lash strips and single tufts as sketches measured in millimetres, with the roots near
 * y = 0 and the tips toward Sketch::kHeight. Most strips are described as rows of tufts, which
 * Strip hands to DrawRow in the order listed; Leaning shapes each hair there, and also places
 * feathers and jewels so that they follow the same curve. Tufts grow from kTuftRoot instead.
 * StripLooks and PieceLooks pair each drawing function with the name that its files will carry.
 */
#include "art/extensions/looks.h"

#include "art/anatomy/shaping.h"

namespace art {
namespace {

constexpr Color kInk = Hex(0x170E14);
constexpr Color kInkTip = Hex(0x2E1E26);
constexpr Color kCrystal = Hex(0xCDEBFF);
constexpr Color kViolet = Hex(0x9B4DE8);
constexpr Color kPink = Hex(0xFF6FAE);
constexpr Color kTeal = Hex(0x1FC2C9);
constexpr float kMargin = 2.2f;  ///< Between a strip's last roots and the edge of its sketch.
constexpr vec2 kTuftRoot(kTuftWidth / 2, .5f);

/// A row of tufts along a strip.
struct Row {
  int tufts;
  int hairs;           ///< In each tuft.
  Profile length;      ///< The share of the sketch's height, along the strip.
  float base = 2;      ///< Millimetres that a tuft's roots take up.
  float spread = 2;    ///< The same for its tips: 0 makes a spike.
  float ragged = .2f;  ///< The share by which hairs fall short at random.
  float width = .3f;
  float sweep = 2.5f;  ///< Millimetres by which the tips lean outward.
  // Gets the tuft's place, from near 0 at the inner corner to near 1 at the outer one.
  std::function<Color(float along)> tips = [](float) { return kInkTip; };
};

Profile Rounded(float most) { return Profile({{0, .4f * most}, {.25f, .8f * most}, {.6f, most}, {1, .82f * most}}); }
Profile Winged(float most) { return Profile({{0, .26f * most}, {.4f, .52f * most}, {.8f, .95f * most}, {1, most}}); }

float StripX(float along) { return mix(kMargin, kStripWidth - kMargin, along); }

/// The middle hair of a tuft. It leans less toward the strip's ends, so as to stay on the sketch.
Hair Leaning(float along, float length, float sweep) {
  // The lean grows with the hair's length. For a length of 1 and a sweep of 2.5 it is the full 2.5
  // mm at the strip's middle, but only about .06 mm at `along` = 1, where a leaning tip would pass
  // the edge.
  const float lean = sweep * length * Smoothstep(-.1f, .4f, along) * Smoothstep(1.02f, .8f, along);
  return {{StripX(along), .3f}, {lean, length * (Sketch::kHeight - .6f)}, -.3f * lean - .3f * length};
}

void DrawRow(Sketch& sketch, const Row& row) {
  // Seeded from the row's own counts, so a row looks the same on every run, and changing either
  // count reshuffles it.
  Random random(row.tufts * row.hairs);
  for (int tuft = 0; tuft < row.tufts; ++tuft) {
    const float along = (tuft + .5f) / row.tufts;
    // Raggedness applies twice: here to the whole tuft, by up to half of `ragged`, and below to
    // each hair. At .2 a tuft keeps at least .9 of its length before its hairs are shortened.
    const float length = row.length(along) * (1 - row.ragged * random.Range(0, .5f));
    for (int i = 0; i < row.hairs; ++i) {
      const float across = (i + random.Range(.2f, .8f)) / row.hairs - .5f;
      Hair hair = Leaning(along, length * (1 - row.ragged * random.Range()), row.sweep);
      hair.root.x += across * row.base;
      // The reach is relative to the root, so the root's own shift is taken off again and the tip
      // ends up across * spread from the middle. With a base of 3.4, a spread of .1 and `across`
      // at .4, the root moves 1.36 mm and the tip .04 mm.
      hair.reach.x += across * (row.spread - row.base);
      hair.width = row.width;
      hair.tipColor = row.tips(along);
      sketch.Draw(hair);
    }
  }
}

Sketch Strip(std::initializer_list<Row> rows, Color ground = kInk) {
  Sketch sketch(kStripWidth, ground);
  for (const Row& row : rows) DrawRow(sketch, row);
  // The band lies at y = .3, the height at which Leaning puts the roots, and comes after all rows.
  sketch.DrawBand({kMargin, .3f}, {kStripWidth - kMargin, .3f}, 1.1f, kInk);
  return sketch;
}

/// The short, dense hairs that make a strip's roots dark.
Row Undergrowth(float length) { return {.tufts = 34, .hairs = 4, .length = Rounded(length), .spread = 3.4f}; }

Row Spikes(int tufts, Profile length) {
  return {.tufts = tufts, .hairs = 9, .length = length, .base = 3.4f, .spread = .1f, .ragged = .1f, .width = .36f};
}

Sketch Natural() {
  return Strip({Undergrowth(.36f), {.tufts = 26, .hairs = 3, .length = Rounded(.76f), .spread = 1.2f, .width = .28f}});
}

Sketch Doll() { return Strip({Undergrowth(.4f), Spikes(11, Rounded(1))}); }

Sketch CatEye() {
  return Strip(
      {Undergrowth(.3f),
       {.tufts = 30, .hairs = 6, .length = Winged(1), .spread = .9f, .ragged = .14f, .width = .34f, .sweep = 6}});
}

// The 12 fans stand about 5 mm apart and open to 8 mm, so neighbours overlap; the few narrow
// spikes rise above them.
Sketch Wispy() {
  return Strip({Undergrowth(.4f),
                {.tufts = 12, .hairs = 11, .length = Rounded(.8f), .base = 1, .spread = 8, .width = .22f},
                {.tufts = 7, .hairs = 5, .length = Rounded(1), .base = 1.8f, .spread = .2f, .ragged = .06f}});
}

// Both coloured rows follow one length profile, the spikes in a darker shade of the dye at their
// place. Their lambda holds `dye` by reference, which works because Strip finishes drawing before
// this returns; such a row must not be kept for later.
Sketch Dyed(const Spline<Color>& dye, Profile length) {
  return Strip({{.tufts = 36, .hairs = 5, .length = length, .spread = 2.6f, .width = .34f, .tips = dye},
                {.tufts = 12,
                 .hairs = 6,
                 .length = length,
                 .base = 2.6f,
                 .spread = .1f,
                 .ragged = 0,
                 .width = .4f,
                 .tips = [&](float along) { return Shade(dye(along), .72f); }},
                Undergrowth(.3f)},
               Shade(dye(.5f), .7f));
}

Sketch Candy() { return Dyed({kPink, Hex(0xF23D96), kViolet, Hex(0x6A3DE0)}, Rounded(.95f)); }

Sketch Rainbow() {
  return Dyed({Hex(0xFF4D6D), Hex(0xFF7A3D), Hex(0xFFC72E), Hex(0x45D16B), Hex(0x1FB0F0), kViolet, Hex(0xE83DC8)},
              Rounded(1));
}

Sketch Feathered() {
  constexpr int kFeathers = 9;
  // With no rows this gives just the ground and the root band. The feathers come next, and the
  // undergrowth last, over their quills.
  Sketch sketch = Strip({}, Shade(kTeal, .6f));
  for (int i = 0; i < kFeathers; ++i) {
    const float along = mix(.2f, .97f, i / (kFeathers - 1.f));
    Hair spine = Leaning(along, Winged(i % 2 ? .84f : .97f)(along + .1f), 3);
    spine.rootColor = i % 2 ? Hex(0x4A35B8) : Hex(0x14689E);
    spine.tipColor = i % 2 ? kViolet : kTeal;
    sketch.DrawFeather(spine, mix(2.2f, 3.f, along));
  }
  DrawRow(sketch, Undergrowth(.4f));
  return sketch;
}

Sketch Jewelled() {
  constexpr int kStones = 15;
  Sketch sketch = Strip({Undergrowth(.55f), Spikes(kStones, Rounded(.92f))});
  for (int i = 0; i < kStones; ++i) {
    const float along = (i + .5f) / kStones, radius = mix(.9f, 1.5f, along);
    sketch.DrawJewel(Cut::Round, {StripX(along), 2.3f}, radius, i % 2 ? Hex(0xFFA8D2) : kCrystal);
    if (i % 2 == 0 && i > 2) {
      // Repeats the length and sweep that Spikes uses for this tuft, so that the stone sits on the
      // spike's middle line. Change them together.
      sketch.DrawJewel(Cut::Round, Leaning(along, Rounded(.92f)(along), 2.5f).At(.6f), .75f, kCrystal);
    }
  }
  return sketch;
}

Sketch Starlit() {
  constexpr int kRays = 9;
  Row rays = Spikes(kRays, Rounded(1));
  rays.tips = [](float) { return Hex(0xE8A324); };
  Sketch sketch = Strip({rays, Undergrowth(.55f)});
  for (int i = 1; i < kRays; ++i) {
    const float along = (i + .5f) / kRays;
    sketch.DrawJewel(Cut::Star, Leaning(along, Rounded(1)(along), rays.sweep).At(i % 2 ? .3f : .58f),
                     mix(1.7f, 2.5f, along), Hex(0xFFD95E));
  }
  return sketch;
}

/// Hairs that spread from one root to `spread` millimetres.
Sketch Fan(int hairs, float spread, Color root, Color tip) {
  Sketch sketch(kTuftWidth, mix(root, tip, .5f));
  for (int i = 0; i < hairs; ++i) {
    // Needs at least two hairs, or this divides by zero. It runs from -.5 to .5, so a spread of 10
    // puts the outer tips 5 mm to either side.
    const float across = i / (hairs - 1.f) - .5f;
    const float length = (Sketch::kHeight - 1) * (1 - .7f * Sq(across)) * (i % 2 ? .82f : 1);
    sketch.Draw(
        {kTuftRoot + vec2(.4f * across, 0), {across * spread, length}, -.1f * across * spread, .44f, root, tip});
  }
  return sketch;
}

Sketch Charm(Cut cut, Color jewel, Color root, Color tip) {
  Sketch sketch = Fan(11, 9, root, tip);
  sketch.DrawJewel(cut, kTuftRoot + vec2(0, 6), cut == Cut::Star ? 3.4f : 2.6f, jewel);
  return sketch;
}

Sketch Plume() {
  Sketch sketch(kTuftWidth, kViolet);
  // The upright feather comes last, over the two that lean, and is longer (14.5 against 11.1 mm)
  // and wider.
  for (const float lean : {-3.4f, 3.4f, 0.f}) {
    sketch.DrawFeather({kTuftRoot, {lean, 14.5f - std::abs(lean)}, -.2f * lean, .4f, Hex(0x6A3DE0), Hex(0xD98BFF)},
                       lean == 0 ? 2.3f : 1.5f);
  }
  return sketch;
}

Sketch Dewdrops() {
  Sketch sketch = Fan(11, 10, Hex(0x14488E), Hex(0x35B6F0));
  for (const vec2 drop : {vec2(0, 3.6f), vec2(-2.3f, 8), vec2(2.3f, 8), vec2(0, 11)}) {
    sketch.DrawJewel(Cut::Round, kTuftRoot + drop, mix(1.7f, .8f, drop.y / 11), kCrystal);
  }
  return sketch;
}

}  // namespace

// The names become file names, and the strip model's material asks for "strip_natural", so that
// name must stay in step with it. The same holds for "fan" in the list of pieces.
std::vector<Look> StripLooks() {
  return {{"natural", Natural},     {"doll", Doll},         {"cat_eye", CatEye},  {"wispy", Wispy},    {"candy", Candy},
          {"feathered", Feathered}, {"jewelled", Jewelled}, {"rainbow", Rainbow}, {"starlit", Starlit}};
}

std::vector<Look> PieceLooks() {
  return {{"fan", [] { return Fan(15, 10, kInk, kInkTip); }},
          {"bow", [] { return Charm(Cut::Bow, Hex(0xFF5C8F), Hex(0xB8205E), Hex(0xFF8FC0)); }},
          {"plume", Plume},
          {"star", [] { return Charm(Cut::Star, Hex(0xFFD95E), Hex(0x7A4A12), Hex(0xF0B030)); }},
          {"dewdrops", Dewdrops},
          {"daisy", [] { return Charm(Cut::Flower, Hex(0xFFF6FA), Hex(0x14705E), Hex(0x45CFA8)); }}};
}

Sketch OldTufts() {
  constexpr Color kDull = Hex(0x352A28), kFaded = Hex(0x7C6C60), kOldGlue = Hex(0xD9C592);
  Sketch sketch(kOldTufts * kTuftWidth, kDull);
  Random random(7);
  for (int tuft = 0; tuft < kOldTufts; ++tuft) {
    // Each tuft has its own column of kTuftWidth, which the models cut out by tuft number.
    const vec2 root = kTuftRoot + vec2(tuft * kTuftWidth, .5f);
    const float askew = (tuft % 2 ? 1 : -1) * random.Range(.8f, 2.6f);
    for (int i = 0; i < 8; ++i) {
      const float across = random.Range(-1.8f, 1.8f);
      // Taking off half of `across` draws the tips together: a root 1.8 mm to the side moves its
      // tip only .9 mm.
      const vec2 reach{askew + random.Range(-3, 3) - across / 2, random.Range(7, 14.5f)};
      sketch.Draw({root + vec2(across, 0), reach, random.Range(-1.5f, 1.5f), random.Range(.3f, .75f), kDull, kFaded});
    }
    sketch.DrawBand(root - vec2(2, .2f * askew), root + vec2(2, .2f * askew), .9f, kDull);
    for (int i = 0; i < 4; ++i) {
      const vec2 crumb = root + vec2{random.Range(-2, 2), random.Range(0, 1.4f * i)};
      sketch.DrawBand(crumb, crumb + vec2{random.Range(-.7f, .7f), .3f}, random.Range(.5f, 1.2f),
                      Shade(kOldGlue, 1 - .07f * i));
    }
  }
  return sketch;
}

}  // namespace art
