#include "framework/extras/types.h"

#include "framework/extras/gif_player.h"
#include "platform/data/types.h"

void RegisterExtraTypes() { Types::Register<GIFPlayer, GifCreationData>(); }
