// The development platform's stop list on an independent stage.
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/StopOverlay.h"

namespace rw {
namespace {

const Module module{"Platform/Prototype/UIUpdate", LoadIndependentStopList<PrototypeUI, IndependentPrototypeUI>};

}  // namespace
}  // namespace rw
