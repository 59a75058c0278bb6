#include "game/eyelashes/eyelash_data.h"

void EyelashDataHolder::Describe(Fields& fields) {
  fields.Add("eyelashBrushingData", eyelashBrushingData);
  fields.Add("eyelashCleaningData", eyelashCleaningData);
  fields.Add("eyelashPaintingData", eyelashPaintingData);
  fields.Add("eyelashRemovingData", eyelashRemovingData);
  fields.Add("eyelashExtentionData", eyelashExtentionData);
  fields.Add("EyelashRingStateData", EyelashRingStateData);
  fields.Add("eyelashLiftingData", eyelashLiftingData);
}
