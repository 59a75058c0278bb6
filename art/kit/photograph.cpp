/*
 * Draws models into pictures in software. Photograph flattens the tree into primitives in model
 * space, scales them to the pixels of a finer picture, draws opaque ones before blended ones and
 * averages blocks of samples into the final pixels. The fine picture holds colours multiplied by
 * alpha, and the averaging divides the alpha out again. Sticker and Silhouette work on the alpha
 * of a finished picture.
 */
#include "art/kit/photograph.h"

#include <limits>

namespace art {
namespace {

constexpr int kSamples = 3;  // Along each side of a pixel.
// The longer side of the subject fills 92% of the frame, leaving 4% free at either end, which
// covers the thirtieth promised to Sticker.
constexpr float kFilledShare = 0.92f;
constexpr float kFar = std::numeric_limits<float>::max();

void Gather(const Node& node, const mat4& parent, std::vector<Primitive>& all) {
  const mat4 matrix = parent * node.pose.Matrix();
  // Transforms a copy, so the subject is untouched. Parents come before children, which is also
  // the order blended primitives are laid down in.
  for (const Primitive& primitive : node.primitives) all.emplace_back(primitive).mesh.Transform(matrix);
  for (const Node& child : node.children) Gather(child, matrix, all);
}

// Looks at x and y of every vertex, including those that no triangle uses.
Studio::Frame FrameAround(const std::vector<Primitive>& primitives) {
  vec2 low(kFar), high(-kFar);
  for (const Primitive& primitive : primitives) {
    for (const Vertex& vertex : primitive.mesh.vertices) {
      low = glm::min(low, vec2(vertex.position));
      high = glm::max(high, vec2(vertex.position));
    }
  }
  return {(low + high) / 2.0f, std::max(high.x - low.x, high.y - low.y) / kFilledShare};
}

/// Turns x and y into pixels of a square picture, counted from its top left.
void FitInto(std::vector<Primitive>& primitives, const Studio::Frame& frame, int size) {
  // y is negated because rows count downwards; z stays as the depth. With 300 pixels for a side of
  // 2 about the origin, (0.5, 0.5) lands on (225, 75).
  const vec2 scale = vec2(1, -1) * (size / frame.side);
  for (Primitive& primitive : primitives) {
    for (Vertex& vertex : primitive.mesh.vertices) {
      vertex.position = vec3((vec2(vertex.position) - frame.centre) * scale + size / 2.0f, vertex.position.z);
    }
  }
}

Color Light(const Material& material, Color tint, vec3 normal) {
  static const vec3 kToLight = glm::normalize(vec3(-0.45f, 0.6f, -0.7f));
  static const vec3 kHalfway = glm::normalize(kToLight - kForward);
  constexpr vec3 kShadowSide{0.7f, 0.6f, 0.72f}, kLitSide{1.04f};
  // Alpha is dropped here, as Draw uses it to weigh the result.
  const vec3 base = material.color * tint;
  if (material.unlit) return {base, 1};
  // The ramp starts at -0.25, so faces turned slightly away from the light still catch some.
  vec3 lit = base * mix(kShadowSide, kLitSide, Smoothstep(-0.25f, 1, glm::dot(normal, kToLight)));
  const vec3 mirrored = glm::reflect(kForward, normal);
  // Metal has no real surroundings to reflect. Their brightness is made up from the direction of
  // the mirrored view, and `metallic` mixes the result in.
  const float surroundings = 0.45f + 0.6f * Smoothstep(0.05f, 0.5f, std::abs(mirrored.y - 0.6f * mirrored.x + 0.2f));
  lit = mix(lit, base * mix(base * kShadowSide, vec3(1), surroundings) * surroundings, material.metallic);
  // Fades to nothing at roughness 1; the default roughness of 0.6 allows at most 0.2.
  const float highlight = Smoothstep(0.93f, 0.995f, glm::dot(normal, kHalfway)) * (1 - material.roughness) * 0.5f;
  return {glm::min(lit + highlight + material.emissive, 1.0f), 1};
}

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

Color Texel(const Image& texture, vec2 uv) {
  const glm::ivec2 size(texture.Width(), texture.Height());
  // The texture repeats outside 0 to 1. For a tiny negative coordinate fract can round to 1, which
  // the minimum brings back to the last texel.
  const glm::ivec2 at = glm::min(glm::ivec2(glm::fract(uv) * vec2(size)), size - 1);
  return texture.At(at.x, at.y);
}

/// The colours of `image` are kept multiplied by their alpha.
void Draw(const Primitive& primitive, const Image* texture, Image& image, std::vector<float>& depths) {
  const Material& material = primitive.material;
  for (const glm::ivec3& triangle : primitive.mesh.triangles) {
    const Vertex& a = primitive.mesh.vertices[triangle.x];
    const Vertex& b = primitive.mesh.vertices[triangle.y];
    const Vertex& c = primitive.mesh.vertices[triangle.z];
    const vec2 ab = b.position - a.position, ac = c.position - a.position;
    // Twice the area, with a sign for the winding. u and v are divided by it, so triangles of
    // either winding are drawn and the depth decides which is seen.
    const float area = Cross(ab, ac);
    if (area == 0) continue;
    const glm::ivec2 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), 0.0f);
    const glm::ivec2 high = glm::min(glm::max(a.position, glm::max(b.position, c.position)), image.Width() - 1.0f);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const vec2 point = vec2(x, y) + 0.5f - vec2(a.position);
        const float u = Cross(point, ac) / area, v = Cross(ab, point) / area;
        const auto at = [&](auto Vertex::*part) { return a.*part * (1 - u - v) + b.*part * u + c.*part * v; };
        float& depth = depths[y * image.Width() + x];
        // The point is inside when none of its three shares is negative. At equal depth, what was
        // drawn first stays.
        if (u < 0 || v < 0 || u + v > 1 || at(&Vertex::position).z >= depth) continue;
        // Blended surfaces are hidden by opaque ones but leave no depth, so they do not hide one
        // another.
        if (!material.blend) depth = at(&Vertex::position).z;
        const Color tint = at(&Vertex::color) * (texture ? Texel(*texture, at(&Vertex::uv)) : kWhite);
        const Color lit = Light(material, tint, glm::normalize(at(&Vertex::normal)));
        // `lit` has alpha 1, so the mix multiplies by alpha by itself: a weight of 0.25 on a clear
        // black pixel leaves a quarter of the colour and alpha 0.25.
        image.At(x, y) = mix(image.At(x, y), lit, material.blend ? material.color.a * tint.a : 1);
      }
    }
  }
}

}  // namespace

