// The social publisher's root on the older phones and tablets, which QEP and DURNA builds take too. The older platform
// holds the meta-game, the drawing and the states' exits that the current publisher brings: the publisher adds no overrides
// of its own.
#include "core/Module.h"

namespace rw {
namespace {

const Module module{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX"};

}  // namespace
}  // namespace rw
