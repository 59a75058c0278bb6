#pragma once

#include "platform/scene/component.h"

class Eyelash;
class PaintableTexture;
class Texture;

/// Lets the lashes that an eye wears, her own or a strip, take mascara. It stands beside their renderer.
class EyelashPaintable : public Component {
 public:
  /// Made on first use, and ready to go on from whatever the lashes show now.
  static EyelashPaintable& Of(const Eyelash& eyelash);
  /// Gives `to` the mascara that `from` has now. Does nothing when only one of them wears a strip.
  static void CopyMascara(const Eyelash& from, const Eyelash& to);

  /// The lashes under a whole coat, which makes them thicker and longer, in the colours of `sheen`, whose top is at
  /// their roots. Null is white.
  std::shared_ptr<Texture> Coated(const Texture* sheen) const;

  Ref<PaintableTexture> texture;

 private:
  std::shared_ptr<Texture> bare_;
  bool isStrip_ = false;
};
