// The development platform's stop overlay on an independent stage.
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/StopOverlay.h"

namespace rw {
namespace {

const Module module{"Platform/Prototype/UIRender", LoadIndependentStopOverlay<PrototypeUI, IndependentPrototypeUI>};

}  // namespace
}  // namespace rw
