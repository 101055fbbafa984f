// Declared for the game folders of the family: the family gives it nothing, and the respins pack's states serve as they are.
#include "core/Module.h"

namespace rw {
namespace {

const Module module{"MainStates/RespinInit"};

}  // namespace
}  // namespace rw
