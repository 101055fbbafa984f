#pragma once

#include "common/Platform.h"
#include "core/List.h"

namespace rw {

// The touch overlay's stop list of the stage in play, brought up to date: started afresh where it lacks a reel, then the
// current act's stops once the stage has them.
const List<int>& RefreshStopList(PlatformUI& owner);

}  // namespace rw
