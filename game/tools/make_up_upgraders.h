#pragma once

#include "game/tools/upgrader.h"

class Renderer;

/// Has the make-up tool on its object paint with another look from now on.
class ToolMakeUpUpgrader : public ToolUpgrader {
 public:
  void UpgradeItems(const UpgradeKind& kind) override;
};

/// The same for a tool with a part that shows the look: one material of a renderer.
class ToolTipUpgrader : public ToolMakeUpUpgrader {
 public:
  void Describe(Fields& fields) override;

  Ref<Renderer> meshRenderer;
  int tipMaterialIndex = 1;
};

/// Dips the bristles in the shade's powder.
class ToolEyeshadowUpgrader : public ToolTipUpgrader {
 public:
  void UpgradeItems(const UpgradeKind& kind) override;
};

class ToolSmallEyeshadowUpgrader : public ToolEyeshadowUpgrader {};

class ToolLipstickUpgrader : public ToolTipUpgrader {
 public:
  void UpgradeItems(const UpgradeKind& kind) override;
};
