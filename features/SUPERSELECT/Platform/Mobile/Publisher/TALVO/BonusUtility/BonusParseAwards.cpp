// The bonus stage's parse is the copy of the main one, which takes the pick award out on the bonus record's pick credits:
// nothing more to add.
#include "common/Game.h"

namespace rw {
namespace {

const Module module{"Platform/Mobile/Publisher/TALVO/BonusUtility/BonusParseAwards"};

}  // namespace
}  // namespace rw
