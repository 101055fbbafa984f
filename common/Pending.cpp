// Paths that the root loads and that have no content yet. Whoever gives one content takes its line out.
#include "core/Module.h"

namespace rw {
namespace {

const Module color{"Library/Color"};
const Module mainStackCheck{"MainUtility/MainStackCheck"};
// The other platforms' root modules, which the platform loader loads.
const Module mobilePlatform{"Platform/MOBILE/Platform_MOBILE"};
const Module canvasPlatform{"Platform/CANVAS/Platform_CANVAS"};

}  // namespace
}  // namespace rw
