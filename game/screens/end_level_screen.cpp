#include "game/screens/end_level_screen.h"

#include "framework/core/debug_log.h"

namespace {

constexpr float kMostForOneStar = 33;
constexpr float kLeastForThreeStars = 80;

}  // namespace

void EndLevelScreenController::SetGameEndStarNumber(float accuracy) {
  DebugHelper::Log("yellow", fmt::format("Total Success for hearts is: {}", accuracy));
  numberOfStars = accuracy <= kMostForOneStar ? 1 : accuracy < kLeastForThreeStars ? 2 : kMostStars;
}

void EndLevelRenderCamera::Describe(Fields& fields) {
  KZ_Patterns_SingletonMono::Describe(fields);
  fields.Add("cameraObject", cameraObject);
}

void EndLevelRenderCamera::SetActive(bool active) {
  if (!cameraObject) return Log::Error("Render camera is not found");
  cameraObject->SetActive(active);
}
