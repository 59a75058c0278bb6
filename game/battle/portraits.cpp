/*
 * Readies a character for a portrait taken by her own camera, and sets or reads the texture that
 * this camera draws into.
 */
#include "game/battle/portraits.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

void CharacterCameraHelper::StartShooting(ICharacterCameraImplementation& cameraImplementation) {
  // Comes first because a model may dress here, as the opponent's does; the renderers are gathered
  // for the layer only afterwards.
  cameraImplementation.PrepareShooting();
  SetLayer(cameraImplementation, kPortraitLayer);
  Camera& camera = cameraImplementation.ShootingCamera();
  camera.Owner().SetActive(true);
  camera.SetEnabled(true);
  // Once detached, the camera no longer moves with its former parent.
  camera.Owner().SetParent(nullptr);
}

void CharacterCameraHelper::SetLayer(const ICharacterCameraImplementation& cameraImplementation, int layer) {
  for (Renderer* renderer : cameraImplementation.GetTargetRenderers()) renderer->Owner().layer = layer;
}

void CharacterCameraHelper::SetTargetTexture(const ICharacterCameraImplementation& cameraImplementation,
                                             std::shared_ptr<RenderTexture> renderTexture) {
  cameraImplementation.ShootingCamera().targetTexture = std::move(renderTexture);
}

std::shared_ptr<RenderTexture> CharacterCameraHelper::GetTexture(
    const ICharacterCameraImplementation& cameraImplementation) {
  return cameraImplementation.ShootingCamera().targetTexture;
}
