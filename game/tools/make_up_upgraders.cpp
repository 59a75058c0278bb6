/*
 * Passes a newly picked look to the make-up tool on the same object, and changes the tip that
 * shows it. The overrides call their base first, so the painters are updated before the tip.
 */
#include "game/tools/make_up_upgraders.h"

#include "framework/core/materials.h"
#include "game/tools/make_up.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

void ToolMakeUpUpgrader::UpgradeItems(const UpgradeKind& kind) {
  ToolUpgrader::UpgradeItems(kind);
  auto& tool = Owner().RequireComponent<ToolMakeUpBase>();
  // The step may have ended during the swap.
  if (!tool.IsInUse()) return;
  tool.CurrentUpgrade = std::dynamic_pointer_cast<const MakeUpUpgradeBase>(kind);
  tool.SetTargetTexture();
}

void ToolTipUpgrader::Describe(Fields& fields) {
  ToolMakeUpUpgrader::Describe(fields);
  fields.Require("meshRenderer", meshRenderer);
  fields.Add("tipMaterialIndex", tipMaterialIndex);
}

void ToolEyeshadowUpgrader::UpgradeItems(const UpgradeKind& kind) {
  ToolMakeUpUpgrader::UpgradeItems(kind);
  // The base may return early for a tool no longer in use, but the tip is still tinted. A kind
  // that is not a ShadeUpgrade makes this reference cast throw std::bad_cast.
  meshRenderer->OwnMaterial(tipMaterialIndex)->SetColor(dynamic_cast<const ShadeUpgrade&>(*kind).powderColor);
}

void ToolLipstickUpgrader::UpgradeItems(const UpgradeKind& kind) {
  ToolMakeUpUpgrader::UpgradeItems(kind);
  KZ_Renderer_Material_MaterialChangeUtility::ChangeSharedMaterial(
      *meshRenderer, tipMaterialIndex, dynamic_cast<const LipstickUpgrade&>(*kind).lipstickTipMaterial);
}
