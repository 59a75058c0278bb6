#pragma once

#include "game/tools/tool.h"

/// Whether `tip` is farther toward the outer corner of the eye being treated than `place`.
bool HasPassed(const Transform& tip, const Transform& place);

/// Raises and sinks its part of a tool with the lash line, so that a tool that is dragged straight across the eye
/// stays on the lashes. At the inner corner the part is at its parent's origin.
class LashLineFollower : public Component, public IEyelashToolItemPrepare {
 public:
  void Prepare(Eyelash& eyelash) override;

 private:
  void OnLateUpdate() override;

  Ref<Eyelash> eyelash_;
};
