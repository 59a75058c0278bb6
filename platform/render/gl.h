#pragma once

// OpenGL ES 3.0, for the platform's source files; no header includes this one.

#include <GLES3/gl3.h>

#include "platform/render/graphics.h"
