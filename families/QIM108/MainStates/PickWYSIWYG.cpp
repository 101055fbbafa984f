// The main stage's part of the pick: none. The pick of a major runs wholly in the transition into the free games, and the
// main stage adds no state for it; games of the family add theirs here.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game&) {}

const Module module{"MainStates/PickWYSIWYG", Load};

}  // namespace
}  // namespace rw
