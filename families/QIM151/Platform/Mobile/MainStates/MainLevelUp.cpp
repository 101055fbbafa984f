// A level-up pop-up during the pick is drawn over the finished board rather than over the reels.
#include "common/Game.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void OverTheBoard(Previous<&LevelUp::CommonDraw> previous, LevelUp& self) {
    Game& game = self.game;
    if (!PickBonusOf(game).inPick) return previous(self);
    (*game.MainUtility->CommonRender)();
    PickBonusOf(game).Render(true);
}

void Load(Game& game) {
    game.MainStates.Slot<LevelUp>("levelUp")->CommonDraw.Wrap(OverTheBoard);
}

const Module module{"Platform/Mobile/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw::QIM151
