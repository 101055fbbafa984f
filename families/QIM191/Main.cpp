// The family's start-up: awards announce a bonus select, a trigger counts its bonus symbols for the offers, and after the
// bonus the award description tells the reward picks from the free games.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM191/QIM191.h"

namespace rw::QIM191 {
namespace {

constexpr std::string_view ParseId = "QIM191.parseAwards";

// A trigger counts the bonus symbols of its first award, in the presented order, whose symbol is a bonus symbol; without
// one the count stays as it was.
void CountBonusSymbols(Game& game, const List<host::Award>& awards) {
    for (const host::Award& award : awards)
        if (award.type && game.Symbol->Attr(*award.type, "Bonus")) {
            ChoiceOf(game).BonusSymbols = award.ofAKindCount;
            return;
        }
}

// The main stage's parse: sorted, the state chosen and prepared, with no conversion of the cells, and prepared also where a
// progressive's presentation replaced symbols. The bonus stage's copy parses as the framework does.
std::string ParseMain(Previous<&ParseAwards::exec> previous, ParseAwards& self) {
    Game& game = self.game;
    if (game.StageName() != "Main") return previous(self);
    host::Act& act = game.CurrentAct();
    List<host::Award>& awards = act.awards;
    std::string next = "invalid";
    self.winSymbols.emplace();
    if (!awards.empty()) {
        SortInPresentationOrder(self, awards);
        game.Utility().CurrentAward = 1;
        next = self.DetermineNextState(awards);
        self.Prepare(next, awards);
        if (next == "animate") {
            SystemTextUpdate& update = *game.SystemText->Update;
            update.ShowLines();
            update.ShowTotalWin(self.ComputeWin());
        }
    }
    if (act.nextStageKey) CountBonusSymbols(game, awards);
    self.winSymbols.reset();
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
    main.parseAwards = extendWithId(main.parseAwards, ParseId);
    main.parseAwards->exec.Wrap(ParseMain);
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
