#pragma once

// What brushing, cleaning and mascara need at one eye, in stage coordinates.

#include "art/anatomy/features.h"
#include "art/kit/image.h"
#include "art/kit/model.h"

namespace art {

/// The gel pad below the shut eye, against which the lashes stand out. It turns about its outer end.
Node GelPad(Side side);
Image PaintGelPad();

/// A smooth sheet through the middle of the lashes and well beyond them, for a tool's tip to slide on.
Node LashSheet(Side side, bool open);

/// One empty node for each bubble on the shut eye, scaled to its width.
std::list<Node> FoamSpots(Side side);
Image PaintBubble();

/// The children of "Smears" lie on the skin below the eye. Child i of "Crumbs" is modelled in lash bone i's frame.
std::list<Node> Dirt(Side side);
Image PaintSmear();

/// The colours of a coat along the lid, with the roots at the top. `glitter` is how white its flecks are.
Image PaintMascara(Color color, float glitter);

}  // namespace art
