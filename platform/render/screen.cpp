/*
 * Trims whichever side of the window is too long: 1600 by 960 pixels give 540 by 960.
 */
#include "platform/render/screen.h"

namespace {

constexpr float kWidestAspect = 9.0f / 16;
constexpr float kNarrowestAspect = 9.0f / 21;

}  // namespace

void Screen::FitInto(glm::ivec2 window) {
  window_ = glm::max(window, 1);
  size_ = glm::min(window_, {RoundToInt(window_.y * kWidestAspect), RoundToInt(window_.x / kNarrowestAspect)});
}
