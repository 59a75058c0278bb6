#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/font.h"

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Only the letters a to z change.
std::string ToUpper(std::string text);

/// UTF-8 text in its object's rectangle. Lengths are canvas units.
class Text : public CanvasItem {
 public:
  struct Line {
    std::u32string letters;
    float width;  ///< In ems.
  };
  /// The text as it is set.
  struct Block {
    std::vector<Line> lines;
    float size = 0;  ///< After shrinking.
    Vec2 extent{0};
  };

  void Describe(Fields& fields) override;
  const Block& Typeset() const;

  std::string text;
  float size = 56;
  Color color = kWhite;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  Vec2 padding{0};   ///< Kept free at each side of the rectangle.
  bool wrap = true;  ///< At blanks.
  bool shrinkToFit = true;
  /// At most a sixth of the size shows. The outline fades with the text's own alpha.
  float outline = 0;
  Color outlineColor = kBlack;
  float outlineDrop = 0;  ///< How much further the outline reaches below, like a shadow.

 private:
  using Request = std::tuple<std::string, float, Vec2, bool, bool>;

  Rect Area() const;
  void Paint(CanvasPainter& painter) const override;

  mutable Request request_;
  mutable Block block_;
};
