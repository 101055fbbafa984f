// While the rest of a pick's win waits for the end of the return from the bonus, a spin press does not start the next round.
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

const Module module{"Platform/Canvas/MainStates/MainReturnFromBonus", WithoutIdleInputWhileTheRestWaits};

}  // namespace
}  // namespace rw
