/*
 * Furnishes three rooms at four looks apiece. Salon, Spa and Lounge return a Room that joins four
 * shell styles to pointers to three builders, and a builder takes the look, from 0 to 3, and
 * returns a new Prop. Decor builders add to one Prop in stages and return early once the look has
 * what it needs, so lines further down belong to later looks. Couch builders pick a style from a
 * table, and showpiece builders arrange a few of the decor's pieces around the origin.
 */
#include "art/salon/rooms.h"

#include "art/salon/furniture.h"
#include "art/salon/plants.h"

namespace art {
namespace {

constexpr Color kPink = Hex(0xFF9DBE);
constexpr Color kLilac = Hex(0xC3A2EE);
constexpr Color kViolet = Hex(0x8552C2);
constexpr Color kCream = Hex(0xFFF5E8);
constexpr Color kSeafoam = Hex(0xB9EBDD);
constexpr Color kTeal = Hex(0x35A9A4);
constexpr Color kPeach = Hex(0xFFB899);
constexpr Color kPaleWood = Hex(0xFBE6CF);
constexpr Color kWarmWood = Hex(0xE3B791);

/// Where furniture that stands against the back wall has its middle.
constexpr float kAlongWall = kBackWall - 0.22f;
// Both sofas stand here, so a change moves the spa's and the lounge's together; the salon's chair
// stays at the origin.
constexpr float kSofaZ = 0.3f;

// For what hangs or rests away from the wall: unlike OnWall and OnFloor, it leaves all three
// coordinates free.
Pose Hung(float x, float y, float z, float scale = 1) { return {.position = {x, y, z}, .scale = vec3(scale)}; }
// Holds for a cabinet that stands at kAlongWall. The z is 1.5 - 0.22 - 0.04 = 1.24, a little in
// front of the cabinet's middle.
Pose OnCabinet(float x) { return Hung(x, kCabinetHeight, kAlongWall - 0.04f); }

Prop Shelves(int count, const Coat& board, const std::vector<Color>& stock) {
  Prop shelves;
  // The caller's pose sets the lowest board and the rest climb from it: three shelves hung at 1.0
  // lie at 1.0, 1.29 and 1.58.
  for (int i = 0; i < count; ++i) shelves.Add(Shelf(0.46f, board, stock, i), {.position = kUp * (0.29f * i)});
  return shelves;
}

Prop SalonCouch(int look) {
  // Cushions and width keep their defaults, so the seat is 0.48 wide, and the empty cushion list
  // gives the Plain chair slim rail arms.
  const SeatStyle styles[kLooks] = {{Backrest::Plain, kLilac, kChrome},
                                    {Backrest::Channels, kTeal, kChrome},
                                    {Backrest::Shell, kPink, kBrass},
                                    {Backrest::Tufted, kRose, kBrass}};
  return SalonChair(styles[look]);
}

/// The mirror is centred behind the client's head, so that it is the plain backdrop of every close-up.
Prop SalonDecor(int look) {
  const std::vector stock{kRose, kMint, kLilac, kPeach};
  const std::vector roses{kRose, kWhite, kPink};
  const Coat frames[kLooks] = {kPorcelain, Gloss(kPink), kBrass, kBrass};
  Prop decor;
  // At 1.25 the arch reaches from 0.72 to 1.78, and the garland of the last look is drawn around
  // those limits.
  decor.Add(Mirror(Arch({0.86f, 1.06f}), frames[look], look == 0 ? 0 : 15), OnWall(0, 1.25f));
  decor.Add(Shelves(look == 0 ? 2 : 3, kPorcelain, stock), OnWall(0.75f, 1.0f));
  decor.Add(look < 2 ? RubberPlant(kPorcelain) : Palm(kBrass), OnFloor(look < 2 ? -0.64f : -0.9f, 0.85f, 0.85f));
  // The lights stop at look 1; from look 2 a neon sign takes the wall above the mirror.
  if (look < 2) decor.Add(FairyLights(2.6f), OnWall(0, 2.26f));
  decor.AddPair(Bunting(2.0f, stock), OnWall(1.0f, 2.8f));
  decor.Add(SideTable(frames[look], Towels(kLilac)), OnFloor(1.3f, 1.1f));
  // The pouffe is the starting look's own: from look 1 a trolley stands in about the same place.
  if (look == 0) return decor.Add(Pouffe(kMint, kPorcelain), OnFloor(0.7f, 0.9f));

  decor.AddPair(Pendant(look == 1 ? Gloss(kMint) : kBrass), Hung(0.56f, 2.0f, 1.15f));
  decor.Add(Trolley(look == 1 ? kChrome : kBrass, kPink, stock), OnFloor(0.62f, 0.7f, 0.9f));
  decor.Add(Picture(HeartDrawing(), frames[look], kWhite, kRose), OnWall(1.17f, 1.4f, 0.75f));
  if (look == 1) return decor;

  // The bouquet that follows rests on this cabinet, which at 1.3 wide reaches x = -0.65 and so has
  // room for it at -0.5.
  decor.Add(Cabinet(1.3f, look == 2 ? kSeafoam : kCream, kBrass), OnFloor(0, kAlongWall));
  decor.Add(Bouquet(kPorcelain, roses), OnCabinet(-0.5f));
  decor.Add(NeonSign(LashesDrawing(), kRose), OnWall(0, 2.04f, 0.62f));
  if (look == 2) return decor;

  // These points are in room coordinates, as the pose is at zero, so moving the mirror means
  // moving them too.
  decor.Add(Garland({{-0.45f, 1.2f}, {-0.4f, 1.55f}, {-0.15f, 1.77f}, {0.15f, 1.77f}, {0.4f, 1.55f}, {0.45f, 1.2f}}, 21,
                    roses),
            OnWall(0, 0));
  decor.Add(Chandelier(), Hung(0, 2.42f, 0.5f, 1.15f));
  return decor.Add(Balloons({kRose, kWhite, kGold, kPink}), OnFloor(1.0f, 0.55f, 0.65f));
}

// Looks 1 and 2 have branches and anything else falls through to the last look's picture. Hanging
// pieces stay below kStillLifeHeight, where their cords end: the chandelier is at 0.8, under 1.3.
Prop SalonShowpiece(int look) {
  Prop still;
  if (look == 1) {
    still.Add(Trolley(kChrome, kPink, {kRose, kMint, kLilac, kPeach}), OnFloor(-0.22f, 0, 1.3f));
    return still.Add(Picture(HeartDrawing(), Gloss(kPink), kWhite, kRose), Hung(0.3f, 0.85f, 0.4f, 1.2f));
  }
  if (look == 2) {
    still.Add(Cabinet(1.0f, kSeafoam, kBrass));
    // The cabinet is at the origin here, so OnCabinet, which measures from the back wall, would
    // miss it.
    return still.AddPair(Bouquet(kPorcelain, {kRose, kWhite, kPink}), Hung(0.26f, kCabinetHeight, 0, 1.2f));
  }
  still.Add(Chandelier(), Hung(-0.2f, 0.8f, -0.3f, 1.7f));
  return still.Add(Balloons({kRose, kWhite, kGold, kPink}), OnFloor(0.4f, 0.2f, 0.65f));
}

Prop SpaCouch(int look) {
  // Width and cushions change the build as well. Over 1.1 wide, Sofa lays three seat pads in place
  // of two, as in looks 2 and 3, and the cushion of look 1 turns a Plain sofa's rail arms into
  // padded ones.
  const SeatStyle styles[kLooks] = {{Backrest::Slats, kCream, kOak, {}, 0.85f},
                                    {Backrest::Plain, kPeach, kOak, {kCream}, 1.0f},
                                    {Backrest::Channels, kTeal, kOak, {kCream, kPeach}, 1.15f},
                                    {Backrest::Shell, kCream, kBrass, {kTeal, kPeach}, 1.25f}};
  return Prop().Add(Sofa(styles[look]), OnFloor(0, kSofaZ));
}

Prop SpaDecor(int look) {
  const std::vector stock{kTeal, kCream, kPeach};
  const std::vector blossom{kWhite, kPeach, kPink};
  Prop decor;
  decor.Add(Bamboo(kOak), OnFloor(1.12f, 1.05f));
  decor.Add(SideTable(kOak, look < 2 ? Towels(kMint) : Candles()), OnFloor(-0.98f, 0.35f, 0.9f));
  // The picture hangs in look 0 alone, since a mirror takes the middle of the wall from look 1.
  if (look == 0) return decor.Add(Picture(LotusDrawing(), kOak, kCream, kTeal), OnWall(0.1f, 1.45f, 1.2f));

  decor.Add(Mirror(look == 3 ? Scalloped(0.42f, 14, 0.05f) : Circle(0.36f), look == 3 ? kBrass : kOak),
            OnWall(0, 1.42f));
  decor.Add(Shelves(2, kOak, stock), OnWall(0.74f, 1.15f));
  decor.Add(Lantern(kPeach), Hung(0.62f, 2.1f, 0.7f));
  if (look == 1) return decor;

  decor.Add(Lantern(kSeafoam), Hung(0.92f, 2.35f, 0.8f, 0.8f)).Add(HangingPlant(kPorcelain), Hung(-0.62f, 2.3f, 0.8f));
  decor.Add(Palm(kPorcelain), OnFloor(-1.1f, 0.85f));
  decor.Add(SideTable(kOak, Towels(kPeach)), OnFloor(1.0f, 0.3f, 0.9f));
  if (look == 2) return decor;

  // Negative z puts these in front of the sofa, which stands at 0.3.
  decor.Add(Fountain(), OnFloor(0.62f, -0.75f, 0.8f)).Add(Candles(), OnFloor(-0.72f, -0.7f, 1.6f));
  decor.Add(NeonSign(LotusDrawing(), kRose), OnWall(0, 2.3f, 0.6f));
  // Shares the mirror's pose, so the points are relative to its centre and lie about 0.44 from it.
  // Unlike the salon's garland, this one follows if both poses are changed alike.
  return decor.Add(Garland({{-0.42f, 0.1f}, {-0.28f, 0.34f}, {0, 0.44f}, {0.28f, 0.34f}, {0.42f, 0.1f}}, 13, blossom),
                   OnWall(0, 1.42f));
}

Prop SpaShowpiece(int look) {
  Prop still;
  if (look == 1) {
    return still.Add(Mirror(Circle(0.36f), kOak), Hung(0, 0.7f, 0))
        .Add(Lantern(kPeach), Hung(0.34f, 0.9f, -0.3f, 1.3f));
  }
  if (look == 2) {
    return still.Add(Palm(kPorcelain), OnFloor(-0.2f, 0.3f))
        .Add(SideTable(kOak, Towels(kPeach)), OnFloor(0.26f, -0.2f));
  }
  return still.Add(Fountain()).Add(Candles(), OnFloor(-0.3f, -0.4f, 1.6f));
}

Prop LoungeCouch(int look) {
  const SeatStyle styles[kLooks] = {{Backrest::Plain, Hex(0xB9AEC9), kChrome, {}, 0.85f},
                                    {Backrest::Channels, kMint, kChrome, {kWhite}, 1.0f},
                                    {Backrest::Shell, kPink, kBrass, {kViolet}, 1.15f},
                                    {Backrest::Tufted, kRose, kBrass, {kGold, kWhite}, 1.3f}};
  return Prop().Add(Sofa(styles[look]), OnFloor(0, kSofaZ));
}

// Shared by the decor and the showpiece, which keeps the star in the store's picture the same as
// the one in the room.
Outline StarMirror() { return RoundCorners(Star(0.56f, 5, 0.58f), 0.06f, 2, true); }

Prop LoungeDecor(int look) {
  const Coat metal = look < 2 ? kChrome : kBrass;
  Prop decor;
  decor.Add(FloorLamp(metal, kPink), OnFloor(1.05f, 0.85f));
  // From look 2 the picture is smaller and hangs to the side, which frees the middle for the neon
  // heart of look 2 or the star mirror of look 3.
  decor.Add(Picture(look < 2 ? LashesDrawing() : HeartDrawing(), metal, kBlush, kPlum),
            look < 2 ? OnWall(0, 1.45f, 1.3f) : OnWall(0.78f, 1.75f));
  if (look == 0) return decor;

  decor.Add(SideTable(metal, Bouquet(metal, {kRose, kWhite, kLilac})), OnFloor(-1.0f, 0.35f, 0.9f));
  decor.Add(FairyLights(2.8f), OnWall(0, 2.35f)).Add(Pouffe(kPink, metal), OnFloor(0.7f, -0.55f));
  if (look == 1) return decor;

  decor.Add(Balloons({kGold, kRose, kWhite, kLilac, kPink}), OnFloor(-1.15f, 0.8f, 0.85f));
  // A branch rather than a stage: the heart sign and the mirror ball belong to look 2 alone, while
  // the balloons above carry on into look 3.
  if (look == 2) {
    return decor.Add(NeonSign(HeartDrawing(), kRose), OnWall(0, 1.5f, 0.8f)).Add(MirrorBall(), Hung(0, 2.3f, 0.4f));
  }
  decor.Add(Mirror(StarMirror(), kBrass, 20), OnWall(0, 1.38f));
  decor.Add(Pouffe(kMint, metal), OnFloor(-0.7f, -0.55f)).Add(NeonSign(CrownDrawing(), kGold), OnWall(0, 2.62f, 0.6f));
  return decor.AddPair(Chandelier(), Hung(0.68f, 2.42f, 0.4f));
}

Prop LoungeShowpiece(int look) {
  Prop still;
  if (look == 1) {
    still.Add(SideTable(kChrome, Bouquet(kChrome, {kRose, kWhite, kLilac})), OnFloor(-0.2f, 0.2f));
    return still.Add(Pouffe(kPink, kChrome), OnFloor(0.2f, -0.2f));
  }
  if (look == 2) {
    still.Add(MirrorBall(), Hung(0.26f, 0.8f, -0.4f, 2));
    return still.Add(Balloons({kGold, kRose, kWhite, kLilac, kPink}), OnFloor(-0.25f, 0.2f, 0.65f));
  }
  return still.Add(Mirror(StarMirror(), kBrass, 20), Hung(0, 0.6f, 0));
}

}  // namespace

// The shells are in order of look. Each lists wall, floor, wainscot, woodwork, trim, rug rings
// and, last, curtains, which may be left out, as in look 0, whose window stays bare. More than two
// ring colours also give the rug a scalloped rim, as in looks 2 and 3.
Room Salon() {
  constexpr Color kWall = Hex(0xFBD0DF);
  return {"salon",
          View::Sky,
          {{{{Stripes, kWall, kBlush},
             {Planks, kPaleWood, kWarmWood},
             Wainscot::None,
             kWhite,
             kPorcelain,
             {kWhite, Hex(0xFBC0D4)}},
            {{Dots, kWall, kWhite},
             {Checks, kWhite, kSeafoam},
             Wainscot::Boards,
             kSeafoam,
             kPorcelain,
             {kPink, kBlush},
             kWhite},
            {{Fans, Hex(0xFAC0D5), kWhite},
             {Chevrons, kPaleWood, kWarmWood},
             Wainscot::Panels,
             kCream,
             kPorcelain,
             {kWhite, kMint, kWhite, kSeafoam},
             kMint},
            {{Trellis, Hex(0xF9B4CE), Hex(0xFFE9AE)},
             {Marble, Hex(0xFFF8FA), Hex(0xF5C56B)},
             Wainscot::Panels,
             kWhite,
             kBrass,
             {kGold, kRose, kWhite, kPink, kBlush},
             kRose}}},
          SalonCouch,
          SalonDecor,
          SalonShowpiece};
}

// Empty braces in look 0 mean no rug at all. Its Wainscot::None also means that its woodwork
// colour is never drawn, though its trim still edges the doorway.
Room Spa() {
  constexpr Color kWall = Hex(0xD5F0E4);
  return {
      "spa",
      View::Garden,
      {{{{Stripes, kWall, Hex(0xDCF3E9)}, {Planks, Hex(0xEFE5D8), Hex(0xCFBFAC)}, Wainscot::None, kWhite, kOak, {}},
        {{Dots, kSeafoam, kWhite}, {Planks, kPaleWood, kWarmWood}, Wainscot::Boards, kWhite, kOak, {kWarmWood, kCream}},
        {{Sprigs, kWall, Hex(0x8FD1B0)},
         {Chevrons, kPaleWood, kWarmWood},
         Wainscot::Boards,
         Hex(0xF0CDA4),
         kPorcelain,
         {kWhite, kMint, kSeafoam},
         kWhite},
        {{Fans, Hex(0x6CC7BC), Hex(0xFFF0C2)},
         {Marble, Hex(0xF4FFFB), kMint},
         Wainscot::Panels,
         kCream,
         kBrass,
         {kGold, kTeal, kWhite, kMint, kSeafoam},
         kPeach}}},
      SpaCouch,
      SpaDecor,
      SpaShowpiece};
}

// Rug colours go from the rim inward and are placed by position, so one may come twice, like the
// gold of the last look.
Room Lounge() {
  constexpr Color kWall = Hex(0xCDB9EC);
  return {
      "lounge",
      View::Night,
      {{{{Stripes, kWall, Hex(0xD3C1EF)}, {Planks, Hex(0xD9C3CF), Hex(0xAF93A8)}, Wainscot::None, kWhite, kChrome, {}},
        {{Stripes, Hex(0xB797E6), kWall},
         {Checks, Hex(0xF6EEFF), kLilac},
         Wainscot::Boards,
         kWhite,
         kChrome,
         {kWhite, kPink}},
        {{Sparkles, Hex(0x9468D1), Hex(0xF3E2FF)},
         {Chevrons, Hex(0xC79BB5), Hex(0x8E5F8A)},
         Wainscot::Panels,
         kLilac,
         kPorcelain,
         {kWhite, kViolet, kLilac},
         kPink},
        {{Trellis, Hex(0x6B3590), kGold},
         {Marble, Hex(0xF3E6FA), Hex(0xE9B34F)},
         Wainscot::Panels,
         kPlum,
         kBrass,
         {kGold, kPlum, kGold, kViolet, kLilac},
         kRose}}},
      LoungeCouch,
      LoungeDecor,
      LoungeShowpiece};
}

}  // namespace art
