// The family's main root: the wheel and its states, the celebration and the anticipation overlay, and the records that the
// ways game and the wheel share.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {

WheelBonus& WheelBonusOf(Game& game) {
    return game.Ext<WheelBonus>();
}

WaysUtility& WaysOf(StageUtility& utility) {
    return utility.Ext<WaysUtility>();
}

WaysUtility& WaysInPlay(Game& game) {
    return WaysOf(game.Utility());
}

WaysUtility& MainWays(Game& game) {
    return WaysOf(*game.MainUtility);
}

WheelAward& WheelOf(Game& game) {
    return MainWays(game).wheelAward;
}

std::optional<int>& BannerHolder(Game& game) {
    return game.MainStates.winCycle->Ext<WaysWinCycle>().bannerHolder;
}

std::string CommonDetermineNextState(Game& game) {
    Spin& spin = *game.MainStates.spin;
    return spin.Ext<WaysSpin>().CommonDetermineNextState(spin);
}

namespace {

void Load(Game& game) {
    game.Load("MainStates/WheelProgression/MainWheel");
    game.Load("AnticipationOverlay");
    game.Load("BigWaysWin");
    MainWays(game).wheelAward = {};
    WheelBonusOf(game) = {};
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw::QIM243
