// The phone's stop overlay on an independent stage.
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/StopOverlay.h"

namespace rw {
namespace {

const Module module{"Platform/Mobile/UIRender", LoadIndependentStopOverlay<MobileUI, IndependentMobileUI>};

}  // namespace
}  // namespace rw
