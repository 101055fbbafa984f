// The free spins' award parsing: each bonus multiplier award (type -1) leaves its act, to be paid after the bonus, and the
// fly sequence's fields are cleared. An act left without awards rests in idle.
#include "common/BonusUtility/HeldAward.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

using Awards = ParseAwards::Awards;

bool IsFeatureAward(ParseAwards&, const host::Award& award) {
    return award.type == -1;
}

// Each award has left its own act's win, so the held amount is their sum.
void RemoveFeatureAward(ParseAwards& self, Awards& awards, int position) {
    BonusOf(self.game).bonusMultAward += TakeAwardOutOfAct(self.game, awards, position);
}

void TakeOutFeatureAwards(ParseAwards& self, Awards& awards) {
    FeatureAwardParse& feature = self.Ext<FeatureAwardParse>();
    for (int position = 1; position <= awards.size();) {
        if (feature.IsFeatureAward(awards[position]))
            feature.RemoveFeatureAward(awards, position);
        else
            ++position;
    }
}

void ClearFlySequence(Game& game) {
    for (const char* box : {"Box1", "Box2", "Box3"}) game.Stage->RewindMovie(box);
    MultiplierBonus& bonus = BonusOf(game);
    bonus.savedState.clear();
    bonus.flyMovies.clear();
    bonus.netCollected = 0;
}

std::string Parse(ParseAwards& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    Awards& awards = game.CurrentAct().awards;
    self.winSymbols.reset();
    TakeOutFeatureAwards(self, awards);
    std::string next = "invalid";
    if (!awards.empty()) {
        SortInPresentationOrder(self, awards);
        game.MainUtility->parseAwards->ConvertInvolvedReelSeg(awards);
        utility.CurrentAward = 1;
        next = self.DetermineNextState(awards);
        self.Prepare(next, awards);
        if (next == "animate") {
            SystemTextUpdate& update = *game.SystemText->Update;
            update.ShowLines();
            update.ShowTotalWin(game.CurrentAct().win, true);
        }
    }
    ClearFlySequence(game);
    if (!awards.empty()) return next;
    game.Print("No awards means go to idle");
    // Idle starts the next free spin, or shows a retrigger, or takes the way out of the bonus after the last; an act that
    // later acts follow would lose them and their wins there, so it finishes as an act without awards does.
    if (utility.CurrentAct < game.CurrentResult().acts.size()) return (*utility.finishAct)(true);
    return "idle";
}

void Load(Game& game) {
    ParseAwards& parse = *game.BonusUtility->parseAwards;
    parse.exec = Parse;
    FeatureAwardParse& feature = parse.Ext<FeatureAwardParse>();
    feature.IsFeatureAward = IsFeatureAward;
    feature.RemoveFeatureAward = RemoveFeatureAward;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
