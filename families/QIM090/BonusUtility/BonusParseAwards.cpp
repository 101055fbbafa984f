// The free games' award parsing: the collection award (type -1) leaves the act's awards and its win, to be paid after the
// bonus; a retrigger's scatter award is not presented; and no act goes to the bell or the pre-show.
#include "common/BonusUtility/HeldAward.h"
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM090/QIM090.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

using Awards = ParseAwards::Awards;

// Every collection award of the bonus adds to what is held: each has already left its own act's win.
void RemoveCollectionAward(ParseAwards& self, Awards& awards, int position) {
    self.game.BonusUtility->extraWin += TakeAwardOutOfAct(self.game, awards, position);
}

// The walk stops at the first collection award: the awards behind it are not examined.
void TakeOutFeatureAwards(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    const int count = awards.size();
    int position = 1;
    for (int step = 0; step < count && position <= awards.size(); ++step) {
        const host::Award& award = awards[position];
        if (award.type == -1) {
            self.Ext<CollectionAwardParse>().RemoveCollectionAward(awards, position);
            return;
        }
        if (game.Symbol->Attr(award.type, "Bonus"))
            awards.Remove(position);
        else
            ++position;
    }
}

// An act without awards left that retriggers is still presented: its roll-up counts the act's win.
std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    host::Act& act = game.CurrentAct();
    Awards& awards = act.awards;
    TakeOutFeatureAwards(self, awards);
    if (awards.empty() && act.nextStageKey != "Bonus") return "invalid";
    const std::string next = SortDecideAndPrepare(self, awards, true);
    if (next == "animate") {
        SystemTextUpdate& update = *game.SystemText->Update;
        update.ShowLines();
        update.ShowTotalWin(self.ComputeWin());
    }
    return next;
}

bool WinsInTournament(Game& game, const Money& win) {
    host::MetaGame* const metaGame = game.host.metaGame;
    const bool tournament = game.MetaGame && game.MetaGame->Tournament.IsEnabled;
    return !game.IsPrototype() && tournament && metaGame && win > Money::FromNumber(metaGame->GetScoreMultiplier());
}

std::string DetermineNextState(ParseAwards& self, Awards& awards) {
    Game& game = self.game;
    for (const host::Award& award : awards)
        if (game.Symbol->Attr(award.type, "Collection")) return "animate";
    const Money& win = game.CurrentAct().win;
    if (win > game.Utility().GetBet() || WinsInTournament(game, win)) return "animate";
    return "winCycle";
}

void Load(Game& game) {
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    parse.exec = Parse;
    parse.DetermineNextState = DetermineNextState;
    parse.Ext<CollectionAwardParse>().RemoveCollectionAward = RemoveCollectionAward;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
