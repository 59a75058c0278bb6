#pragma once

#include "framework/core/singleton.h"

struct ColorData {
  void Describe(Fields& fields);
  /// By name alone.
  bool operator==(const ColorData& other) const { return colorType == other.colorType; }

  std::string colorType;
  Color color = kWhite;
};

/// The designers' named colours.
class ColorDataContainer : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields.Add("colorData", colorData); }

  std::vector<ColorData> colorData;
};

class ColorHelper {
 public:
  /// Whether red, green and blue each differ by less than `error`.
  static bool IsEqual(Color a, Color b, float error);
};

class ColorDataProvider : public KZ_Patterns_SingletonMono<ColorDataProvider> {
 public:
  static ColorDataProvider& GetInstance() { return Instance(); }
  static std::shared_ptr<const ColorDataContainer> ReadColorDataProvider();
  // The first entry that fits; null when none does.
  static const ColorData* GetColor(const std::string& colorType);
  static const ColorData* GetIfHasVeryCloseColor(Color color);
  static std::vector<std::string> GetAllColors();

  /// Each with another name; fewer when the palette runs out of names.
  std::vector<ColorData> GetRandomColors(int count) const;
  /// Null when `list` has every name.
  const ColorData* GetRandomColorThatDoesntContain(const std::vector<ColorData>& list) const;

  std::shared_ptr<const ColorDataContainer> colorDataContainer;

 private:
  void UseThisInsteadOfAwake() override { colorDataContainer = ReadColorDataProvider(); }
};

class ColorDataTest : public Component {
 public:
  void Describe(Fields& fields) override { fields.Require("colorType", colorType); }
  /// Logs the colour. Throws `DataError` when the palette lacks it.
  void OnColorSelected() const;

  std::string colorType;
};
