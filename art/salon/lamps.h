#pragma once

#include "art/kit/outlines.h"
#include "art/salon/prop.h"

namespace art {

// These hang from the ceiling, with the light at their origin.

Prop Pendant(const Coat& shade);
Prop Lantern(Color paper);
Prop Chandelier();
Prop MirrorBall();

/// A line drawing about a unit wide, for a sign or a picture.
using Drawing = std::vector<Outline>;
Drawing LashesDrawing();
Drawing HeartDrawing();
Drawing LotusDrawing();
Drawing CrownDrawing();

Prop NeonSign(const Drawing& drawing, Color color);

/// Two swags of small bulbs on the wall.
Prop FairyLights(float width);

Prop FloorLamp(const Coat& stand, Color shade);
Prop Candles();

}  // namespace art
