#include "platform/ui/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gl.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/ui/font.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

/// Less than this, in alpha or in pixels to a unit, is not worth drawing.
constexpr float kInvisible = 0.002f;

const GlObject vertexArray(GlObject::Kind::VertexArray);
const GlObject vertexBuffer(GlObject::Kind::Buffer);

/// A texture of each kind that the canvas shows, which the driver samples differently: of each side a power of two or
/// not, with smaller copies (pictures, photos and paintings) or without (letters, white and drawings), and picture
/// files that are shown as read, which wrap round. Only their kinds count.
const std::vector<const Texture*>& TextureKinds() {
  static const std::vector<const Texture*> kinds = [] {
    std::vector<const Texture*> made;
    for (const bool mipmaps : {false, true}) {
      for (const bool wide : {true, false}) {
        for (const bool high : {true, false}) made.push_back(&Texture::StandInOf({wide, high, mipmaps}));
      }
    }
    for (const bool powerOfTwo : {true, false})
      made.push_back(&Texture::StandInOf({powerOfTwo, powerOfTwo, true, {Wrap::Repeat, Wrap::Repeat}}));
    return made;
  }();
  return kinds;
}

/// Of the kinds above, those that give masks their shapes: white, a drawing and a picture.
constexpr std::array kMaskShapeKinds{0, 3, 7};

void Scissor(const Rect& box) {
  const glm::ivec2 corner = glm::floor(box.min);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(box.max)) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

CanvasPainter::CanvasPainter(const CanvasView& view) : view_(view), vertices_(std::move(spareVertices_)) {
  vertices_.clear();
}

CanvasPainter::CanvasPainter(const CanvasView& view, const SceneObject& root) : CanvasPainter(view) {
  PaintObject(root, {}, kNoClip);
}

CanvasPainter::~CanvasPainter() { spareVertices_ = std::move(vertices_); }

void CanvasPainter::PaintObject(const SceneObject& object, CanvasStyle style, int clip) {
  std::vector<CanvasItem*> items = object.GetComponents<CanvasItem>();
  std::erase_if(items, [](const CanvasItem* item) { return !item->IsEnabled(); });
  for (const CanvasItem* item : items) item->Affect(style);
  if (style.tint.a < kInvisible) return;

  style_ = style;
  clip_ = clip;
  for (const auto paint : {&CanvasItem::PaintBehind, &CanvasItem::Paint}) {
    for (const CanvasItem* item : items) {
      UseSpace(object.WorldMatrix());
      UseNoTexture();
      outsideMask_ = false;
      if (pixelsPerUnit_ > kInvisible) (item->*paint)(*this);
    }
  }

  if (const auto* mask = object.GetComponent<Mask>(); mask && mask->IsEnabled()) clip = AddClip(object, clip);
  for (const SceneObject* child : object.Children()) {
    const auto* canvas = child->GetComponent<Canvas>();
    if (child->IsActive() && !(canvas && canvas->IsEnabled())) PaintObject(*child, style, clip);
  }
}

int CanvasPainter::AddClip(const SceneObject& object, int outer) {
  UseSpace(object.WorldMatrix());
  const auto* image = object.GetComponent<Image>();
  const Rect area = image ? image->PictureRect() : object.RequireComponent<RectTransform>().LocalRect();
  const Vec2 halfSize = area.Size() / 2.0f;
  const Texture* shape = image ? image->PictureAt(pixelsPerUnit_) : nullptr;
  const Rect outerBox = outer == kNoClip ? Rect{Vec2(0), view_.targetSize} : clips_[outer].box;
  // Depth plays no part in a mask, so a z scale of zero must not spoil the inverse.
  // The axes are normalised first, since a canvas at millimetre scale has a cross product too short for a direction.
  localToWorld_[2] =
      Vec4(Normalized(glm::cross(Normalized(Vec3(localToWorld_[0])), Normalized(Vec3(localToWorld_[1])))), 0);
  // A mask scaled to nothing has no inverse; all that is painted then counts as far outside it.
  const bool flat = glm::determinant(localToWorld_) == 0;
  clips_.push_back({.worldToMask = flat ? glm::translate(Mat4(1), Vec3(halfSize * 4.0f, 0)) * Mat4(glm::mat3(0))
                                        : glm::inverse(glm::translate(localToWorld_, Vec3(area.Center(), 0))),
                    .halfSize = halfSize,
                    .radius = std::min({image ? image->radius : 0, halfSize.x, halfSize.y}),
                    .pixelsPerUnit = flat ? 1 : pixelsPerUnit_,
                    .shape = shape ? shape : Texture::White().get(),
                    .box = view_.PixelBounds(localToWorld_, area).Intersection(outerBox),
                    .outerBox = outerBox});
  return static_cast<int>(clips_.size()) - 1;
}

