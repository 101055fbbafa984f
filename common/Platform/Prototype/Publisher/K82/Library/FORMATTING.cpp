// K82 keeps the common money formatting, which its award descriptions show; its meters, celebration and win texts print
// plain numbers of their own.
#include "core/Module.h"

namespace rw {
namespace {

const Module module{"Platform/Prototype/Publisher/K82/Library/FORMATTING"};

}  // namespace
}  // namespace rw
