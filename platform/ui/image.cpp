/*
 * Builds the triangles of images, outlines and shadows and hands them to the painter. Each
 * painting method returns early if nothing would show, then makes a shape in the object's own
 * units and ends in `PaintIn`, which multiplies in the colour. Outlines and shadows take
 * `PictureRect` and the radius from the image on their object, so they follow the picture even
 * where its aspect ratio makes it smaller than the rectangle.
 */
#include "platform/ui/image.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/shapes.h"

namespace {

/// A shadow at least this wide and high leaves out the middle that its image hides.
constexpr float kHollowShadowSize = 360;

/// The part of `area` that a straight fill covers.
Rect FilledPart(Rect area, FillFrom from, float amount) {
  // Callers keep `Clockwise` out, which has no axis. A width of 200 filled to 0.25 from the left
  // misses 150, so the right edge moves in and 50 remain.
  const int axis = from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
  const float missing = area.Size()[axis] * (1 - amount);
  if (from == FillFrom::Left || from == FillFrom::Bottom) {
    area.max[axis] -= missing;
  } else {
    area.min[axis] += missing;
  }
  return area;
}

/// A bar shorter than its round ends also gets thinner, so that it stays inside a track of the full shape.
Rect KeepRound(const Rect& part, const Rect& whole, float radius) {
  // What the part lacks in one direction is taken off both sides in the other. In a track of 200
  // by 20 with radius 10, a part 8 wide lacks 10 - 4 = 6, so its height becomes 20 - 12 = 8 and it
  // ends as a round dot.
  radius = std::min({radius, whole.Size().x / 2, whole.Size().y / 2});
  const Vec2 lack = glm::max(radius - part.Size() / 2.0f, 0.0f);
  return {part.min + Vec2(lack.y, lack.x), part.max - Vec2(lack.y, lack.x)};
}

CanvasTriangles CutToRect(const CanvasTriangles& triangles, const Rect& part, FillFrom from) {
  // Indexed by `FillFrom`, so the rows must keep the order of its straight directions.
  constexpr std::array<Vec2, 4> kTowardStart = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  const Vec2 normal = kTowardStart[static_cast<int>(from)];
  // One cut is enough, as the other three sides of the part are those of the whole. From the left
  // the normal is (-1, 0), the point is the middle of the part's right edge, and what lies to its
  // left is kept.
  return CutTriangles(triangles, part.At(0.5f - normal / 2.0f), normal);
}

CanvasTriangles CutToSector(const CanvasTriangles& triangles, Vec2 centre, float amount) {
  // The angle runs clockwise from the top, and `backward` points from the sector's moving edge
  // back into it: at 0.25 it is (0, 1), which leaves the upper right quarter. A single straight
  // cut cannot leave more than half a turn, so beyond 0.5 the whole right half is joined by a cut
  // left half.
  const float angle = glm::radians(360 * amount);
  const Vec2 backward(-std::cos(angle), std::sin(angle));
  CanvasTriangles right = CutTriangles(triangles, centre, {1, 0});
  if (amount <= 0.5f) return CutTriangles(right, centre, backward);
  const CanvasTriangles left = CutTriangles(CutTriangles(triangles, centre, {-1, 0}), centre, backward);
  right.insert(right.end(), left.begin(), left.end());
  return right;
}

void PaintIn(CanvasPainter& painter, CanvasTriangles triangles, Color color) {
  for (CanvasVertex& corner : triangles) corner.color = corner.color * color;
  painter.Triangles(triangles);
}

}  // namespace

void Image::Describe(Fields& fields) {
  fields.Add("sprite", sprite);
  fields.Add("texture", texture);
  fields.Add("color", color);
  fields.Add("shade", shade);
  fields.Add("radius", radius);
  fields.Add("softness", softness);
  fields.Add("preserveAspect", preserveAspect);
  fields.Add("fillAmount", fillAmount);
  fields.Add("fillFrom", fillFrom);
  fields.Add("blocksPointer", blocksPointer);
}

Rect Image::PictureRect() const {
  const Rect area = Owner().RequireComponent<RectTransform>().LocalRect();
  if (!preserveAspect || IsSliced() || (!sprite && !texture)) return area;
  const Vec2 natural = sprite ? sprite->Size() : Vec2(texture->Size());
  // The smaller ratio makes the whole picture fit: 50 by 50 in an area of 200 by 100 is scaled by
  // 2, to 100 by 100 in the centre.
  const Vec2 half = natural * std::min(area.Size().x / natural.x, area.Size().y / natural.y) / 2.0f;
  return {area.Center() - half, area.Center() + half};
}

const Texture* Image::PictureAt(float pixelsPerUnit) const {
  if (!sprite) return texture.get();
  // The larger stretch counts, so that neither direction gets too few pixels. A sprite 100 wide
  // shown 200 wide at 1.5 pixels per unit asks for a scale of 3.
  const Vec2 stretch = IsSliced() ? Vec2(1) : PictureRect().Size() / sprite->Size();
  return &sprite->TextureAt(std::max(stretch.x, stretch.y) * pixelsPerUnit);
}

