// Declared for the game folders of the family, which give the transform its animation; the family itself adds none, since
// none of its states leads to the transform.
#include "core/Module.h"

namespace rw {
namespace {

const Module module{"MainStates/MainTransformAnimate"};

}  // namespace
}  // namespace rw
