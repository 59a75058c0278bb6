#pragma once

#include "platform/scene/component.h"

// What each step needs of one eye. The objects hang below the eye's `Eyelash`, and so stay with the client.

struct EyelashBrushingData {
  void Describe(Fields&) {}
};

struct EyelashCleaningData {
  void Describe(Fields&) {}
};

struct EyelashPaintingData {
  void Describe(Fields&) {}
};

struct EyelashRemovingData {
  void Describe(Fields&) {}
};

struct EyelashExtentionData {
  void Describe(Fields&) {}
};

struct EyelashRingStateData {
  void Describe(Fields&) {}
};

struct EyelashLiftingData {
  void Describe(Fields&) {}
};

class EyelashDataHolder : public Component {
 public:
  void Describe(Fields& fields) override;

  EyelashBrushingData eyelashBrushingData;
  EyelashCleaningData eyelashCleaningData;
  EyelashPaintingData eyelashPaintingData;
  EyelashRemovingData eyelashRemovingData;
  EyelashExtentionData eyelashExtentionData;
  ::EyelashRingStateData EyelashRingStateData;
  EyelashLiftingData eyelashLiftingData;
};
