/*
 * Looks up named colours and draws random ones without repeating a name. Lookups by name or by
 * closeness search the container held by the singleton instance, so they need that instance to
 * have loaded it. `GetAllColors` loads the asset itself and needs no instance.
 */
#include "framework/extras/palette.h"

#include "framework/core/collections.h"
#include "platform/base/log.h"

namespace {

template <class Test>
const ColorData* FirstThat(Test fits) {
  const std::vector<ColorData>& entries = ColorDataProvider::GetInstance().colorDataContainer->colorData;
  const auto found = std::ranges::find_if(entries, fits);
  // Points into the container's own vector, so the result holds only while that container lives
  // and its list is unchanged. Of several matches, the earliest entry wins.
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void ColorData::Describe(Fields& fields) {
  fields.Require("colorType", colorType);
  fields.Add("color", color);
}

bool ColorHelper::IsEqual(Color a, Color b, float error) {
  const auto near = KZ_Utility_MathUtility::IsEqual;
  // Alpha is left out, so a transparent and an opaque red count as equal.
  return near(a.r, b.r, error) && near(a.g, b.g, error) && near(a.b, b.b, error);
}

std::shared_ptr<const ColorDataContainer> ColorDataProvider::ReadColorDataProvider() {
  return Assets::Load<const ColorDataContainer>("ColorDataContainer");
}

const ColorData* ColorDataProvider::GetColor(const std::string& colorType) {
  return FirstThat([&](const ColorData& entry) { return entry.colorType == colorType; });
}

const ColorData* ColorDataProvider::GetIfHasVeryCloseColor(Color color) {
  constexpr float kVeryClose = 0.01f;
  return FirstThat([&](const ColorData& entry) { return ColorHelper::IsEqual(entry.color, color, kVeryClose); });
}

std::vector<std::string> ColorDataProvider::GetAllColors() {
  const auto palette = ReadColorDataProvider();
  std::vector<std::string> names;
  for (const ColorData& entry : palette->colorData) names.push_back(entry.colorType);
  return names;
}

std::vector<ColorData> ColorDataProvider::GetRandomColors(int count) const {
  std::vector<ColorData> drawn;
  // Each round excludes the names drawn so far, so the loop ends by `count` or by running out: a
  // palette of red, red and blue yields two colours for a count of 3. The signed size makes a
  // negative count return an empty list.
  while (std::ssize(drawn) < count) {
    const ColorData* next = GetRandomColorThatDoesntContain(drawn);
    if (!next) break;
    drawn.push_back(*next);
  }
  return drawn;
}

const ColorData* ColorDataProvider::GetRandomColorThatDoesntContain(const std::vector<ColorData>& list) const {
  std::vector<const ColorData*> left;
  for (const ColorData& entry : colorDataContainer->colorData) {
    // Compares by name through `ColorData`'s equality, so one listed red rules out all entries
    // called red, whatever their shade.
    if (!KZ_Utility_CollectionHelper::Contains(list, entry)) left.push_back(&entry);
  }
  // Pointers to the palette's entries are collected, not copies, so the returned one outlives this
  // local list.
  return left.empty() ? nullptr : KZ_Utility_CollectionHelper::GetRandomItem(left);
}

void ColorDataTest::OnColorSelected() const {
  const ColorData* entry = ColorDataProvider::GetColor(colorType);
  if (!entry) throw DataError("The palette has no colour '" + colorType + "'");
  const auto [r, g, b, a] = entry->color;
  Log::Info("Color is RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}