void CanvasPainter::UseSpace(const Mat4& localToWorld) {
  localToWorld_ = style_.warp * localToWorld;
  const Vec2 origin = view_.ToPixel(localToWorld_, Vec2(0));
  pixelsPerUnit_ = std::max(glm::distance(origin, view_.ToPixel(localToWorld_, {1, 0})),
                            glm::distance(origin, view_.ToPixel(localToWorld_, {0, 1})));
}

void CanvasPainter::UseNoTexture() {
  texture_ = nullptr;
  edge_ = {1, 0};
}

void CanvasPainter::UseTexture(const Texture& texture) {
  texture_ = &texture;
  edge_ = {1, 0};
}

void CanvasPainter::UseDistanceField(const Texture& texture, float range, float thickening) {
  texture_ = &texture;
  const float gain = range * pixelsPerUnit_;
  // Never so soft that the blank around a tiny letter shows.
  edge_ = {gain, std::min(0.0f, 0.5f + thickening * pixelsPerUnit_ - gain / 2)};
}

CanvasPainter::Batch& CanvasPainter::CurrentBatch() {
  // Plain shapes take their white from the font's atlas.
  const Texture* texture = texture_ ? texture_ : &Font::Default()->Atlas();
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  if (!last || last->texture != texture || last->clip != clip_ || last->outsideMask != outsideMask_) {
    batches_.push_back({texture, clip_, outsideMask_});
  }
  return batches_.back();
}

void CanvasPainter::Triangles(std::span<const CanvasVertex> corners) {
  if (corners.empty()) return;
  CurrentBatch().vertexCount += static_cast<int>(corners.size());
  const Mat4 toClip = view_.worldToClip * localToWorld_;
  const Mat4 toMask = clip_ == kNoClip ? Mat4(1) : clips_[clip_].worldToMask * localToWorld_;
  for (const auto& [position, uv, color] : corners) {
    const Vec4 point(position, 0, 1);
    vertices_.push_back({toClip * point, Vec4(texture_ ? uv : Font::kSolidUv, edge_), Vec2(toMask * point),
                         ToPixel(color * style_.tint)});
  }
}

void CanvasPainter::Quad(const Rect& rect, const Rect& uv, Color color) {
  const auto corner = [&](float x, float y) { return CanvasVertex{rect.At({x, y}), uv.At({x, y}), color}; };
  Triangles(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)});
}

void CanvasPainter::PrepareForDrawing(const CanvasView& view) {
  const Rect whole{Vec2(-1), Vec2(1)};
  CanvasPainter plain(view);
  CanvasPainter masked(view);
  for (const Texture* texture : TextureKinds()) {
    plain.UseTexture(*texture);
    plain.Quad(whole, whole, kWhite);
    for (const int shape : kMaskShapeKinds) {
      masked.clips_.push_back({.worldToMask = Mat4(1),
                               .halfSize = Vec2(1),
                               .radius = 0,
                               .pixelsPerUnit = 1,
                               .shape = TextureKinds()[shape],
                               .box = {Vec2(0), view.targetSize},
                               .outerBox = {Vec2(0), view.targetSize}});
      masked.clip_ = static_cast<int>(masked.clips_.size()) - 1;
      masked.UseTexture(*texture);
      masked.Quad(whole, whole, kWhite);
    }
  }
  // As a canvas in the world is drawn, among what a camera films...
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  plain.Draw();
  // ...and as one on the screen is, over all that the cameras have drawn. Masks go by the
  // screen's settings alone, where nearly all of them are.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  plain.Draw();
  masked.Draw();
}

void CanvasPainter::Draw() const {
  if (vertices_.empty()) return;
  glBindVertexArray(vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  const auto attribute = [](GLuint index, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 4, GL_FLOAT, offsetof(Vertex, clip));
  attribute(1, 4, GL_FLOAT, offsetof(Vertex, uvAndEdge));
  attribute(2, 2, GL_FLOAT, offsetof(Vertex, inMask));
  attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  int first = 0;
  for (const Batch& batch : batches_) {
    const bool masked = batch.clip != kNoClip;
    const Shader& shader = Shader::Use("canvas", masked ? "MASKED" : "");
    (masked ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (masked) {
      const Clip& clip = clips_[batch.clip];
      Scissor(batch.outsideMask ? clip.outerBox : clip.box);
      clip.shape->Bind(1);
      shader.Set("uMaskShape", 1);
      shader.Set("uMask", Vec4(clip.halfSize, clip.radius, clip.pixelsPerUnit));
      shader.Set("uOutside", batch.outsideMask ? 1.0f : 0.0f);
    }
    batch.texture->Bind(0);
    glDrawArrays(GL_TRIANGLES, std::exchange(first, first + batch.vertexCount), batch.vertexCount);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}