void Image::OnStart() {
  // The pictures of a screen that has just opened are then decoded side by side.
  if (sprite) sprite->GetTexture()->PreloadForDrawing();
}

void Image::Paint(CanvasPainter& painter) const {
  // A camera that flies past a canvas in the world would have its icons drawn anew at enormous sizes.
  constexpr float kLargestZoom = 2;
  const Rect area = PictureRect();
  if (color.a <= 0 || fillAmount <= 0 || area.IsEmpty()) return;
  const Texture* picture = PictureAt(std::min(painter.PixelsPerUnit(), kLargestZoom * Canvas::ScreenScale()));
  if (picture) painter.UseTexture(*picture);
  const bool partial = fillAmount < 1;
  // A plain bar is built anew at its shorter length, which keeps its end round. Pictures and
  // clockwise fills are built whole and cut below.
  const bool shortened = partial && !picture && fillFrom != FillFrom::Clockwise;
  const Rect shape = shortened ? KeepRound(FilledPart(area, fillFrom, fillAmount), area, radius) : area;

  CanvasTriangles triangles;
  if (IsSliced()) {
    const Vec4 border = sprite->border;
    // Borders that do not fit shrink together: 20 on each side of a width of 30 gives 0.75, so
    // each is drawn 15 wide. A pair of zero borders gives infinity here and so sets no limit.
    const Vec2 room = area.Size() / Vec2(border.x + border.z, border.y + border.w);
    triangles =
        SlicedRect(area, border * std::min({1.0f, room.x, room.y}), border / Vec4(sprite->Size(), sprite->Size()));
  } else if (radius > 0 || softness > 0) {
    triangles = SoftRect(shape, radius, softness, painter.PixelsPerUnit());
  } else {
    triangles = SlicedRect(shape, Vec4(0), Vec4(0));
  }
  for (CanvasVertex& corner : triangles) {
    // Measured against the whole area, even for a shortened bar, so that the shading does not
    // shift as the bar fills. The division relies on the return for an empty area above.
    const Vec2 ratio = (corner.position - area.min) / area.Size();
    if (!IsSliced()) corner.uv = {ratio.x, 1 - ratio.y};
    corner.color = corner.color * Lerp(shade, kWhite, ratio.y);
  }
  if (partial && !shortened) {
    triangles = fillFrom == FillFrom::Clockwise
                    ? CutToSector(triangles, area.Center(), fillAmount)
                    : CutToRect(triangles, FilledPart(area, fillFrom, fillAmount), fillFrom);
  }
  PaintIn(painter, std::move(triangles), color);
}

void Outline::Describe(Fields& fields) {
  fields.Add("color", color);
  fields.Add("width", width);
  fields.Add("gap", gap);
}

void Outline::Paint(CanvasPainter& painter) const {
  const auto* image = Owner().GetComponent<Image>();
  const Rect area = image ? image->PictureRect() : Owner().RequireComponent<RectTransform>().LocalRect();
  if (color.a <= 0 || area.IsEmpty()) return;
  const float pixel = 1 / painter.PixelsPerUnit();
  // With no gap the line starts under the image's fading edge, so that nothing shows through the seam.
  const float inner = gap == 0 ? -pixel : gap;
  // At least a pixel beyond `inner`, so that the contours below stay in order however thin the
  // line is. With gap 0, width 4 and a pixel of 0.5 units they lie at -0.75, -0.25, 3.75 and 4.25.
  const float outer = std::max(gap + width, inner + pixel);
  const std::array<Contour, 4> contours = {
      {{inner - pixel / 2, 0}, {inner + pixel / 2, 1}, {outer - pixel / 2, 1}, {outer + pixel / 2, 0}}};
  PaintIn(painter, RoundedRect(area, image ? image->radius : 0, contours, false), color);
}

void Shadow::Describe(Fields& fields) {
  fields.Add("color", color);
  fields.Add("tinted", tinted);
  fields.Add("offset", offset);
  fields.Add("blur", blur);
  fields.Add("spread", spread);
}

void Shadow::PaintBehind(CanvasPainter& painter) const {
  const auto& image = Owner().RequireComponent<Image>();
  const Rect area = image.PictureRect().Moved(offset).Grown(spread);
  // An untinted shadow still takes the image's alpha, so that it fades along with it.
  const Color ink = color * (tinted ? image.color : kWhite.WithAlpha(image.color.a));
  if (!image.IsEnabled() || ink.a <= 0 || area.IsEmpty()) return;
  std::vector<Contour> contours = FadingEdge(blur, painter.PixelsPerUnit());
  const bool hollow = std::min(area.Size().x, area.Size().y) >= kHollowShadowSize;
  // The hole's edge is drawn in by the shadow's shift and growth, so that it stays under the image
  // on every side. With a first contour at -20, an offset 10 long and a spread of 5, it lies at
  // -35.
  if (hollow) contours.insert(contours.begin(), {contours.front().offset - glm::length(offset) - spread, 1});
  PaintIn(painter, RoundedRect(area, image.radius + spread, contours, !hollow), ink);
}
