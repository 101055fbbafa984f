// The blast's way out of the explode state, as on every platform.
#include "core/Module.h"
#include "features/TUMBLEBLAST/TumbleBlast.h"

namespace rw {
namespace {

const Module module{"Platform/Canvas/MainStates/MainExplode", EndBlastByMoviesOrSpinPress};

}  // namespace
}  // namespace rw
