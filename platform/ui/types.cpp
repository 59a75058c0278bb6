/*
 * Hands the interface's component types to `Types::Register` in a single call; a new type joins
 * its list.
 */
#include "platform/ui/types.h"

#include "platform/data/types.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/layouts.h"
#include "platform/ui/text.h"

void RegisterUiTypes() {
  Types::Register<RectTransform, Canvas, CanvasGroup, Mask, Image, Outline, Shadow, Text, Button, Slider, RowLayout,
                  GridLayout, ScrollRow>();
}
