#pragma once

#include "platform/scene/component.h"

class ShapesMorpher;

/// Writes how far a morpher has come, from 0 to 100, into the text on its object.
class PercantageDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<ShapesMorpher> _manipulateNailBlob;

 private:
  void OnUpdate() override;
};
