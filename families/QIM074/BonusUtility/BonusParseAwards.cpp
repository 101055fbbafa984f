// A free spin that wins as much as the bet, not only more, animates, so that the letters of a win of exactly the bet fly.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

bool ShouldGoToAnimate(ParseAwards& self, List<host::Award>& awards) {
    Game& game = self.game;
    const Money& win = game.CurrentAct().win;
    host::MetaGame* const metaGame = game.host.metaGame;
    if (!game.IsPrototype() && metaGame && metaGame->IsInTournament() && win >= Money::FromNumber(metaGame->GetScoreMultiplier()))
        return true;
    if (win >= game.Utility().GetBet()) return true;
    const host::Award* const current = awards.Find(game.Utility().CurrentAward);
    return current && current->type == game.Stage->GetBonusSymbol();
}

void Load(Game& game) {
    game.BonusUtility->parseAwards->ShouldGoToAnimate = ShouldGoToAnimate;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
