// Every spinner start empties the expansion list, so that a free spin without an expansion has none. The main stage
// anticipates, where the layout's flag allows: a landed reel with a trigger slows the next one and holds the later ones,
// and a reel at the anticipation's speed that lands without one lets them go by their start delays. The free games never
// anticipate.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "games/QIM207/QIM207.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM207.Start";

void Start(SpinnerStartStep& self, const Grid<bool>* pops) {
    self.Parent(Id).CallFor(self, pops);
    if (List<MoviePosition>* const expansions = ExpansionListOf(self.game)) expansions->clear();
}

// Progressive symbols outrank the bonus: a bonus act keeps its anticipation only while fewer than 3 of them replaced cells.
bool Triggers(Game& game, const SpinRecord& landed) {
    const int replaced = game.ProgressiveReplacedSymbols.size();
    const bool bonusStillCounts = replaced == 0 || (game.CurrentAct().nextStageKey == "Bonus" && replaced < 3);
    // The last reel has none after it to slow.
    return game.AnticipationHandler->antiTrigger.ValueOr(landed.reelIndex, false) && !landed.slammed && bonusStillCounts &&
           landed.reelIndex < game.SpinnerState.size();
}

void Land(SpinRecord& self) {
    Game& game = self.game;
    if (game.StageName() == "Bonus") return;
    if (!LayoutScenes(game).GetSceneBool("SPINNER.ANTICIPATION", "ANTICIPATE")) return;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    if (Triggers(game, self)) {
        AnnounceAnticipation(game, self);
        // Slowed, but not marked as anticipating: the cancel asks for the speed alone.
        SpinRecord& next = *game.SpinnerState[self.reelIndex + 1];
        next.speed = anticipation.speed;
        next.state = "Advance";
        next.splineIndex = 1;
        SpinOnFor(game, next, anticipation.advance);
    } else if (self.speed == anticipation.speed) {
        game.StandardSpinner->CancelAnticipation(self);
    }
}

void InstallLandings(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, Land);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Start = extendWithId(spinner.Start, Id);
    spinner.Start->exec = Start;
    spinner.start().Init->OnSpinDone = InstallLandings;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
