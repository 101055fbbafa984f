// The family's bonus root: the borrowed reveal states, the free games' background, no trigger-reel intro, and the locked
// wilds that every swap into the free games, a retrigger's included, clears.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM172/QIM172.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

bool NoTriggerReels(StageUtility&, int) {
    return false;
}

void ClearLockedWilds(Game& game, const EventArgs&) {
    GameStage& stage = *game.BonusStage;
    Grid<bool>& locked = RandomWildsOf(*game.BonusUtility).LockedWilds.emplace();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
        List<bool>& column = locked.push_back({});
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) column.push_back(false);
    }
}

void Load(Game& game) {
    game.Load("BonusStates/BonusReveal");
    StageUtility& bonus = *game.BonusUtility;
    Respins(bonus).Background = "Background";
    RandomWildsUtility& wilds = RandomWildsOf(bonus);
    wilds.LockedWilds.reset();
    wilds.RespinTriggerCheck = NoTriggerReels;
    game.Event->Register("SwapStages:Bonus", ClearLockedWilds);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
