// The collect to free games, bonus side: award parsing collects the collection symbols of the awards, the common render
// draws the meter, and the bonus stage's start plays its intro.
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

std::string CollectAfterParsing(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    return CollectThenDecide(BonusSpellingMeterOf(game), self.Ext<CollectionParseAwards>().CTFG_DetermineNextState(awards));
}

void Activate(Game& game) {
    BonusSpellingMeterOf(game).Activate();
}

void Load(Game& game) {
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    parse.Ext<CollectionParseAwards>().CTFG_DetermineNextState = parse.DetermineNextState.Get();
    parse.DetermineNextState = CollectAfterParsing;
    HookBonusCommonRender(game, RenderAndUpdate<BonusSpellingMeterOf>);
    HookBonusStageStart(game, Activate);
    game.Load("CollectionImplementations/CollectToFreeGames/BonusUtility/BonusFinishAct");
}

const Module module{"CollectionImplementations/CollectToFreeGames/Bonus", Load};

}  // namespace
}  // namespace rw
