/*
 * Strips surplus cameras and lights from a scene, either by fixed rules for the scene's type or by
 * the two flags of a preparer component placed in that scene. Both ways end in `CleanInScene`,
 * which destroys the whole object that holds the component.
 */
#include "framework/core/scene_preparer.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace {
using Utilities = KZ_SceneManagement_SceneUtilities;
}

// Core and UI scenes lose both kinds, an Environment scene loses cameras but keeps its lights, and
// a Level scene loses lights but keeps its cameras.
void Utilities::PrepareScene(const Scene& scene, SceneType type) {
  const bool bringsNeither = type == SceneType::Core || type == SceneType::UI;
  if (bringsNeither || type == SceneType::Environment) CleanInScene<Camera>(scene);
  if (bringsNeither || type == SceneType::Level) CleanInScene<Light>(scene);
}

void KZ_SceneManagement_ScenePreparer::Describe(Fields& fields) {
  KZ_Execute_TimeBasedExecutor::Describe(fields);
  fields.Add("cleanLights", cleanLights);
  fields.Add("cleanCamera", cleanCamera);
}

void KZ_SceneManagement_ScenePreparer::MakeCleaning() {
  KZ_SceneManagement_ScenePreparerUtility::Clean(Owner().GetScene());
}

void KZ_SceneManagement_ScenePreparerUtility::Clean(const Scene& scene) {
  // With several preparers only the first one's flags count.
  const auto* preparer = Utilities::FindComponentInScene<KZ_SceneManagement_ScenePreparer>(scene);
  if (preparer && preparer->cleanCamera) Utilities::CleanInScene<Camera>(scene);
  if (preparer && preparer->cleanLights) Utilities::CleanInScene<Light>(scene);
}
