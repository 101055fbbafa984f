// Paths that the root loads and that have no content yet. Whoever gives one content takes its line out.
#include "core/Module.h"

namespace rw {
namespace {

const Module color{"Library/Color"};
const Module mainStackCheck{"MainUtility/MainStackCheck"};
const Module prototypePaylineSelect{"Platform/Prototype/MainStates/MainPaylineSelect"};

}  // namespace
}  // namespace rw
