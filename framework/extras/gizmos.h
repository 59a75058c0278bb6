#pragma once

// Drawings for the debug view.

#include "framework/input/drag_and_drop.h"
#include "platform/render/debug_view.h"

/// An arrow from `position` to `position + direction`. The head's angle is in degrees from the shaft.
class KZ_Development_ArrowGizmo {
 public:
  static void ForGizmo(Gizmos& gizmos, Vec3 position, Vec3 direction, Color color, float arrowHeadLength,
                       float arrowHeadAngle);
  /// From any code, for this frame.
  static void ForDebug(Vec3 position, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle);
};

class KZ_Development_CustomGizmo : public Component, public IGizmoSource {
 public:
  void Describe(Fields& fields) override;

  bool hide = false;
  bool onlyOnSelected = false;
  float radius = 1;
  Color color = kBlack;

 private:
  void OnDrawGizmos(Gizmos& gizmos) const override;
  void OnDrawGizmosSelected(Gizmos& gizmos) const override;
};

/// Joins its object's children in order, and shows the axes of each.
class ArmatureGizmoDrawer : public Component, public IGizmoSource {
 public:
  void Describe(Fields& fields) override;

  Color color = kWhite;
  float transformGizmoDistance = 0.05f;  ///< The length of the axes.
  bool draw = true;
  bool allChildren = false;  ///< The object itself and all below it.

 private:
  void OnDrawGizmos(Gizmos& gizmos) const override;
};

class KZ_Extras_RangeBehaviour : public KZ_Extras_CenterTransform, public IGizmoSource {
 public:
  void Describe(Fields& fields) override;

  bool showRange = false;
  Color color = kWhite;
  float range = 0;

 private:
  void OnDrawGizmos(Gizmos& gizmos) const override;
};
