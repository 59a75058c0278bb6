#pragma once

#include "platform/scene/component.h"

class Collider_Tool_Eyebrow;
class SkinnedMeshRenderer;
class ToolObjectAttachment;

/// Stands below an `Eyelash`, and above the groups of it that are brushed.
class BrushedEyelashColliderHolder : public Component {
 public:
  /// Not a field, since the client's style decides which of her meshes it is.
  SkinnedMeshRenderer& brushedEyelashHolder() const;
};

/// A group of tangled lashes, with a collider and a `ToolObjectAttachment` on its object. It straightens and stretches
/// as the brush is pulled down through it, and springs back unless the stroke gets to its end.
class KZ_Objects_Eyelash_BrushedEyelash : public Component {
 public:
  void Describe(Fields& fields) override { fields.Require("_index", _index); }

  /// Offers the group to the brush, as tangled as it is now.
  void Prepare();
  /// Follows the stroke, in each frame that the brush has hold of the group.
  void BlendTheShape(Collider_Tool_Eyebrow& brush);
  /// The brush has let go.
  void CheckForComplate(const Collider_Tool_Eyebrow& brush);

  ToolObjectAttachment& ObjectAttachment() const;
  bool IsBlended() const { return _isBlended; }

  std::vector<int> _index;  ///< The shapes that tangle it.

 private:
  SkinnedMeshRenderer& Lashes() const;
  void Finish(Collider_Tool_Eyebrow& brush);
  void Relax(const Collider_Tool_Eyebrow& brush);
  void SetCurl(float weight);
  void SetStretch(float weight, int shapeOffset);

  float curlyValue = 100;
  float strechValue = 0;
  bool _isBlended = false;
  float untouchedCurl_ = 100;
};
