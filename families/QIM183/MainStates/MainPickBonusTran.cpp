// "pickBonusTran": after a climb-both pick that reaches no top, the board is cleared under the reset movie and the next tier
// is dealt; the ladders keep their levels. The picks resume in the loop.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/AddState.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

// The new tier is dealt this long after the reset begins.
constexpr double DealDelay = 0.5;

void Start(State& self, State*) {
    Game& game = self.game;
    game.Stage->RewindMovie("PBReset");
    PickBonus& pick = PickBonusOf(game);
    pick.swap = false;
    pick.tranStart = game.Now();
}

void DealTier(Game& game) {
    PickBonus& pick = PickBonusOf(game);
    ++pick.currentTier;
    pick.permutation = GetShuffle(game, PickCells);
    pick.currentPick.reset();
    pick.pickResults.assign(PickCells, std::nullopt);
    pick.chosenResults.assign(PickCells, false);
    pick.touchEnabled = true;
    pick.swap = true;
}

// The state leaves only once the tier is dealt, whatever the movie's length, since the pick loop would otherwise see the old
// climb-both pick and come straight back.
Ref<State> Frame(State& self) {
    Game& game = self.game;
    PickBonus& pick = PickBonusOf(game);
    PickBonusLoop& screen = PickBonusLoopOf(game);
    screen.BackgroundMedia();
    screen.DisplayPicks();
    screen.DisplayRewards();
    const Point at = BackgroundPoint(game);
    game.Stage->DrawMovie("PBReset", at.x, at.y, game.Layer("TransitionIntoBonus"), 1, 1, {}, nullptr, {});
    if (!game.Stage->IsSoundPlaying("PBReset")) game.Stage->PlaySound("PBReset", {});
    if (!pick.swap && game.Now() - pick.tranStart > DealDelay) DealTier(game);
    return self.DeriveNextState(pick.swap && game.Stage->MovieIsDone("PBReset") ? "pickBonus" : "invalid");
}

void End(State& self, State*) {
    PickBonusOf(self.game).touchEnabled = true;
}

void Load(Game& game) {
    AddMainState(game, "pickBonusTran", Frame, Start, End);
}

const Module module{"MainStates/MainPickBonusTran", Load};

}  // namespace
}  // namespace rw::QIM183
