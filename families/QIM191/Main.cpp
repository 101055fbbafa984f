// The family's start-up: awards announce a bonus select, a trigger counts its bonus symbols for the offers, and after the
// bonus the award description tells the reward picks from the free games.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

// A trigger counts the bonus symbols of its first award, in the presented order, whose symbol is a bonus symbol; without
// one the count stays as it was.
std::string CountBonusSymbols(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    std::string next = previous(self, awards);
    Game& game = self.game;
    const host::Act* const act = game.FindCurrentAct("Main");
    if (game.StageName() != "Main" || !act || !act->nextStageKey) return next;
    for (const host::Award& award : awards)
        if (award.type && game.Symbol->Attr(*award.type, "Bonus")) {
            ChoiceOf(game).BonusSymbols = award.ofAKindCount;
            break;
        }
    return next;
}

bool ChosePicks(DescribeAward& self) {
    return self.game.MainUtility->pickChoice == RewardPicksChoice;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.bonusSelect = true;
    main.pickChoice = 0;
    ChoiceOf(game).BonusSymbols = -1;
    main.parseAwards->DetermineNextState.Wrap(CountBonusSymbols);
    main.DescribeAward->PickCondition = ChosePicks;
}

const Module module{"Main", Load};

}  // namespace

BonusChoice& ChoiceOf(Game& game) {
    return game.MainUtility->Ext<BonusChoice>();
}

RewardBoard& BoardOf(Game& game) {
    return game.Ext<RewardBoard>();
}

RewardSettings& RewardSettingsOf(Game& game) {
    return ActiveSettings(game).Ext<RewardSettings>();
}

int OfferIndex(Game& game) {
    return std::clamp(ChoiceOf(game).BonusSymbols, 3, 5) - 3;
}

}  // namespace rw::QIM191
