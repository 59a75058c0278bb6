#pragma once

#include <memory>
#include <vector>

class Camera;
class Renderer;
class RenderTexture;

/// Someone who has a camera of her own for a live portrait.
class ICharacterCameraImplementation {
 public:
  virtual Camera& ShootingCamera() const = 0;
  virtual void PrepareShooting() = 0;
  virtual std::vector<Renderer*> GetTargetRenderers() const = 0;

 protected:
  ~ICharacterCameraImplementation() = default;
};

class CharacterCameraHelper {
 public:
  /// Portrait cameras see this layer alone, and the battle's main camera all others.
  static constexpr int kPortraitLayer = 10;

  /// Switches the camera on, and leaves it where it is from then on, however she moves.
  static void StartShooting(ICharacterCameraImplementation& cameraImplementation);
  static void SetLayer(const ICharacterCameraImplementation& cameraImplementation, int layer);
  static void SetTargetTexture(const ICharacterCameraImplementation& cameraImplementation,
                               std::shared_ptr<RenderTexture> renderTexture);
  static std::shared_ptr<RenderTexture> GetTexture(const ICharacterCameraImplementation& cameraImplementation);
};
