// The pick award leaves the act's awards before they are parsed, its win kept apart as the pick's credits, which the pick
// rolls up; the win cycle rolls up the rest. The bell never rings: the pick presents the free games. An act with a pick
// always reaches the animate state, which leads into the pick.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {

namespace {

void PickBonusAward(ParseAwards& self, List<host::Award>& awards, int position) {
    PickStageOf(self.game).pickWinAmount = awards[position].win;
    awards.Remove(position);
}

std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    PickStageOf(game).pickWinAmount = 0;
    Act& act = game.CurrentAct();
    TakeOutPickAwardsOf(self, act.awards);
    // An act whose only award was the pick still shows its pick.
    if (act.awards.empty() && !act.optionsList.empty()) return "animate";
    return self.Parent("SuperSelect.parseAwards").CallFor(self);
}

bool ShouldGoToAnimate(Previous<&ParseAwards::ShouldGoToAnimate> previous, ParseAwards& self, List<host::Award>& awards) {
    return !self.game.CurrentAct().optionsList.empty() || previous(self, awards);
}

Money ComputeWin(ParseAwards& self) {
    Game& game = self.game;
    return game.CurrentAct().win - PickStageOf(game).pickWinAmount;
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extendWithId(game.MainUtility->parseAwards, "SuperSelect.parseAwards");
    parse->exec = Parse;
    parse->ShouldGoToBell = [](ParseAwards&, List<host::Award>&) { return false; };
    parse->ShouldGoToAnimate.Wrap(ShouldGoToAnimate);
    parse->ComputeWin = ComputeWin;
    SuperSelectParse& pick = parse->Ext<SuperSelectParse>();
    pick.PickBonusAward = PickBonusAward;
    pick.ReduceXP = [](ParseAwards&) {};
    game.MainUtility->parseAwards = parse;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace

// In list order: the last one's win stands.
void TakeOutPickAwardsOf(ParseAwards& parse, List<host::Award>& awards) {
    const int symbol = PickSymbol(parse.game);
    // Without a pick symbol there is no pick award; the symbol-less awards (-1) are not one. An act without options plays no
    // pick to pay the award's credits: there it stays an award like any other, which the win cycle pays.
    if (symbol < 0 || parse.game.CurrentAct().optionsList.empty()) return;
    for (int position = 1; position <= awards.size();)
        if (awards[position].type == symbol)
            parse.Ext<SuperSelectParse>().PickBonusAward(awards, position);
        else
            ++position;
}

}  // namespace rw
