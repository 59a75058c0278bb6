/*
 * Lists the tools that events and steps refer to; `None` is zero, so a value-initialised
 * `ToolType` is `None`.
 */
#pragma once

enum class ToolType {
  None,
  RemoverTweezer,
  CleaningSpray,
  CleaningBrush,
  AdderTweezer,
  EyelashBrusher,
  PainterMascara,
  OneByOneAdderTweezer,
  PainterMascaraV2,
  Curler,
  EyeShadowTool,
  Lipstick,
  GlitterTool,
  EyelinerTool,
  SmallEyeshadow,
  LashLiftingGlueSpreader,
  LashLiftingSilicon,
  LashLiftingBrush,
  LashLiftingGlueTube,
};
