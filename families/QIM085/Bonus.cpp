// The bonus stage's side of the choice: none taken in yet, the chosen symbol framed on its reels as on the main ones, and
// super stacks looked for in both stages.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM085/QIM085.h"

namespace rw {
namespace {

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    StageUtility& bonus = *game.BonusUtility;
    bonus.Ext<CharmedChoice>().charmedChoice = -1;
    bonus.DrawReelSymbolOverLay = main.DrawReelSymbolOverLay.Get();
    bonus.DrawSymbolOverLay = main.DrawSymbolOverLay.Get();
    for (StageUtility* utility : {&main, &bonus}) utility->stackMovies.emplace();
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
