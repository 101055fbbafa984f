// The main finish act starts no host transition while a pick bonus is pending, and leaves the music and the win banner alone:
// the pick follows on the main stage.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

std::string HandleTransition(FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (game.TransitionStates.Find(transition)) return std::string(transition);
    if (!GlobalsOf(game).PickBonusAwarded) game.Slot->StartTransition(transition);
    return "invalid";
}

void NoWinBanners(FinishAct&) {}

void Load(Game& game) {
    FinishAct& finishAct = *game.MainUtility->finishAct;
    game.Ext<CommonFinishAct>().DisableWinBanners = finishAct.DisableWinBanners.Get();
    finishAct.HandleTransition = HandleTransition;
    finishAct.DisableWinBanners = NoWinBanners;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw::QIM151
