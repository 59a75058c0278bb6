/*
 * Passes the painting classes to `Types::Register` in one call.
 */
#include "platform/paint/types.h"

#include "platform/data/types.h"
#include "platform/paint/painters.h"

void RegisterPaintTypes() {
  Types::Register<DecalPainter, HitNearby, MaterialCloner, PaintableTexture, PaintMirror, SpherePainter>();
}
