/*
 * On the bonus stage a stack number of 3 turns "Bezel" into "Bezel3"; loading sets -1, which gives
 * "Bezel-1" until a transition writes another.
 */
#include "common/Game.h"
#include "games/QIM082/QIM082.h"

namespace rw {

std::string StackAsset(Game& game, std::string_view asset) {
    if (game.StageName() != "Bonus") return std::string(asset);
    return Cat(asset, game.BonusUtility->Ext<StackLook>().StackNumber);
}

namespace {

void Load(Game& game) {
    game.BonusUtility->Ext<StackLook>().StackNumber = -1;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
