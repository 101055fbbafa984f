// The publisher's tournament step wraps the new bet; the refusal stands outside it, so that a spin refused for want of a
// stake spends nothing of a tournament nor counts as a spin.
#include "common/Game.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

const Module module{"Platform/Mobile/Publisher/VRX/MainUtility/MainNewBet", RefuseSpinWithoutStake};

}  // namespace
}  // namespace rw
