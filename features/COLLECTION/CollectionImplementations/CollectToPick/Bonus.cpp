// The collect to pick, bonus side: award parsing collects the collection symbols of the awards, a complete meter leads
// to the pick at the end of the bonus, the common render draws the meter and the bonus stage's start plays its intro.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

std::string CollectAfterParsing(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    return CollectThenDecide(PickMeterOf(game), self.Ext<CollectionParseAwards>().CTFG_DetermineNextState(awards));
}

void Activate(Game& game) {
    PickMeterOf(game).Activate();
}

void Load(Game& game) {
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    parse.Ext<CollectionParseAwards>().CTFG_DetermineNextState = parse.DetermineNextState.Get();
    parse.DetermineNextState = CollectAfterParsing;
    HookPickTransition(game);
    HookBonusCommonRender(game, RenderAndUpdate<PickMeterOf>);
    HookBonusStageStart(game, Activate);
}

const Module module{"CollectionImplementations/CollectToPick/Bonus", Load};

}  // namespace
}  // namespace rw
