#include "platform/render/render_texture.h"

#include "platform/render/gl.h"

std::shared_ptr<RenderTexture> RenderTexture::Read(const std::string& path) {
  const DataNode& node = Assets::Yaml(path + ".yaml").Require("size");
  const Vec2 size = ReadValue<Vec2>(node);
  if (glm::clamp(size, Vec2(1), Vec2(kLargestSide)) != size) node.Fail("no texture has that size");
  auto texture = std::make_shared<RenderTexture>(size.x, size.y);
  // While its scene loads: the first copy from a frame makes a software renderer build its way of copying, which takes
  // as long as three frames.
  texture->Draw([] {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  });
  return texture;
}

void RenderTexture::Draw(const std::function<void()>& draw) {
  if (!Graphics::IsAvailable()) return;
  if (!storageFrame_.Exists()) {
    frame_.emplace(size_, Graphics::IsAccelerated());
    BindStorage(0);
    glBindFramebuffer(GL_FRAMEBUFFER, storageFrame_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage_.Id(), 0);
  }
  frame_->Bind();
  draw();
  // A frame's first row is its lowest, and a texture's its highest.
  frame_->CopyTo(storageFrame_.Id(), {0, size_.y}, {size_.x, 0});
  readBack_ = false;
  drawnFrom_.reset();
  stamp_.Renew();
}

void RenderTexture::DrawChanged(Fingerprint content, const std::function<void()>& draw) {
  if (storageFrame_.Exists() && drawnFrom_ == content) return;
  Draw(draw);
  if (storageFrame_.Exists()) drawnFrom_ = std::move(content);
}

const Bitmap& RenderTexture::Pixels() const {
  if (!std::exchange(readBack_, true)) pixels_ = storageFrame_.Exists() ? frame_->Read() : Bitmap(size_.x, size_.y);
  return pixels_;
}

void RenderTexture::Bind(int unit) const {
  if (storageFrame_.Exists()) {
    BindStorage(unit);
  } else {
    Texture::Bind(unit);
  }
}
