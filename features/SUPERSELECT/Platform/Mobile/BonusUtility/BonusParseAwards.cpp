// The bonus stage's parse is the copy of the main one with the pick award already taken out: nothing more to add.
#include "common/Game.h"

namespace rw {
namespace {

const Module module{"Platform/Mobile/BonusUtility/BonusParseAwards"};

}  // namespace
}  // namespace rw
