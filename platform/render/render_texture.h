#pragma once

#include <functional>
#include <optional>

#include "platform/render/fingerprint.h"
#include "platform/render/frame_buffer.h"
#include "platform/render/texture.h"

/// A texture that is drawn into, as by a camera. It is clear until then, and stays so without a graphics context.
class RenderTexture : public Texture {
 public:
  /// The file <path>.yaml gives its `size`; all who name that path share the texture.
  static std::shared_ptr<RenderTexture> Read(const std::string& path);
  RenderTexture(int width, int height) : Texture(glm::ivec2(width, height)) {}

  /// Runs `draw` with this texture as the target. Not while something else is being drawn.
  void Draw(const std::function<void()>& draw);
  /// The same, unless the picture in it was drawn from an equal `content`, and would come out the same.
  void DrawChanged(Fingerprint content, const std::function<void()>& draw);

  /// Reads back what was drawn last.
  const Bitmap& Pixels() const override;
  void Bind(int unit = 0) const override;

 private:
  std::optional<FrameBuffer> frame_;
  std::optional<Fingerprint> drawnFrom_;
  GlObject storageFrame_{GlObject::Kind::Framebuffer};
  mutable bool readBack_ = false;
};
