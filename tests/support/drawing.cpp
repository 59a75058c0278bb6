/*
 * Reads the pixel of a screenshot at which the camera shows a point of the world.
 */
#include "tests/support/drawing.h"

#include "platform/render/bitmap.h"
#include "platform/render/camera.h"

Color SeenAt(const Bitmap& picture, const Camera& camera, Vec3 world) {
  const Vec3 point = camera.WorldToScreenPoint(world);
  // Screen heights count upward and picture rows downward: in a picture 960 high, y = 0 is row
  // 959.
  return ToColor(picture.At(point.x, picture.Height() - 1 - static_cast<int>(point.y)));
}
