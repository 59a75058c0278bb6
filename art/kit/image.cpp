/*
 * Computes pictures pixel by pixel and encodes them as PNG. WritePng turns the rows into byte
 * differences, Deflate packs them, and Chunk frames each part with its length and checksum.
 */
#include "art/kit/image.h"

#include <zlib.h>

#include "art/kit/bytes.h"
#include "art/kit/program.h"

namespace art {
namespace {

std::string BigEndian(uint32_t value) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
  return bytes;
}

std::string Chunk(const char* type, const std::string& data) {
  const std::string body = type + data;
  // The length counts the data alone, while the checksum covers the type as well.
  return BigEndian(data.size()) + body + BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string Deflate(const std::string& bytes) {
  // `size` goes in as the room available and comes out as the bytes used, hence the resize
  // afterwards.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, 0);
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
               bytes.size()) != Z_OK) {
    throw std::runtime_error("cannot compress an image");
  }
  packed.resize(size);
  return packed;
}

}  // namespace

Image::Image(int width, int height, Color color) : width_(width), height_(height), pixels_(width * height, color) {}

Image& Image::Fill(const std::function<Color(vec2)>& color, int samples) {
  // Each call writes only its own row, so the threads need no lock.
  ParallelFor(height_, [&](int y) {
    for (int x = 0; x < width_; ++x) {
      Color sum(0);
      for (int i = 0; i < samples * samples; ++i) {
        // Takes the centres of a grid: with 2 samples, .25 and .75 each way.
        const vec2 within = (vec2(i % samples, i / samples) + 0.5f) / static_cast<float>(samples);
        sum += color((vec2(x, y) + within) / vec2(width_, height_));
      }
      At(x, y) = sum / static_cast<float>(samples * samples);
    }
  });
  return *this;
}

void Image::WritePng(const std::filesystem::path& path) const {
  constexpr char kDifferenceFromLeft = 1;
  const std::string eightBitRgba{8, 6, 0, 0, 0};
  std::string rows;
  for (int y = 0; y < height_; ++y) {
    rows += kDifferenceFromLeft;
    glm::u8vec4 left(0);
    for (int x = 0; x < width_; ++x) {
      const glm::u8vec4 pixel(glm::clamp(At(x, y), 0.0f, 1.0f) * 255.0f + 0.5f);
      // Differences wrap at 256: 10 after 250 is stored as 16, and a reader's sum wraps back to
      // 10.
      AppendBytes(rows, glm::u8vec4(pixel - left));
      left = pixel;
    }
  }
  WriteFile(path, "\x89PNG\r\n\x1A\n" + Chunk("IHDR", BigEndian(width_) + BigEndian(height_) + eightBitRgba) +
                      Chunk("IDAT", Deflate(rows)) + Chunk("IEND", ""));
}

}  // namespace art
