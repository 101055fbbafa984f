// Paths that the older generation's roots load and that have no content yet. Whoever gives one content takes its line out.
#include "core/Module.h"

namespace rw {
namespace {

const Module pending[] = {
    Module{"Platform/CANVAS/Platform_CANVAS"},
};

}  // namespace
}  // namespace rw
