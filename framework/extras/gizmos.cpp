/*
 * Builds debug drawings out of lines and wire spheres. The components draw into the `Gizmos` they
 * are handed, each behind its own switches, while the arrow can also be sent straight to the debug
 * view.
 */
#include "framework/extras/gizmos.h"

void KZ_Development_ArrowGizmo::ForGizmo(Gizmos& gizmos, Vec3 position, Vec3 direction, Color color,
                                         float arrowHeadLength, float arrowHeadAngle) {
  const Vec3 tip = position + direction;
  gizmos.Line(position, tip, color);
  // The head's lines start at the tip and run backwards: an angle of 20 gives turns of 200 and 160
  // degrees, each 20 off the shaft. The product applies from the right, so forward is first turned
  // about up and then into the arrow's direction.
  for (const float angle : {180 + arrowHeadAngle, 180 - arrowHeadAngle}) {
    gizmos.Line(tip, tip + LookRotation(direction) * AngleAxis(angle, kUp) * kForward * arrowHeadLength, color);
  }
}

void KZ_Development_ArrowGizmo::ForDebug(Vec3 position, Vec3 direction, Color color, float arrowHeadLength,
                                         float arrowHeadAngle) {
  // Collects the lines in a local `Gizmos` so that both kinds of arrow share one geometry.
  Gizmos arrow;
  ForGizmo(arrow, position, direction, color, arrowHeadLength, arrowHeadAngle);
  for (const Gizmos::Segment& segment : arrow.segments) DebugView::DrawLine(segment.from, segment.to, color);
}

void KZ_Development_CustomGizmo::Describe(Fields& fields) {
  fields.Add("hide", hide);
  fields.Add("onlyOnSelected", onlyOnSelected);
  fields.Add("radius", radius);
  fields.Add("color", color);
}

void KZ_Development_CustomGizmo::OnDrawGizmos(Gizmos& gizmos) const {
  if (!onlyOnSelected) OnDrawGizmosSelected(gizmos);
}

void KZ_Development_CustomGizmo::OnDrawGizmosSelected(Gizmos& gizmos) const {
  // `hide` is tested here because both drawing calls end up in this method, so it overrides
  // `onlyOnSelected`.
  if (!hide) gizmos.WireSphere(Owner().Position(), radius, color);
}

void ArmatureGizmoDrawer::Describe(Fields& fields) {
  fields.Add("color", color);
  fields.Add("transformGizmoDistance", transformGizmoDistance);
  fields.Add("draw", draw);
  fields.Add("allChildren", allChildren);
}

void ArmatureGizmoDrawer::OnDrawGizmos(Gizmos& gizmos) const {
  if (!draw) return;
  const std::vector<SceneObject*> bones = allChildren ? Owner().Subtree(Inactive::Include) : Owner().Children();
  // Joins neighbours in the list, not parent and child: with `allChildren`, the end of one branch
  // is joined to whatever `Subtree` lists next. Starting at 1 gives no line for fewer than two
  // bones.
  for (size_t i = 1; i < bones.size(); ++i) gizmos.Line(bones[i - 1]->Position(), bones[i]->Position(), color);
  for (const SceneObject* bone : bones) {
    // Red, green and blue stand for x, y and z.
    for (const Vec3 axis : {kUp, kForward, kRight}) {
      // The axis doubles as its colour: x is (1, 0, 0), which is red. The bone's rotation turns
      // the line but not the colour.
      gizmos.Line(bone->Position(), bone->Position() + bone->Rotation() * axis * transformGizmoDistance,
                  Color::FromVec4({axis, 1}));
    }
  }
}

void KZ_Extras_RangeBehaviour::Describe(Fields& fields) {
  KZ_Extras_CenterTransform::Describe(fields);
  fields.Add("showRange", showRange);
  fields.Add("color", color);
  fields.Add("range", range);
}

void KZ_Extras_RangeBehaviour::OnDrawGizmos(Gizmos& gizmos) const {
  if (showRange) gizmos.WireSphere(Center().Position(), range, color);
}
