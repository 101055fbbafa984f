// The pick's level-up on the real-money host, which owns the level-ups: the family gives it nothing and its reveal never
// enters it; a game that needs one fills this path.
#include "common/Game.h"

namespace rw {
namespace {

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/PickLevelUp"};

}  // namespace
}  // namespace rw
