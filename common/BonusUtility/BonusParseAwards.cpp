// The bonus stage's parseAwards: a copy of the main one as it is when the bonus root loads.
#include "common/BonusRoot.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->parseAwards = BonusCopy(game.MainUtility->parseAwards, "BonusUtility.parseAwards");
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
