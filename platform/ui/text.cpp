/*
 * Breaks UTF-8 text into lines, shrinks it until it fits its rectangle, and paints it letter by
 * letter. `Typeset` decodes, breaks and measures, and keeps the result until one of its inputs
 * changes; `Paint` asks it for the block on each call. Widths are measured in ems and multiplied
 * by the block's size only when compared with the room or painted.
 */
#include "platform/ui/text.h"

#include <bit>

#include "platform/ui/painter.h"
#include "platform/ui/rect_transform.h"

namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
/// Letters are thickened a little and set apart to match, which keeps small text legible on a busy picture.
constexpr float kThickening = 0.014f;
constexpr float kTracking = 0.012f;
constexpr float kWidestOutline = 1.0f / 6;

constexpr float kShrinkStep = 0.95f;
// Tested after a size has been tried, so the final size can end just below it: 8.2 is followed by
// 7.79.
constexpr float kSmallestSize = 8;

/// Broken sequences come out as wrong letters, and never read past the end.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (const unsigned char byte : text) {
    // The leading ones tell the kind of byte: none for ASCII, one for a continuation, more for a
    // first byte. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9, which is é.
    const int leadingOnes = std::countl_one(byte);
    const char32_t bits = byte & (0x7F >> leadingOnes);
    if (leadingOnes == 1 && !letters.empty()) {
      letters.back() = letters.back() << 6 | bits;
    } else {
      letters.push_back(bits);
    }
  }
  return letters;
}

// Tracking is counted after the last letter too, matching the steps of the pen in `Paint`.
float WidthOf(std::u32string_view letters) {
  float width = 0;
  for (const char32_t letter : letters) width += Font::Default()->Advance(letter) + kTracking;
  return width;
}

/// A word that is wider than `maxWidth` gets a line to itself.
std::vector<Text::Line> BreakLines(std::u32string_view letters, float maxWidth) {
  std::vector<Text::Line> lines;
  for (size_t start = 0; start < letters.size();) {
    const auto wordEnd = [&](size_t from) { return std::min(letters.find_first_of(U" \n", from), letters.size()); };
    size_t end = wordEnd(start);
    // Takes in one more word at a time while the longer line still fits. A newline stops this
    // whatever room is left.
    while (end < letters.size() && letters[end] == ' ' &&
           WidthOf(letters.substr(start, wordEnd(end + 1) - start)) <= maxWidth) {
      end = wordEnd(end + 1);
    }
    std::u32string_view line = letters.substr(start, end - start);
    // A blank that ends a line takes no room, or a centred line would stand left of the middle.
    line = line.substr(0, line.find_last_not_of(U' ') + 1);
    // A line of blanks alone comes out empty, since `npos` + 1 is 0. It still takes up a line.
    lines.push_back({std::u32string(line), WidthOf(line)});
    // Skips the blank or newline that ended the line, so a newline at the very end of the text
    // adds no empty line.
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string ToUpper(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return text;
}

void Text::Describe(Fields& fields) {
  fields.Add("text", text);
  fields.Add("size", size);
  fields.Add("color", color);
  fields.Add("align", align);
  fields.Add("verticalAlign", verticalAlign);
  fields.Add("padding", padding);
  fields.Add("wrap", wrap);
  fields.Add("shrinkToFit", shrinkToFit);
  fields.Add("outline", outline);
  fields.Add("outlineColor", outlineColor);
  fields.Add("outlineDrop", outlineDrop);
}

Rect Text::Area() const {
  const Rect whole = Owner().RequireComponent<RectTransform>().LocalRect();
  return {whole.min + padding, whole.max - padding};
}

// Whatever affects breaking or size must be part of `request_`, or a stale block is returned.
// Colours and alignment are left out because only `Paint` uses them. The reference shows new
// contents after a later call with changed inputs.
const Text::Block& Text::Typeset() const {
  const Vec2 room = Area().Size();
  if (request_ == std::tie(text, size, room, wrap, shrinkToFit)) return block_;
  request_ = {text, size, room, wrap, shrinkToFit};

  const std::u32string letters = DecodeUtf8(text);
  for (block_.size = size;; block_.size *= kShrinkStep) {
    block_.lines = BreakLines(letters, wrap ? room.x / block_.size : INFINITY);
    // The first line counts 1 em and each further one 1.2, so three lines at size 50 are 170 high.
    block_.extent = Vec2(0, 1 + (static_cast<float>(block_.lines.size()) - 1) * kLineHeight) * block_.size;
    for (const Line& line : block_.lines) block_.extent.x = std::max(block_.extent.x, line.width * block_.size);
    const bool fits = block_.extent.x <= room.x && block_.extent.y <= room.y;
    if (fits || !shrinkToFit || block_.size <= kSmallestSize) return block_;
  }
}

void Text::Paint(CanvasPainter& painter) const {
  if (text.empty() || color.a <= 0 || size <= 0) return;
  Font& font = *Font::Default();
  const Block& block = Typeset();
  const Rect area = Area();
  // The order of the enum values matters: 0, 1 and 2 put none, half or all of the spare height
  // above the text. `align` works likewise across.
  const float top = area.max.y - (area.Size().y - block.extent.y) * static_cast<float>(verticalAlign) / 2;

  // With capitals 0.7 em high the first baseline lies 0.85 em below `top`, leaving 0.15 em above
  // and below them.
  const auto paintLetters = [&](Color ink, float thickening, float drop) {
    painter.UseDistanceField(font.Atlas(), 2 * Font::kSpread * block.size, thickening * block.size);
    // Capitals are centred in the line, which is what looks centred on a button.
    Vec2 pen(0, top - drop - (1 + font.CapitalHeight()) / 2 * block.size);
    for (const Line& line : block.lines) {
      pen.x = area.min.x + (area.Size().x - line.width * block.size) * static_cast<float>(align) / 2;
      for (const char32_t letter : line.letters) {
        const auto& [box, uv] = font.GlyphOf(letter);
        if (!box.IsEmpty()) painter.Quad({pen + box.min * block.size, pen + box.max * block.size}, uv, ink);
        pen.x += (font.Advance(letter) + kTracking) * block.size;
      }
      pen.y -= kLineHeight * block.size;
    }
  };
  // The outline goes first so that the letters cover its inner part. Its width and drop are shares
  // of `size`, so they shrink with the text: 6 at size 60 becomes 3 at size 30.
  if (outline > 0) {
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a);
    const float thickening = kThickening + std::min(outline / size, kWidestOutline);
    if (outlineDrop != 0) paintLetters(ink, thickening, outlineDrop * block.size / size);
    paintLetters(ink, thickening, 0);
  }
  paintLetters(color, kThickening, 0);
}
