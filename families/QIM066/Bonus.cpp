// The wins-remaining meter's members start with the bonus stage.
#include "common/Game.h"
#include "families/QIM066/QIM066.h"

namespace rw {

WinsRemaining& WinsOf(Game& game) {
    return game.BonusUtility->Ext<WinsRemaining>();
}

namespace {

void Load(Game& game) {
    WinsOf(game) = {};
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
