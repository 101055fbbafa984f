// The phone's stop list on an independent stage.
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/StopOverlay.h"

namespace rw {
namespace {

const Module module{"Platform/Mobile/UIUpdate", LoadIndependentStopList<MobileUI, IndependentMobileUI>};

}  // namespace
}  // namespace rw
