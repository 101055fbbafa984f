// Paths that the root loads and that have no content yet. Whoever gives one content takes its line out.
#include "core/Module.h"

namespace rw {
namespace {

const Module color{"Library/Color"};
const Module mainStackCheck{"MainUtility/MainStackCheck"};
// The platforms' interfaces, pop-ups and stage overrides.
const Module prototypePaylineSelect{"Platform/Prototype/MainStates/MainPaylineSelect"};
// The publishers' roots.
const Module vrx{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX"};
const Module raz{"Platform/Mobile/Publisher/RAZ/PUBLISHER_RAZ"};
const Module talvo{"Platform/Mobile/Publisher/TALVO/PUBLISHER_TALVO"};
const Module omra{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/PUBLISHER_OMRA_EMSCRIPTEN"};

}  // namespace
}  // namespace rw
