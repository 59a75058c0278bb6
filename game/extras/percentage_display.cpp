/*
 * Rewrites the text each frame with the morpher's share as a whole number without a percent sign:
 * 0.426 shows as 43.
 */
#include "game/extras/percentage_display.h"

#include <fmt/core.h>

#include "game/eyelashes/shapes_morpher.h"
#include "platform/ui/text.h"

void PercantageDisplay::Describe(Fields& fields) { fields.Require("_manipulateNailBlob", _manipulateNailBlob); }

void PercantageDisplay::OnUpdate() {
  Owner().RequireComponent<Text>().text = fmt::format("{:.0f}", _manipulateNailBlob->CalculatePercantage() * 100);
}
