// The bonus root: the pick states, the free games' way into the pick and out of the bonus, the family's bonus records, then
// the collection meter's presentation, once the collection pack has made the meter.
#include "common/Game.h"
#include "common/PrizeBet.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

void Load(Game& game) {
    ShareGetBetNewWithBonus(game);
    game.Load({"BonusStates/BonusPick", "BonusUtility/BonusPickFlow"});
    CollectToPickStage& stage = CollectToPickOf(game);
    stage.freeSpinsWin = stage.pickWin = 0;
    stage.inPick = false;
    game.Load("BonusUtility/BonusCollectionMeter");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM125
