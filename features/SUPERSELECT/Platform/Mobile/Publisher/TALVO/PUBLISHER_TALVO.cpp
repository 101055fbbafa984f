// The real-money publisher TALVO's root of the pack: its parses keep the game busy from a bonus-triggering spin until the
// roll-up after the bonus.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load(
        {"Platform/Mobile/Publisher/TALVO/MainUtility/MainParseAwards", "Platform/Mobile/Publisher/TALVO/BonusUtility/BonusParseAwards"});
}

const Module module{"Platform/Mobile/Publisher/TALVO/PUBLISHER_TALVO", Load};

}  // namespace
}  // namespace rw
