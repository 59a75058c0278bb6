#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"

class Bitmap;
class Camera;

/// The colour of a screenshot that `camera` drew where it shows the point `world`.
Color SeenAt(const Bitmap& picture, const Camera& camera, Vec3 world);