Image Photograph(const Node& subject, int size, const Studio& studio) {
  std::vector<Primitive> primitives;
  Gather(subject, mat4(1), primitives);
  Image fine(size * kSamples, size * kSamples);
  FitInto(primitives, studio.frame ? *studio.frame : FrameAround(primitives), fine.Width());
  // Blended primitives need the finished picture and depths beneath them. The partition is stable
  // because their own order shows.
  std::ranges::stable_partition(primitives, [](const Primitive& primitive) { return !primitive.material.blend; });
  std::vector<float> depths(fine.Width() * fine.Height(), kFar);
  for (const Primitive& primitive : primitives) {
    const auto texture = studio.textures.find(primitive.material.texture);
    Draw(primitive, texture == studio.textures.end() ? nullptr : texture->second, fine, depths);
  }

  return Image(size, size).Fill([&](vec2 uv) {
    const glm::ivec2 corner = glm::ivec2(uv * static_cast<float>(size)) * kSamples;
    Color sum(0);
    for (int i = 0; i < kSamples * kSamples; ++i) sum += fine.At(corner.x + i % kSamples, corner.y + i / kSamples);
    // Dividing by the summed alpha keeps edges from darkening: 3 opaque red samples of 9 give pure
    // red with alpha 1/3. A block with no cover becomes clear white instead of dividing by 0.
    return sum.a > 0 ? Color(vec3(sum) / sum.a, sum.a / (kSamples * kSamples)) : Color(1, 1, 1, 0);
  });
}

Image Sticker(const Image& picture, float width) {
  const glm::ivec2 size(picture.Width(), picture.Height());
  // An opaque pixel has an effect at distances below `width` + 1, hence the extra pixel.
  const int reach = std::ceil(width) + 1;
  return Image(size.x, size.y).Fill([&](vec2 uv) {
    const glm::ivec2 pixel = uv * vec2(size);
    const glm::ivec2 low = glm::max(pixel - reach, 0), high = glm::min(pixel + reach, size - 1);
    float backing = 0;
    for (int y = low.y; y <= high.y && backing < 1; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const float cover = picture.At(x, y).a;
        // The edge fades over one pixel: with a width of 4, an opaque pixel 4.25 away gives 0.75.
        // Partly covered pixels reach less far, which keeps the picture's smooth edge.
        if (cover > 0) backing = std::max(backing, Saturate(width + cover - glm::distance(vec2(x, y), vec2(pixel))));
      }
    }
    const Color front = picture.At(pixel.x, pixel.y);
    return Color(mix(vec3(1), vec3(front), front.a), backing);
  });
}

Image Silhouette(Image picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) picture.At(x, y) = Color(vec3(1), picture.At(x, y).a);
  }
  return picture;
}

}  // namespace art
