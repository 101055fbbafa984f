// A level-up after the ladder's roll-up shows the board under its pop-ups, not the reels.
#include "common/MainUtility/MainCommonRender.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/StageUtility.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

void BoardUnderPopups(Previous<&LevelUp::CommonDraw> previous, LevelUp& self) {
    Game& game = self.game;
    if (!InJackpot(game)) return previous(self);
    (*game.Utility().CommonRender)();
    JackpotUtilityOf(game).DrawJackpotUI();
}

void Load(Game& game) {
    game.MainStates.Slot<LevelUp>("levelUp")->CommonDraw.Wrap(BoardUnderPopups);
}

const Module module{"Platform/Mobile/MainStates/MainLevelUp", Load};

}  // namespace
}  // namespace rw
